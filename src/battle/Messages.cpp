// All that a battle says: speech balloons, boxes in the middle, and the short texts that float over the
// units.
#include "battle/BattleLayer.h"

#include "core/Format.h"
#include "ui/Dialogs.h"

using PlaceX = PopMsgLayer::PlaceX;
using PlaceY = PopMsgLayer::PlaceY;
using TextY = PopMsgLayer::TextY;
using UseKind = PopMsgLayer::UseKind;

namespace {

/// The least margin at the sides of a box, which keeps a long line off the frame.
constexpr int frameClearance = 16;

// Whether the words appear letter by letter. The middle value leaves it to the player's display
// speed setting.
enum class Typing { never, unlessAtOnce, always };

// The defaults describe a big, centred box with red text, shown whole for three seconds. A style
// names only what differs from that.
struct BoxStyle {
    const char* picture = PopUpPicture::big;
    Color ink = Ink::red;
    bool centred = true; ///< or else from the top left
    int showSpeed = 4;
    int waitSeconds = 3;
    std::optional<int> fontSize; ///< in place of the caller's
    Dialog::Margins margins{1, 1};
    Typing typing = Typing::never;
    UseKind useKind = UseKind::dialog;
};

/// In the order of BattleLayer::BoxType.
const BoxStyle boxStyles[] = {
    {.showSpeed = 2},
    {.ink = {153, 51, 51},
     .centred = false,
     .showSpeed = 2,
     .margins = {36, 20},
     .typing = Typing::unlessAtOnce},
    {.centred = false, .showSpeed = 3, .waitSeconds = 15, .typing = Typing::unlessAtOnce},
    {.picture = PopUpPicture::small, .fontSize = 35, .typing = Typing::unlessAtOnce},
    {.picture = PopUpPicture::small, .fontSize = 35, .typing = Typing::always, .useKind = UseKind::notice},
};

/// Shows the words for their wait, and then closes.
void queueBriefly(PopMsgLayer& popUp, const Wording& words, int waitSeconds) {
    // The queue runs in order, so the closing entry has to come second, after the words have had
    // their wait.
    popUp.addMsg(ZvMsg::Kind::timed, waitSeconds, words);
    popUp.addMsg(ZvMsg::Kind::close, 0, "");
}

/// Red is dim on the small box's dark lacquer, so it gets a sheet of paper inside the frame.
void layPaperUnderRed(PopMsgLayer& box) {
    // Tests the colour that the label has now, so the text colour must be set before this is
    // called.
    if (box.getLabelContentText()->color() == Ink::red)
        addSprite(*box.getSpriteBackGround(), {.picture = "popbacksheet.png", .anchor = Anchor::bottomLeft});
}

/// A box that is not typed stays until it is touched.
std::shared_ptr<PopMsgLayer> makeBox(const BoxStyle& style, const Wording& words, int fontSize, bool asks) {
    // Sets up the box, queues its words and only then starts it. When asks is set, one asking
    // message is queued and no closing one. Otherwise the words get a timed message and a close.
    auto box = make<PopMsgLayer>(style.picture);
    box->setUseKind(style.useKind);
    box->setAlignX(PlaceX::centre);
    box->setAlignY(PlaceY::centre);
    box->setTextAlignX(style.centred ? AlignX::centre : AlignX::left);
    box->setTextAlignY(style.centred ? TextY::centre : TextY::top);
    box->setTextColor(style.ink);
    box->setShowSpeed(style.showSpeed);
    // The content starts empty because the words arrive through the message queue. A side margin
    // of 1 is raised to 16, while one of 36 stays as it is. A font size in the style wins over the
    // caller's.
    box->setContentText("", style.fontSize.value_or(fontSize), std::max(style.margins.left, frameClearance),
                        style.margins.top, std::max(style.margins.right, frameClearance));
    if (style.picture == std::string_view(PopUpPicture::small))
        layPaperUnderRed(*box);
    if (asks)
        box->addMsg(ZvMsg::Kind::asking, style.waitSeconds, words);
    else
        queueBriefly(*box, words, style.waitSeconds);
    box->addButton(Text::close, Answer::no);

    // A display speed of 1 means no typing, which turns unlessAtOnce into never. Typing::always
    // ignores the setting.
    const bool atOnce = ZvFunc::getGInt(Slot::displaySpeed) == 1;
    if (style.typing == Typing::always || (style.typing == Typing::unlessAtOnce && !atOnce))
        box->startShowMsg();
    else
        box->setTyping(false, false, Answer::no);
    return box;
}

// What differs between the floating texts. The alignment decides both how the text sits in its box
// and on which side of the point the box lies.
struct FloatingText {
    Wording words;
    int fontSize = 35;
    Color ink;
    Point at; ///< of its lower edge
    AlignX align;
    UseKind useKind;
};

// Left-aligned text starts at the point, right-aligned text ends there, and centred text straddles
// it. That lets a caller give a unit's edge and have the text grow away from the unit.
std::shared_ptr<PopMsgLayer> makeFloating(const FloatingText& text) {
    auto popUp = make<PopMsgLayer>(PopUpPicture::floating);
    popUp->setUseKind(text.useKind);
    popUp->setAlignX(text.align == AlignX::left    ? PlaceX::fromPoint
                     : text.align == AlignX::right ? PlaceX::endingAtPoint
                                                   : PlaceX::centredOnPoint);
    popUp->setAlignY(PlaceY::atPoint);
    popUp->setPos(text.at);
    popUp->setTextAlignX(text.align);
    popUp->setTextAlignY(text.align == AlignX::centre ? TextY::aboveMargin : TextY::bottom);
    popUp->setTextColor(text.ink);
    // It has to read on sand, snow and night alike.
    popUp->getLabelContentText()->setOutline(text.ink == Ink::red ? Ink::white : Ink::black);
    // Empty for the same reason as in makeBox(): queueBriefly() supplies the words, here for one
    // second.
    popUp->setContentText("", text.fontSize, 1, 1, -1);
    queueBriefly(*popUp, text.words, 1);
    popUp->addButton(Text::close, Answer::no);
    popUp->startShowMsg();
    return popUp;
}

} // namespace

// The state is set before the bubble opens, so whatever handles its closing finds out from m_state
// which talk has ended.
void BattleLayer::talk(BattleState state, const Combatant& speaker, const std::string& words) {
    constexpr int closeTag = 2000;
    m_state = state;
    showBubble(*this, {.speaker = speaker.box(),
                       .text = words,
                       .color = speaker.side == Side::enemy ? Ink::green : Ink::grey,
                       .closeTag = closeTag,
                       .depth = popUpDepth()});
}

// The type is used as an index into boxStyles, so a new BoxType needs a row at the same position.
// buttonsFirst becomes the asks of makeBox(), which keeps the box from queueing its own close.
void BattleLayer::showInfo(const Wording& words, bool buttonsFirst, BoxType type, int fontSize) {
    addChild(makeBox(boxStyles[static_cast<int>(type)], words, fontSize, buttonsFirst), popUpDepth());
}

// The battle's title, in a box that closes by itself after the default wait.
void BattleLayer::showBattleInfo() {
    m_state = BattleState::openingBox;
    showInfo(m_strTitle, false, BoxType::centred, 30);
}

// The caller chooses the state, which tells the duel's end from the battle's when the box closes.
void BattleLayer::showResult(BattleState state, const Wording& words, BoxType type) {
    m_state = state;
    showInfo(words, false, type, 24);
}

// Opens a turn. The counter goes up first, so the box names the turn that is about to be played
// and not the last one.
void BattleLayer::showTurnInfo() {
    ++m_nTurn;
    m_state = BattleState::turnBox;
    autoBackHp();
    const BoxStyle style{.picture = PopUpPicture::small, .ink = m_style.dialogInk, .margins = {10, 20, 5}};
    // The turn now starting counts as left: with a limit of 20, turn 1 shows 20 and turn 20 shows
    // 1.
    const int turnsLeft = m_style.turnLimit + 1 - m_nTurn;
    addChild(makeBox(style, ZvFunc::format(Text::turnBox, m_nTurn, turnsLeft), 30, false), popUpDepth());
}

// The ink comes from the battle's style and may be red, so this dialog gets the same paper as the
// small boxes. The depth puts it above the battle's other pop-ups, and the battle goes on from
// popButtonCallback().
void BattleLayer::askToFlee() {
    constexpr int overEverything = 99;
    layPaperUnderRed(*showDialog(*this, {.text = Text::askFlee,
                                         .color = m_style.dialogInk,
                                         .fontSize = 20,
                                         .margins = {10, 20, 5},
                                         .buttons = {{Text::ok, Answer::yes}, {Text::cancel, Answer::no}},
                                         .depth = overEverything,
                                         .onAnswer = guard(&BattleLayer::popButtonCallback)}));
}

// Hides the skill buttons while the help is open. The box is an asking one, so no close is queued,
// and popButtonCallback2() takes the answer.
void BattleLayer::menuCallback6() {
    showSkillBtn(false);
    auto box = makeBox({.ink = {51, 102, 204}, .centred = false, .margins = {20, 20, 5}},
                       Text::teamBattleHelp, 25, true);
    box->setCallbackFunc(guard(&BattleLayer::popButtonCallback2));
    addChild(std::move(box), popUpDepth());
}

// An enemy's number starts at its right edge and runs right, a player's ends at its left edge.
// Both hang a quarter of the way up the unit's box.
void BattleLayer::showBlood(const Combatant& victim, int damage) {
    // On the side away from the striker.
    const bool onTheRight = victim.side == Side::enemy;
    auto number = makeFloating({.words = ZvFunc::format("-%d", damage),
                                .ink = Ink::red,
                                .at = victim.box().at({onTheRight ? 1 : 0, 0.25f}),
                                .align = onTheRight ? AlignX::left : AlignX::right,
                                .useKind = UseKind::damage});
    // The callback has to be set before the next line, which moves the pointer away and leaves it
    // empty.
    number->setCallbackFunc(guard(&BattleLayer::bloodShowEnd));
    addChild(std::move(number), popUpDepth());
}

// A damage number may close after a result box has already opened. In those two states its end
// must not drive the battle on, since the box does that.
void BattleLayer::bloodShowEnd() {
    if (m_state != BattleState::duelEndBox && m_state != BattleState::resultBox)
        damageNumberClosed();
}

// Unlike the damage number, this one has no callback, so the battle does not wait for it. It ends
// at the fighter's left edge.
void BattleLayer::showExpPlus(const Combatant& fighter, int experience) {
    addChild(makeFloating({.words = ZvFunc::format(Text::experienceGain, experience),
                           .fontSize = 25,
                           .ink = {204, 255, 204},
                           .at = fighter.box().at(Anchor::left),
                           .align = AlignX::right,
                           .useKind = UseKind::experience}),
             popUpDepth());
}

// A single word centred over the unit's head. It has no callback either, so its closing moves
// nothing on.
void BattleLayer::showBoji(const Combatant& over, Text word, Color color) {
    addChild(makeFloating({.words = word,
                           .ink = color,
                           .at = over.box().at(Anchor::top),
                           .align = AlignX::centre,
                           .useKind = UseKind::hitWord}),
             popUpDepth());
}
