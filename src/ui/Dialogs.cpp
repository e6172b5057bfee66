/*
 * Turns descriptions of dialogs and speech bubbles into pop-up layers and hands them to a parent
 * node. The exit question and the refusal only fill in a description for showDialog(), while a
 * bubble sets up its own queue of timed pages. Each pop-up is configured completely before it is
 * added, and from then on the parent owns it; the returned pointer does not.
 */
#include "ui/Dialogs.h"

PopMsgLayer* showDialog(Node& parent, const Dialog& dialog) {
    auto popUp = make<PopMsgLayer>(dialog.picture);
    popUp->setTag(dialog.tag);
    popUp->setAlignX(PopMsgLayer::PlaceX::centre);
    popUp->setAlignY(PopMsgLayer::PlaceY::centre);
    popUp->setTextColor(dialog.color);
    // Sets only the font size and margins; the words themselves follow as a message.
    popUp->setContentText("", dialog.fontSize, dialog.margins.left, dialog.margins.top, dialog.margins.right);
    popUp->addMsg(ZvMsg::Kind::asking, 0, dialog.text);
    popUp->setBtnBottom(dialog.buttonBottom);
    for (const Dialog::Button& button : dialog.buttons)
        popUp->addButton(button.caption, button.tag);
    popUp->setCallbackFunc(dialog.onAnswer);
    popUp->setTyping(dialog.typingSpeed.has_value(), true, Answer::no);
    // Tests whether a speed was given, not its value, so a speed of 0 would start the typing too.
    if (dialog.typingSpeed) {
        popUp->setShowSpeed(*dialog.typingSpeed);
        popUp->startShowMsg();
    }
    return parent.addChild(std::move(popUp), dialog.depth);
}

PopMsgLayer* showExitDialog(Node& parent, TagHandler onAnswer) {
    return showDialog(parent, {.text = Text::askQuit,
                               .fontSize = 25,
                               .margins = {20, 20, 5},
                               .buttons = {{Text::ok, Answer::yes}, {Text::cancel, Answer::no}},
                               .buttonBottom = 25,
                               .typingSpeed = 4,
                               .onAnswer = std::move(onAnswer)});
}

// The button keeps the default tag Answer::no, and depth 20 puts the refusal above dialogs at the
// usual depth of 10.
void showRefusal(Node& parent, Text reason, TagHandler onAnswer) {
    showDialog(parent, {.text = reason,
                        .fontSize = 28,
                        .margins = {20, 20, 5},
                        .buttons = {{Text::cancel}},
                        .depth = 20,
                        .onAnswer = std::move(onAnswer)});
}

// Text that yields no page is replaced by one empty message with a time of 0, so the queue still
// has something to end with.
PopMsgLayer* showBubble(Node& parent, const Bubble& bubble) {
    constexpr int secondsAPage = 200;
    auto popUp = make<PopMsgLayer>(PopUpPicture::bubble);
    popUp->setRoleSize(bubble.speaker);
    popUp->setTextColor(bubble.color);
    popUp->setContentText("", bubble.fontSize, 15, 8, 5);
    // A queue without a message would never end, and nothing could close the bubble.
    if (popUp->addMsgArray(ZvMsg::Kind::timed, secondsAPage, bubble.text) == 0)
        popUp->addMsg(ZvMsg::Kind::timed, 0, "");
    popUp->addButton(Text::close, Answer::no);
    popUp->setCallbackFunc(bubble.onEnd);
    popUp->setTyping(true, false, bubble.closeTag);
    popUp->startShowMsg();
    return parent.addChild(std::move(popUp), bubble.depth);
}
