// The driver and the journeys' own fixture, on a scene that holds every kind of node.
#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/Request.h"
#include "core/Tables.h"
#include "drive/Commands.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "journeys/fixture/Journey.h"
#include "journeys/fixture/Layout.h"

#include <gtest/gtest-spi.h>

#include <nlohmann/json.hpp>

namespace journey {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Opens a small scene with pictures, labels, an edit box, a scrolling list and buttons, and checks
// that the driver's commands and the fixture's helpers see and move it as a player would. Commands
// go in as text and come back as JSON. The scene's buttons send a request and its status label
// shows how that stands, so a test can tell from the label whether a reply has arrived. What the
// wire is to do with a request is set before the button is pressed.
constexpr int askTag = 1;
constexpr int disabledTag = 2;
constexpr int toggleTag = 3;

class Gallery : public Layer {
public:
    static std::shared_ptr<Scene> scene() { return Scene::of(make<Gallery>()); }

    void init() override {
        enableKeys();
        place(make<Sprite>(ZvFunc::getImageFromFile("mg103.png")), {360, 240});
        auto* arrow = place(make<Sprite>("arrow_r.png"), {80, 400});
        place(make<Sprite>(ZvFunc::sprite2Image(*make<Sprite>("arrow_r.png"))), {130, 400})->setScale(0.5f);
        place(make<Sprite>(arrow->texture()), {190, 400})->setScale(2);
        arrow->setFlipX(true);
        ZvFunc::loadSheet(Sheet::effects);
        place(make<Sprite>("k03_02.png"), {180, 210})->setScale(0.6f);
        place(make<NinePatch>("inputbg.png", Size{300, 110}), {510, 370});
        // Latin and Chinese text in one label, wrapped at 280 to stay within the patch of 300
        // behind it.
        addLabel(*this, "Tea before war, said 云川的队长. A long line wraps at spaces, 也在汉字之间换行。",
                 at({510, 370}), black)
            ->setBox({280, 0});
        status = addLabel(*this, "idle", at({360, 60}));
        place(make<EditBox>(Size{240, 36}, "inputbg.png", ZvFunc::getFontName()), {180, 280})
            ->setMaxLength(6);

        auto* scroll = place(make<ScrollView>(Size{240, 90}), {390, 190});
        scroll->setContentHeight(600);
        // Row 0 stands at 588 and row 23 at 588 - 575 = 13, so the rows fill the content of 600,
        // of which the view shows 90.
        for (int row = 0; row < 24; ++row)
            addLabel(scroll->content(), "Row " + std::to_string(row), {120, 588 - 25 * row}, black);

        menu = addChild(make<Menu>());
        addButton(askTag, "Ask", {110, 130});
        addButton(disabledTag, "Rest", {230, 130})->setEnabled(false);
        const auto face = [](const char* picture) {
            return make<MenuItemSprite>(make<Sprite>(picture), nullptr, nullptr, nullptr);
        };
        // Starts on the first face, and a press turns it to the second. It has no callback, so the
        // picture is the only sign of a press.
        auto* toggle = menu->addChild(make<MenuItemToggle>(
            std::vector<std::shared_ptr<MenuItem>>{face("icosoundon1.png"), face("icosoundoff1.png")},
            nullptr));
        toggle->setPosition(at({330, 130}));
        toggle->setTag(toggleTag);
    }

    // Turns a position in the design area into one on the screen, whose origin may lie elsewhere
    // when the window has another shape.
    static Point at(Point inBox) { return ZvFunc::getZeroDesion() + inBox; }

    // The position is in the parent's own coordinates and is not passed through at(), so that
    // captions can be placed on a button or a picture.
    static Label* addLabel(Node& parent, const std::string& text, Point position, Color color = white) {
        auto* label = parent.addChild(make<Label>(text, ZvFunc::getFontName(), 20));
        label->setPosition(position);
        label->setColor(color);
        return label;
    }

    MenuItem* addButton(int tag, const std::string& caption, Point position) {
        auto* button = menu->addChild(make<MenuItemImage>(
            ButtonPictures{"btn_10045.png", "btn_10045p.png", "btn_10045d.png"}, guard(&Gallery::ask)));
        button->setTag(tag);
        button->setPosition(at(position));
        addLabel(*button, caption, button->size().at(Anchor::centre));
        return button;
    }

    // Both point to nodes that the scene owns. They are set in init() and must not be used before
    // it.
    Label* status;
    Menu* menu;

private:
    template <class T>
    T* place(std::shared_ptr<T> node, Point position) {
        // The position is set first, because the node is empty once it has been moved into the
        // scene.
        node->setPosition(at(position));
        return addChild(std::move(node));
    }

    void ask() {
        // Set before the request goes out, so that "waiting" can only mean that no reply has been
        // handled yet. A reply without fields then shows as "failed".
        status->setText("waiting");
        postLine("ask", Text::pathVersion, RequestLine().add("tea", 2), hold([this](const ReplyLine& reply) {
                     status->setText(reply.size() > 0 ? reply.text(0) : "failed");
                 }));
    }

    // Ending the game here is what lets a test see the driver report "ended" after going back.
    void backKeyPressed() override { director().end(); }
};

class Driving : public Journey {
protected:
    Driving() { launch({.firstScene = Gallery::scene}); }

    Json run(const std::string& command) { return Json::parse(drive::answer(driver(), command)); }
    std::string status() { return shown<Gallery>()->status->text(); }
};

TEST_F(Driving, ListsEveryKindOfNodeParentsFirst) {
    checkLayout("gallery");
    const Json answer = run("nodes");
    // Starts with -1, the parent given for the root. Each node's parent must already be in the
    // set, which proves that parents are listed first.
    std::set<int> seen{-1};
    std::set<std::string> kinds;
    for (const Json& node : answer.at("nodes")) {
        EXPECT_TRUE(seen.contains(node.at("parent"))) << node;
        seen.insert(node.at("id").get<int>());
        kinds.insert(node.at("kind").get<std::string>());
        if (node.at("tag") == disabledTag) {
            EXPECT_EQ(node.at("picture"), "btn_10045.png");
            EXPECT_EQ(node.at("enabled"), false);
            // The button is centred at 230 and its left edge is expected at 180, half its width of
            // 100 away.
            EXPECT_NEAR(node.at("box")[0], Gallery::at({180, 0}).x, 0.01);
        }
    }
    EXPECT_EQ(answer["nodes"][1]["class"], "Gallery");
    // A set is sorted, so the kinds are expected in alphabetical order and not in that of the
    // scene.
    EXPECT_THAT(kinds, ElementsAre("button", "input", "label", "layer", "node", "sprite"));
}

TEST_F(Driving, RefusesWhatItDoesNotUnderstand) {
    const drive::TimePoint before = driver().now();
    for (const char* command :
         {"", "dance", "tick", "tick -1", "tick 1.5", "tick 99999999999", "tap 1", "tap 1 x", "tap nan 2",
          "drag 1 2 3 4 5", "back now", "shot", "shot /no/such/a.png", "\xFF"}) {
        // Even the lone byte that is not valid UTF-8 must get an answer that parses as JSON, or
        // run() throws.
        const Json answer = run(command);
        EXPECT_EQ(answer.at("ok"), false) << command;
        EXPECT_TRUE(answer.contains("error")) << command;
    }
    EXPECT_EQ(run("tick 120"), Json::parse(R"({"ok": true, "ended": false, "faults": [], "events": []})"));
    // The 120 ticks make two seconds, 60 to the second. Nothing more may have passed, so none of
    // the refused commands moved the clock.
    EXPECT_EQ(driver().now() - before, 2s);
}

TEST_F(Driving, TypesDragsAndGoesBack) {
    tap(find({.kind = Kind::input}));
    run("type 云川 army");
    // The box takes six characters. The two Chinese ones count as one each, whatever their bytes,
    // so only the "y" is lost.
    EXPECT_EQ(find({.kind = Kind::input}).text, "云川 arm");

    const Point middle = find({.className = "ScrollView"}).box.centre();
    const float before = find({.text = "Row 0"}).box.bottom();
    drag(middle, middle + Point{0, 40});
    // The content follows the finger: dragged up by 40, the row stands 40 higher.
    EXPECT_NEAR(find({.text = "Row 0"}).box.bottom() - before, 40, 0.01);

    EXPECT_EQ(run("back").at("ended"), true);
    // The driver still answers after the game has ended, and says so again.
    EXPECT_EQ(run("wait").at("ended"), true);
}

TEST_F(Driving, ReportsEventsAndFaultsOnce) {
    const Platform& platform = director().platform();
    platform.audio.playEffect("ef99.mp3");
    platform.host.openUrlZV("file:///etc/passwd");
    platform.host.openUrlZV("https://example.org/");
    platform.host.shareToSNS("two\nlines");
    const Json answer = run("tick 0");
    EXPECT_EQ(answer.at("faults"), Json::array({"missing sound ef99.mp3"}));
    // Two addresses were opened but only the https one is reported. The line break in the shared
    // text survives.
    EXPECT_EQ(answer.at("events"), Json::array({"open https://example.org/", "share two\nlines"}));
    // Reporting empties the list, so the same events do not come twice.
    EXPECT_THAT(run("tick 0").at("events"), IsEmpty());
}

TEST_F(Driving, ASlowReplyStillArrivesOnTheFrameAfterTheTap) {
    wire().replaceNext("version", "served");
    wire().holdNext("version");
    press("Ask");
    // wait() returns although the reply is held, and a hundred frames later nothing has changed.
    // One frame after the release the reply is there.
    wait();
    tick(100);
    EXPECT_EQ(status(), "waiting");
    EXPECT_THAT(wire().lastRequest("version"), ElementsAre("tea", "2"));
    wire().release();
    tick();
    EXPECT_EQ(status(), "served");

    wire().failNext("version");
    press(askTag);
    EXPECT_EQ(status(), "waiting");
    tick();
    EXPECT_EQ(status(), "failed");
}

TEST_F(Driving, AReplyWaitsWhileTheGameIsInTheBackground) {
    wire().replaceNext("version", "served");
    press(askTag);
    run("background");
    run("wait");
    EXPECT_EQ(status(), "waiting");
    // The reply is handled on the return itself, without a further command to let time pass.
    run("foreground");
    EXPECT_EQ(status(), "served");
}

TEST_F(Driving, RestartsWithARequestOutAndKeepsItsHome) {
    const std::string serial = director().platform().host.getSerialNo();
    const drive::TimePoint before = driver().now();
    wire().holdNext("version");
    press(askTag);
    stayAway(24h);
    // The request is still held when the game goes down. The clock runs on across the restart, and
    // the serial number stays with the home, while another home gets a different one.
    restart();
    EXPECT_GT(driver().now() - before, 24h);
    EXPECT_EQ(director().platform().host.getSerialNo(), serial);
    launch({.home = "other", .firstScene = Gallery::scene});
    EXPECT_NE(director().platform().host.getSerialNo(), serial);
}

TEST_F(Driving, PressesOnlyWhatAFingerCould) {
    const auto refusal = [](const char* words) {
        return ThrowsMessage<std::runtime_error>(HasSubstr(words));
    };
    press(toggleTag);
    EXPECT_EQ(find({.tag = toggleTag}).picture, "icosoundoff1.png");
    EXPECT_THAT([&] { press("Rest"); }, refusal("is disabled"));
    EXPECT_THAT([&] { press(77); }, refusal("there is no button"));
    // A layer on top that takes touches at the menu's priority. The button is enabled and in view,
    // but a finger would no longer reach it.
    shown<Gallery>()->addChild(make<Layer>())->enableTouch(menuPriority);
    EXPECT_THAT([&] { press(askTag); }, refusal("does not reach"));
}

TEST_F(Driving, FindsTextThatDoesNotFit) {
    Gallery& gallery = *shown<Gallery>();
    gallery.addButton(9, "Far too long a caption", {500, 130});
    Gallery::addLabel(gallery, "Edge", ZvFunc::right());
    Gallery::addLabel(gallery, "Three words here", ZvFunc::center())->setBox({60, 24});
    // It starts off the screen but is still moving, so it must not be reported. The list below has
    // exactly four entries, one for each of the other labels.
    Gallery::addLabel(gallery, "Sliding", {-100, 0})->runAction(Action::moveBy(1, {400, 0}));
    Sprite* icon = gallery.addChild(make<Sprite>("icosoundoff1.png"));
    icon->setPosition(ZvFunc::center());
    Gallery::addLabel(*icon, "Wider than an icon", icon->size().at(Anchor::centre));
    EXPECT_THAT(layoutProblems(findAll(), director().visibleRect()),
                ElementsAre(HasSubstr("on a button"), HasSubstr("leaves the screen"), HasSubstr("in a box"),
                            HasSubstr("on a picture")));
}

TEST_F(Driving, ChecksTheLayoutUnasked) {
    Gallery::addLabel(*shown<Gallery>(), "Edge", ZvFunc::right());
    // settle() checks the layout by itself. The macro passes only if that check reports a failure
    // with these words.
    EXPECT_NONFATAL_FAILURE(settle(), "leaves the screen");
}

} // namespace
} // namespace journey
