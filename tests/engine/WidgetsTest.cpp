/*
 * Works the menus, input boxes, scroll views and labels through the same input calls that a finger
 * or a keyboard would cause, and compares what they report, show or draw. Pressed buttons leave
 * their tags in one list, and the fixture counts the text changes as the delegate of the input
 * box.
 */
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Everything is tried inside a panel that swallows touches at the priority of the menus.
struct Widgets : testing::Test, EditBoxDelegate {
    // The panel already exists here, since the member initialisers run before this body.
    Widgets() {
        platform.addPicture("face.png", 60, 30);
        panel->enableTouch(menuPriority);
    }
    std::shared_ptr<MenuItem> button(int tag, Point at = {}) {
        auto item = make<MenuItemImage>(ButtonPictures{"face.png"}, note);
        item->setTag(tag);
        item->setPosition(at);
        return item;
    }
    void textChanged(EditBox&) override { ++changes; }

    test::FakePlatform platform;
    Input& input = director().input();
    Layer* panel = platform.scene().addChild(make<Layer>());
    std::vector<int> pressed;
    TagHandler note = [this](int tag) { pressed.push_back(tag); };
    int changes = 0;
};

TEST_F(Widgets, AMenuActivatesTheItemThatTheFingerLeaves) {
    Menu* menu = panel->addChild(make<Menu>());
    menu->addChild(button(1, {100, 100}));
    menu->addChild(button(2, {200, 100}));
    // The finger starts on the first button each time. Ending there presses 1, sliding to the
    // second presses 2, and ending beside both presses nothing.
    for (const Point end : {Point{100, 100}, Point{200, 100}, Point{400, 400}}) {
        input.touchBegan({100, 100});
        input.touchMoved(end);
        input.touchEnded(end);
    }
    EXPECT_THAT(pressed, ElementsAre(1, 2));
}

TEST_F(Widgets, AMenuThatIsOffOrOutOfSightTakesNothing) {
    Menu* menu = panel->addChild(make<Menu>());
    MenuItem* item = menu->addChild(button(1, {100, 100}));
    // Switches the menu, the item or the panel off and on again; the last one squeezes the panel
    // to no width, as false becomes a scale of 0.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { menu->setEnabled(on); },  [&](bool on) { menu->setVisible(on); },
        [&](bool on) { item->setEnabled(on); },  [&](bool on) { item->setVisible(on); },
        [&](bool on) { panel->setVisible(on); }, [&](bool on) { panel->setScale({on, 1}); }};
    // Switching off in the middle of a touch must spoil its end, and a fresh tap while off must do
    // nothing either.
    for (const auto& turn : switches) {
        input.touchBegan({100, 100});
        turn(false);
        input.touchEnded({100, 100});
        platform.tap({100, 100});
        turn(true);
    }
    EXPECT_THAT(pressed, ElementsAre());
}

TEST_F(Widgets, AToggleMovesOnBeforeItReports) {
    const std::vector items{button(0), button(0)};
    auto* toggle = panel->addChild(make<Menu>())->addChild(make<MenuItemToggle>(items, nullptr));
    // Set only now because the handler needs the toggle itself. It reports the index after the
    // move, so the first tap gives 1 and not 0.
    toggle->setHandler([&](int) { note(toggle->selectedIndex()); });
    for (int i = 0; i < 3; ++i)
        platform.tap(*toggle);
    EXPECT_THAT(pressed, ElementsAre(1, 0, 1));
    EXPECT_FALSE(items[0]->isVisible());
}

TEST_F(Widgets, AnInputBoxKeepsToItsLimitsAndToWholeCharacters) {
    auto* box = panel->addChild(make<EditBox>(Size{150, 30}, "face.png", "font"));
    box->setMaxLength(5);
    box->setDelegate(this);
    // Goes nowhere, since the box has not been tapped yet.
    input.insertText("unheard");
    platform.tap(*box);
    input.insertText("a\n五\xE4é😀旗x");
    // The line break and the stray byte are dropped, and the limit of five counts characters, not
    // bytes, so the x no longer fits.
    EXPECT_EQ(box->text(), "a五é😀旗");
    input.insertText("full");
    input.deleteBackward();
    input.deleteBackward();
    EXPECT_EQ(box->text(), "a五é");
    // One insertion and two deletions; the text that met a full box is not reported.
    EXPECT_EQ(changes, 3);
    box->setMasked(true);
    EXPECT_EQ(box->shownText(), "***");

    box->setEnabled(false);
    input.replaceText("no");
    box->setEnabled(true);
    // A tap outside the box takes the typing away from it.
    platform.tap({600, 400});
    input.insertText("no");
    EXPECT_EQ(box->text(), "a五é");
}

TEST_F(Widgets, AScrollViewStopsAtItsEndsAndClips) {
    auto* view = panel->addChild(make<ScrollView>(Size{100, 100}));
    view->content().addChild(make<Sprite>("face.png"));
    view->setContentHeight(160);
    // The content is 60 higher than the view, so the offset runs from 100 - 160 = -60 to 0.
    EXPECT_EQ(view->offset(), -60);
    input.touchBegan({50, 10});
    input.touchMoved({90, 30});
    // Only the 20 points upwards count; the sideways move is ignored.
    EXPECT_EQ(view->offset(), -40);
    input.touchMoved({50, 400});
    EXPECT_EQ(view->offset(), 0);
    EXPECT_EQ(director().draw().at(0).clip, view->sceneBox());
}

TEST_F(Widgets, TextWrapsAtSpacesAndBetweenChineseCharacters) {
    // At size 2 a letter is one point wide and a Chinese character two.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"one two three", "one two|three|"},
                                                         {"a\n\nb\tc", "a||b c|"},
                                                         {"unbreakable", "unbreaka|ble|"},
                                                         {"one HP +10", "one|HP +10|"},
                                                         {"一二三四五", "一二三四|五|"},
                                                         {"一二三四。五", "一二三|四。五|"},
                                                         {"一二三word", "一二三|word|"},
                                                         {"a\xE4\xB8", "a\uFFFD\uFFFD|"}};
    for (const auto& [text, expected] : cases) {
        std::string lines;
        // The bar after each line makes empty lines visible. "one two" takes 7 of the 8 points, so
        // "three" moves down, while a word that is too long for any line is cut at 8. The full
        // stop 。 may not begin a line and takes the character before it along, and each byte of a
        // broken character is replaced by itself.
        for (const TextLine& line : layOutText(text, "font", 2, 8))
            lines += line.text + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Widgets, ALabelAlignsInItsBoxAndCutsOffWhatItCannotHold) {
    auto* label = panel->addChild(make<Label>("four", "font", 20));
    EXPECT_EQ(label->size(), (Size{40, 23}));
    label->setBox({100, 50});
    label->setAlignX(AlignX::right);
    label->setAlignY(AlignY::bottom);
    // The text is 40 wide in a box of 100, so aligned right it starts at 60.
    EXPECT_EQ(label->textBox(), (Rect{{60, 0}, {40, 23}}));
    label->setText("1\n2\n3");
    EXPECT_TRUE(label->overflows());
    // Three lines of 23 need 69 points and the box has 50, so only two are drawn.
    EXPECT_EQ(director().draw().size(), 2u);
}

} // namespace
