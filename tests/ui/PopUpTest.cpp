/*
 * Follows pop-up boxes from their opening to the report of their end: dialogs with buttons, static
 * boxes, bubbles and the numbers of a battle. The tests tap at exact frames, since a touch counts
 * differently while a box is opening, typing or closing. What a closing box does shows in two
 * places, the answers collected by Stage and the global battle state, so tests of battle numbers
 * set that state before they show one.
 */
#include "core/Anchors.h"
#include "core/Slots.h"
#include "model/BattleState.h"
#include "ui/Dialogs.h"
#include "ui/Stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using UseKind = PopMsgLayer::UseKind;

// all() passes over hidden nodes, so a box that is merely hidden does not count as up. text()
// reads the first box and throws if there is none.
struct PopUp : Stage {
    bool isUp() { return !all<PopMsgLayer>().empty(); }
    const std::string& text() { return all<PopMsgLayer>().at(0)->getLabelContentText()->text(); }
    // The y of 4 is read back from Slot::popTouchY by a later test, so the two must change
    // together.
    void touch() { platform.tap({3, 4}); }

    /// A number such as floats over a battle.
    void showNumber(Node& owner, UseKind kind) {
        auto number = make<PopMsgLayer>(PopUpPicture::floating);
        number->setUseKind(kind);
        number->setCallbackFunc(answer);
        // The messages are taken in turn: the text stays for its time, then the closing message
        // ends the box without a touch.
        number->addMsg(ZvMsg::Kind::timed, 1, "-7");
        number->addMsg(ZvMsg::Kind::close, 0, "");
        number->startShowMsg();
        owner.addChild(number);
    }
};

TEST_F(PopUp, ADialogIsClosedByItsButtonsAlone) {
    showDialog(platform.scene(),
               {.text = "one^two", .buttons = {{Text::ok, 88}, {Text::cancel}}, .onAnswer = answer});
    // The touch after the opening must leave no trace: 88 is the only answer, and it comes from
    // the button. The cancel button is given no tag and is found under Answer::no.
    platform.tick(openingFrames);
    touch();
    EXPECT_EQ(text(), "one\ntwo");
    EXPECT_GT(button(88)->position().x, button(Answer::no)->position().x);
    press(88);
    EXPECT_THAT(answers, ElementsAre(88));
    EXPECT_FALSE(isUp());
}

TEST_F(PopUp, ATouchClosesAStaticBoxOnlyOnceItHasOpened) {
    auto box = make<PopMsgLayer>(PopUpPicture::small);
    box->setTyping(false, false, 5);
    box->setCallbackFunc(answer);
    platform.scene().addChild(std::move(box));
    // One frame short of the opening, the touch is dropped and not kept for later; the next frame
    // makes the same touch close the box and report the 5 given to setTyping().
    platform.tick(openingFrames - 1);
    touch();
    EXPECT_THAT(answers, IsEmpty());
    platform.tick();
    touch();
    EXPECT_THAT(answers, ElementsAre(5));
}

TEST_F(PopUp, ATypedQuestionShowsItsButtonsAtItsEnd) {
    showDialog(platform.scene(), {.text = "五面旗帜ok", .typingSpeed = 8, .onAnswer = answer});
    // Typing goes by characters, not bytes, at one every 8 frames. After 9 frames two stand there,
    // and 4 x 8 more bring the other four. The buttons wait for another 8, so that they never
    // stand beside unfinished text.
    platform.tick(1 + 8);
    EXPECT_EQ(text(), "五面");
    platform.tick(4 * 8);
    EXPECT_EQ(text(), "五面旗帜ok");
    EXPECT_FALSE(button(Answer::no));
    platform.tick(8);
    press(Answer::no);
    EXPECT_THAT(answers, ElementsAre(Answer::no));
}

TEST_F(PopUp, ABubbleReportsItsEndOnceHoweverFastThePlayerTaps) {
    // Two touches within one frame reach the bubble with no tick between them, which is when an
    // end could be reported twice.
    for (const int touchesAFrame : {1, 2}) {
        answers.clear();
        showBubble(platform.scene(), {.text = "first#second", .closeTag = 2000, .onEnd = answer});
        for (int frame = 0; frame < 100; ++frame, platform.tick())
            for (int i = 0; i < touchesAFrame; ++i)
                touch();
        EXPECT_THAT(answers, ElementsAre(2000));
        EXPECT_FALSE(isUp());
    }
}

TEST_F(PopUp, ABubbleKeepsToTheSideThatHasRoom) {
    // The speaker is 80 by 100 and the bubble's picture 280 by 130. The first bubble stands on top
    // of the speaker, at 100 + 100 = 200. The second hangs below, at 350 - 130 = 220, with the
    // right edges in line: 600 + 80 - 280 = 400.
    const std::pair<Point, Point> speakerAndBubble[] = {{{100, 100}, {100, 200}}, {{600, 350}, {400, 220}}};
    for (const auto& [speaker, bubble] : speakerAndBubble) {
        const auto* shown = showBubble(platform.scene(), {.speaker = {speaker, {80, 100}}, .text = "hm"});
        platform.tick(openingFrames);
        EXPECT_EQ(shown->getSpriteBackGround()->sceneBox().origin, bubble);
    }
}

TEST_F(PopUp, ALongTextStaysClearOfTheButtons) {
    const auto* dialog = showDialog(platform.scene(), {.text = std::string(50'000, 'w')});
    platform.tick(openingFrames);
    const Label& label = *dialog->getLabelContentText();
    // Both boxes are brought into scene coordinates, where y grows upwards, so the text's bottom
    // must not lie below the button's top.
    EXPECT_GE(label.toScene().apply(label.textBox()).bottom(), button(Answer::no)->sceneBox().top());
    EXPECT_TRUE(label.text().ends_with("…"));
}

TEST_F(PopUp, WhatItsClosingDoesDependsOnItsUse) {
    struct Case {
        UseKind kind;
        BattleState state;
        std::vector<int> answers;
    };
    ZvFunc::setGInt(Slot::battleKind, BattleKind::duel);
    for (const Case& expected : {Case{UseKind::dialog, BattleState::openingBoxClosed, {}},
                                 Case{UseKind::damage, BattleState::openingBox, {20}},
                                 Case{UseKind::experience, BattleState::openingBox, {}}}) {
        answers.clear();
        // The state is global and the dialog case changes it, so each case has to set it anew.
        BattleStates::duel = BattleState::openingBox;
        showNumber(platform.scene(), expected.kind);
        touch();
        // The number is still up after 70 frames, despite the touch, and takes effect on the 71st.
        platform.tick(1 + 8 + 60 + 1);
        EXPECT_TRUE(isUp());
        platform.tick();
        EXPECT_EQ(BattleStates::duel, expected.state);
        EXPECT_EQ(answers, expected.answers);
    }
    EXPECT_EQ(ZvFunc::getGInt(Slot::popTouchY), 4);
}

TEST_F(PopUp, OneThatGoesDownWithItsOwnerCallsNobody) {
    ZvFunc::setGInt(Slot::battleKind, BattleKind::team);
    BattleStates::team = BattleState::turnBox;
    Node* owner = platform.scene().addChild(make<Node>());
    showNumber(*owner, UseKind::damage);
    showNumber(*owner, UseKind::dialog);
    owner->removeFromParent();
    EXPECT_EQ(BattleStates::team, BattleState::turnBox);

    // The second way to go down is a restart with the number still up. The answers are checked
    // only after it, which covers the removed owner as well.
    showNumber(platform.scene(), UseKind::damage);
    platform.restart();
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace
