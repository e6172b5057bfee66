// The pop-up's messages, and the ways in which it closes.
#include "ui/PopMsgLayer.h"

#include "core/StringUtil.h"
#include "core/TextUtil.h"
#include "model/BattleState.h"

using Kind = ZvMsg::Kind;
using State = ZvMsg::State;

namespace {

/// The button that moves the queue on.
constexpr int continueTag = 0;

} // namespace

ZvMsg ZvMsg::createMsg(Kind kind, int waitFrames, const std::string& text) {
    return {kind, waitFrames, ZvFunc::replaceChar(text, '^', '\n')};
}

// The menu and the label are children of the background, so the layout reckons their places in the
// background's space. Members are initialised in the order of their declaration, in which the
// background must stay before these two.
PopMsgLayer::PopMsgLayer(const std::string& background)
    : m_pSpriteBackGround(addSprite(*this, {.picture = background})),
      m_pMenuButton(addMenu(*m_pSpriteBackGround, 2)),
      m_pLabelContentText(addLabel(*m_pSpriteBackGround, {.color = Ink::black, .depth = 10})) {
    setSize({});
    enableTouch(engine::menuPriority);
    scheduleUpdate();
}

// For a damage pop-up, destroyedTag comes on top of any tag that close() has already reported. A
// dialog hands on the last touched point, which onTouchBegan() stores even when the touch closes
// nothing.
PopMsgLayer::~PopMsgLayer() {
    // One that goes down with its owner, or at quitting, has closed nothing.
    if (!wasRemoved())
        return;
    if (m_nUseKind == UseKind::damage && m_onClose)
        m_onClose(destroyedTag);
    else if (m_nUseKind == UseKind::dialog)
        advanceBattleAfterPopUp(static_cast<int>(m_touch.x), static_cast<int>(m_touch.y));
}

// Set this before onEnter() runs: the layout reads both flags to decide which buttons start
// visible and how much room the text gets.
void PopMsgLayer::setTyping(bool queueMode, bool buttonOnly, int closeTag) {
    m_bTyping = queueMode;
    m_bBtnOnly = buttonOnly;
    m_nCloseTag = closeTag;
}

void PopMsgLayer::addMsg(Kind kind, int waitSeconds, const Wording& words) {
    m_pMsgList.push_back(ZvMsg::createMsg(kind, waitSeconds * engine::framesPerSecond, words.text));
}

// "a#b#c" queues three messages, and each of them gets the whole wait, not a third of it.
int PopMsgLayer::addMsgArray(Kind kind, int waitSeconds, const Wording& words) {
    const auto pieces = StringUtil::split(words.text, '#');
    for (const std::string& piece : pieces)
        addMsg(kind, waitSeconds, piece);
    return static_cast<int>(pieces.size());
}

void PopMsgLayer::addButton(const Wording& caption, int tag, const ButtonPictures& pictures) {
    ::addButton(*m_pMenuButton, {.pictures = pictures,
                                 .tag = tag,
                                 .caption = {{.text = caption, .size = 16}},
                                 .onPress = guard(&PopMsgLayer::buttonCallback)});
}

// Starts at the first message that has not been begun. Without one, the index stays as it is; in
// static mode it has no effect, because currentMsg() stays null.
void PopMsgLayer::startShowMsg() {
    const auto first = std::ranges::find(m_pMsgList, State::fresh, &ZvMsg::m_nMsgState);
    if (first != m_pMsgList.end())
        m_nCurIndex = static_cast<int>(first - m_pMsgList.begin());
}

// The pointer leads into the vector, so it must not be kept across addMsg() or endQueue().
ZvMsg* PopMsgLayer::currentMsg() {
    return m_bTyping && m_nCurIndex >= 0 ? &m_pMsgList[m_nCurIndex] : nullptr;
}

// Takes the current message one state further at most in each call: fresh, typing, then waiting,
// awaitingButton or done. Moving on from done takes a call of its own, and the next message begins
// in the one after.
void PopMsgLayer::update() {
    ZvMsg* message = currentMsg();
    if (!message)
        return;
    switch (message->m_nMsgState) {
    case State::fresh: beginMsg(*message); break;
    case State::typing: typeMsg(*message); break;
    case State::awaitingButton: break;
    case State::waiting:
        if (--message->m_nWaitFrames <= 0)
            message->m_nMsgState = State::done;
        break;
    case State::done:
        if (isLastMsg())
            endQueue();
        else
            ++m_nCurIndex;
        break;
    }
}

// A closing message removes the pop-up without reporting a tag. In a notice it stays fresh, so the
// queue stands still at it.
void PopMsgLayer::beginMsg(ZvMsg& message) {
    if (message.m_nMsgKind == Kind::close) {
        if (m_nUseKind != UseKind::notice)
            removeFromParent();
        return;
    }
    // An earlier asking message or endQueue() may have left this button showing.
    if (message.m_nMsgKind == Kind::timed)
        showButtons(continueTag, continueTag, false);
    message.m_nMsgState = State::typing;
}

// A speed of 0 halts the typing, and the test for it also guards the division. A text of 5
// characters takes five steps, about 20 frames at speed 4, with 2, 3, 4, 5 and 6 as the last
// argument of substrUnicode(). An empty text takes one step.
void PopMsgLayer::typeMsg(ZvMsg& message) {
    if (m_nShowSpeed == 0 || ++m_nTypeFrames % m_nShowSpeed != 0)
        return;
    m_pLabelContentText->setText(ZvFunc::substrUnicode(message.m_strShow, 0, m_nTypedSteps + 2));
    if (++m_nTypedSteps < ZvFunc::GetLenUnicode(message.m_strShow))
        return;
    m_nTypedSteps = 0;
    if (message.m_nMsgKind == Kind::asking) {
        // Relies on tags that count up from 0: of three buttons, those tagged 0, 1 and 2 appear,
        // and one tagged 7 would stay hidden.
        showButtons(0, static_cast<int>(m_pMenuButton->children().size()) - 1, true);
        message.m_nMsgState = State::awaitingButton;
    } else {
        message.m_nMsgState = message.m_nWaitFrames > 0 ? State::waiting : State::done;
    }
}

// The index goes back to -1 along with the clearing, since currentMsg() would otherwise index an
// empty list. With a close tag of 0, the last text stays up and button 0 appears; its press finds
// no current message and closes the pop-up.
void PopMsgLayer::endQueue() {
    m_nCurIndex = -1;
    m_pMsgList.clear();
    if (m_nCloseTag >= firstReportedTag)
        close(m_nCloseTag);
    else if (m_nUseKind != UseKind::notice)
        showButtons(continueTag, continueTag, true); // the only way on
}

void PopMsgLayer::showButtons(int firstTag, int lastTag, bool visible) {
    for (MenuItem* button : m_pMenuButton->items())
        if (button->tag() >= firstTag && button->tag() <= lastTag)
            button->setVisible(visible);
}

bool PopMsgLayer::onTouchBegan(Point point) {
    m_touch = point;
    if (m_nUseKind == UseKind::notice)
        return true;
    if (!m_bTyping) {
        // A touch during the opening is swallowed but closes nothing.
        if (!m_bBtnOnly && m_bOpened)
            close(m_nCloseTag);
        return true;
    }
    ZvMsg* message = currentMsg();
    if (!message || message->m_nMsgKind != Kind::timed)
        return true;
    // Cuts the wait short, and the next update() moves on. Typing cannot be skipped this way.
    if (message->m_nMsgState == State::waiting)
        message->m_nMsgState = State::done;
    else if (message->m_nMsgState == State::done && isLastMsg())
        m_nCloseTag >= firstReportedTag ? close(m_nCloseTag) : removeFromParent();
    return true;
}

// With two asking messages, button 0 moves on from the first and closes at the second, while
// button 1 closes at either. Button 0 does nothing while a text is still being typed.
void PopMsgLayer::buttonCallback(int tag) {
    ZvMsg* message = currentMsg();
    if (tag != continueTag || !message || (message->m_nMsgState == State::awaitingButton && isLastMsg()))
        close(tag);
    else if (message->m_nMsgState == State::waiting || message->m_nMsgState == State::awaitingButton)
        message->m_nMsgState = State::done;
}

// The handler runs while the pop-up still has its parent; the destructor's own work comes after
// it.
void PopMsgLayer::close(int tag) {
    if (m_onClose)
        m_onClose(tag);
    removeFromParent();
}
