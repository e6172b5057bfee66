/*
 * Lets the player type a short text and sends it in one request. OK leads through the check to
 * toWriteMsg(), which locks the form before the request goes out. Success closes the panel, while
 * a refusal or a failure comes back through giveBack(), which unlocks it. The title and the use
 * flag are read in build(), so later changes to them have no effect on what is shown.
 */
#include "account/ZvUserMsg.h"

#include "core/TextUtil.h"

namespace {

constexpr std::size_t mostTyped = 200;
// Counted in bytes, not characters: 30 characters of three bytes each fill it. The box accepts
// longer texts, which OK then refuses.
constexpr std::size_t mostBytes = 90;
constexpr int enemyBaseScene = 15; ///< where messages are left
constexpr int typedSize = 25;
constexpr int boxDepth = 10;

} // namespace

ZvUserMsg::ZvUserMsg() : Form("mg117.png") {}

void ZvUserMsg::build() {
    const bool sends = m_nUseFlag != Use::withoutSending;
    buildForm(m_nTitleNo, Text::writeMessage, {255, 204, 204});
    // The OK key is made by buildForm(), so it can be hidden only after that call.
    m_pBtnOk->setVisible(sends);
    m_pEditBox = addEditBox(*this, {.size = {frame().size.width - 30, 30},
                                    .anchor = Anchor::topLeft,
                                    .at = leftTop(15, -40),
                                    .maxLength = mostTyped,
                                    .listener = this,
                                    .depth = boxDepth});
    m_pEditBox->setFontSize(typedSize);
    // The hint hangs from the box's lower left corner, 5 below it.
    addLabel(*this, {.text = sends ? Text::writeMessageHint : Wording(),
                     .anchor = Anchor::topLeft,
                     .at = m_pEditBox->boundingBox().origin - Point{0, 5},
                     .depth = boxDepth});
}

void ZvUserMsg::setInputable(bool enabled) {
    setMenuEnabled(enabled);
    m_pEditBox->setEnabled(enabled);
}

// A text of 90 bytes can pass, one of 91 cannot.
bool ZvUserMsg::chkInput() const {
    const std::string& text = m_pEditBox->text();
    return !text.empty() && text.size() <= mostBytes && ZvFunc::isCanInput2(text);
}

void ZvUserMsg::toOK() {
    // Checked before anything is locked, so after a refusal the player can go on typing at once.
    if (!chkInput())
        return showStatus(Text::writeMessageRefused);
    toWriteMsg();
}

void ZvUserMsg::toWriteMsg() {
    // With the menu off, OK cannot be pressed again while the request is out.
    setInputable(false);
    showStatus(Text::loading);
    getHttpWriteMsg();
}

void ZvUserMsg::getHttpWriteMsg() {
    send(
        {.name = "zv_writemsg",
         .path = Text::pathWriteMessage,
         .line = RequestLine::languageHead()
                     .add(TextSlot::targetArmyId, enemyBaseScene, TextSlot::sessionId, TextSlot::deviceSerial)
                     .add(ZvFunc::G_nFmMode, TextSlot::fightRef, m_pEditBox->text(), "e"),
         .resend = true,
         .onSuccess = hold(&ZvUserMsg::onHttpRequestCompletedWriteMsg),
         .onRefused = hold([this](const ReplyLine& reply) { giveBack(reply.serverText()); }),
         .onFailed = hold([this] { giveBack(Text::noAnswer); })});
}

// Undoes the lock of toWriteMsg(). The typed text stays in the box for another try.
void ZvUserMsg::giveBack(const Wording& reason) {
    showStatus(reason);
    setInputable(true);
}
