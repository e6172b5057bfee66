// The real window, worked with a real mouse and keyboard.
#include "desktop/Window.h"

#include "core/Anchors.h"
#include "core/Tables.h"
#include "desktop/fixture/VirtualDisplay.h"
#include "engine/Menu.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace engine;
using test::eventually;

constexpr Color red{200, 0, 0};
constexpr Color green{0, 200, 0};

struct Outcome {
    std::atomic<bool> paused = false;
    std::atomic<bool> over = false;
    std::string typed = "Escape never came";
};

/// A red screen with an input box, and a button that copies a text and switches a green corner on and off.
class Form : public Layer {
public:
    explicit Form(Outcome& outcome) : m_outcome(outcome) {}

    void init() override {
        enableKeys();
        m_box = addChild(make<EditBox>(Size{300, 40}, "inputbg.png", ZvFunc::getFontName()));
        m_box->setPosition(ZvFunc::top() - Point{0, 40});
        addChild(make<Menu>())
            ->addChild(make<MenuItemImage>(ButtonPictures{"btn_10045.png"}, guard(&Form::onClick)))
            ->setPosition(ZvFunc::center() + Point{200, 0});
    }

private:
    void onClick() {
        m_lit = !m_lit;
        director().platform().host.shareToSNS("云川");
    }
    void backKeyPressed() override {
        m_outcome.typed = m_box->text();
        director().end();
    }
    void draw(const Canvas& canvas) const override {
        m_outcome.paused = director().isPaused();
        canvas.add({{}, size()}, DrawFill{red});
        if (m_lit)
            canvas.add({ZvFunc::leftBottom(), {100, 100}}, DrawFill{green});
    }

    Outcome& m_outcome;
    EditBox* m_box;
    bool m_lit = false;
};

/// A warning stands over the scene for as long as the store cannot be written.
void letTheStoreBeWritten(const test::VirtualDisplay& display, const std::string& obstacle) {
    ASSERT_TRUE(eventually([&] { return display.pixel(10, 470) == opaque(red); }));
    EXPECT_NE(display.pixel(1, 1), opaque(red));
    std::filesystem::remove(obstacle);
    EXPECT_TRUE(eventually([&] { return display.pixel(1, 1) == opaque(red); }));
}

void workTheForm(const test::VirtualDisplay& display, const Outcome& outcome) {
    const auto shows = [&](int x, int y, Color color) {
        return eventually([&] { return display.pixel(x, y) == opaque(color); });
    };
    ASSERT_TRUE(shows(10, 470, red));
    display.click(560, 240);
    ASSERT_TRUE(shows(10, 470, green));

    display.click(360, 40);
    display.xdotool({"type", "Tea 42"});
    display.xdotool({"key", "BackSpace", "ctrl+v"});

    // Half as wide: the scene is half as large, between two black bars.
    display.toWindow({"windowsize", "360", "480"});
    ASSERT_TRUE(shows(10, 350, green));
    ASSERT_TRUE(shows(10, 470, black));
    display.click(280, 240);
    ASSERT_TRUE(shows(10, 350, red));

    // Without a window manager, this is all that minimising comes to.
    display.toWindow({"windowunmap"});
    ASSERT_TRUE(eventually([&] { return outcome.paused.load(); }));
    display.toWindow({"windowmap", "--sync", "windowfocus"});
    ASSERT_TRUE(eventually([&] { return !outcome.paused; }));
    ASSERT_TRUE(shows(10, 350, red));

    display.xdotool({"key", "Escape"});
}

TEST(Window, WarnsOfAFailedSaveAndTakesClicksTextAndEscape) {
    const test::VirtualDisplay display(720, 480);
    const test::TempFolder home;
    const std::string obstacle = home / "store.new";
    std::filesystem::create_directory(obstacle);
    Outcome outcome;
    const std::jthread hands([&] {
        EXPECT_NO_THROW(letTheStoreBeWritten(display, obstacle));
        EXPECT_NO_THROW(workTheForm(display, outcome));
        if (!eventually([&] { return outcome.over.load(); }))
            std::raise(SIGTERM); // which closes the window
    });
    playInWindow(
        {.home = home.path(), .content = FIVEBANNERS_PACK_DIR, .window = Size{720, 480}, .language = 2},
        [&] { return Scene::of(make<Form>(outcome)); });
    outcome.over = true;
    EXPECT_EQ(outcome.typed, "Tea 4云川");
}

} // namespace
} // namespace desktop
