// A launched game with an empty scene, the pack's real texts, and sizes in place of pictures.
#pragma once

#include "core/GameApp.h"
#include "core/Setup.h"
#include "support/FakePlatform.h"
#include "ui/Widgets.h"

#include <gmock/gmock.h>

// Base of the widget tests. Members are destroyed in reverse order, so the platform goes before
// the answers and the handler, and a callback during its teardown still finds them alive. Keep the
// platform last.
struct Stage : testing::Test {
    Stage() {
        platform.folder = FIVEBANNERS_PACK_DIR;
        engine::director().launch(std::make_unique<GameApp>([] { return make<engine::Scene>(); }));
        ZvFunc::initStatic();
        platform.addPicture("popback.png", 420, 220);
        platform.addPicture("talkback.png", 280, 130);
        platform.addPicture("blood.png", 120, 50);
        for (const ButtonPictures& button : {Buttons::standard, Buttons::next, Buttons::previous})
            for (const std::string& state : {button.normal, button.pressed, button.disabled})
                platform.addPicture(state, 40, 30);
    }

    /// Every shown node of that class.
    template <class T>
    std::vector<T*> all(const Node* root = nullptr) {
        // Goes depth first, a parent before its children, and leaves out the root itself. A hidden
        // node is skipped with everything below it, even children that are visible themselves.
        std::vector<T*> found;
        for (const auto& child : (root ? *root : platform.scene()).children()) {
            if (!child->isVisible())
                continue;
            if (auto* match = dynamic_cast<T*>(child.get()))
                found.push_back(match);
            std::ranges::copy(all<T>(child.get()), std::back_inserter(found));
        }
        return found;
    }
    MenuItem* button(int tag) {
        // The list needs a name, because the iterator that is found points into it.
        const auto buttons = all<MenuItem>();
        const auto found = std::ranges::find(buttons, tag, &Node::tag);
        return found == buttons.end() ? nullptr : *found;
    }
    void press(int tag) {
        // A failed assertion leaves only press(); the test itself runs on.
        ASSERT_TRUE(button(tag)) << "no button " << tag;
        platform.tap(*button(tag));
    }
    bool shows(const Wording& words) {
        // The whole text of a label must match, not a part of it.
        return std::ranges::count(all<Label>(), words.text, &Label::text) > 0;
    }

    // The pop-up tests rely on this being exact: a static box ignores a touch at frame 29 and
    // takes it at frame 30.
    static constexpr int openingFrames = 30;

    std::vector<int> answers;
    TagHandler answer = [this](int tag) { answers.push_back(tag); };
    test::FakePlatform platform;
};
