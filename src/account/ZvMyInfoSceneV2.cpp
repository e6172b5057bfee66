/*
 * Lists raids in five rows that are built once and refilled for each page. Loading hides the rows,
 * and a page or a failure draws them again from m_records. The buttons of a row find their record
 * through the row's tag, then lock the menus and lead to a dialog: the raider's message, a refusal
 * or the offer of revenge. dialogClosed opens the menus again, except after an accepted revenge,
 * which closes the panel.
 */
#include "account/ZvMyInfoSceneV2.h"

#include "core/Format.h"
#include "core/StringUtil.h"
#include "core/ZvEnv.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "ui/Dialogs.h"

namespace {

constexpr float headBarRoom = 12;
constexpr int eventSize = 20;
constexpr int noticeSize = 16;
/// Five rows of this height, and the gaps between them, end above the close button.
constexpr float tallestRow = 50;
// At the limit the rows take 5 × 50 + 4 × 10 = 290, counted from the top of the first.
constexpr float rowGap = 10;
constexpr Point buttonGap{5, 0};

namespace NoteField {
enum { author = 2, time, words, count };
}

} // namespace

ZvMyInfoSceneV2::ZvMyInfoSceneV2(std::string picture) : MessagePanel(std::move(picture), headBarRoom) {}

void ZvMyInfoSceneV2::build() {
    buildFrame(Text::eventLogTitle, {255, 102, 51});
    m_pStatusLabel =
        addChild(make<StatusLine>(Anchor::topLeft, m_pTitle->position() + Point{m_pTitle->width() + 10, 0}),
                 textDepth);

    m_pRowMenu = addMenu(*this, menuDepth);
    for (int row = 0; row < perPage; ++row) {
        // Both buttons of a row get the same tag, so only their callbacks tell them apart. They
        // have no position until showInfo places them beside the text.
        const auto addRowButton = [&](Text caption, TagHandler onPress) {
            return addButton(*m_pRowMenu, {.pictures = buttonPictures("btn_empty5030"),
                                           .tag = firstRowTag + row,
                                           .anchor = Anchor::topRight,
                                           .caption = {{caption}},
                                           .onPress = std::move(onPress)});
        };
        m_rows[row] = {.line = addLabel(*this, {.color = row % 2 == 0 ? Color{255, 255, 153} : Ink::white,
                                                .anchor = Anchor::topLeft,
                                                .box = {frame().size.width - 140, 0},
                                                .alignX = AlignX::left,
                                                .depth = textDepth}),
                       .read = addRowButton(Text::readMessage, guard(&ZvMyInfoSceneV2::btnUserMsgCallback)),
                       .revenge = addRowButton(Text::revenge, guard(&ZvMyInfoSceneV2::btnDetailCallback))};
    }
    open(Function::eventLog);
}

// The row menu is switched as a whole; what each single button allows depends on its record and is
// set in showInfo.
void ZvMyInfoSceneV2::setMenuEnabled(bool enabled) {
    m_pRowMenu->setEnabled(enabled);
    MessagePanel::setMenuEnabled(enabled);
}

// Only the rows are emptied. m_records stays, so showFailure can bring the last page back, and its
// buttons still find their records.
void ZvMyInfoSceneV2::showLoading() {
    clearInfo();
    showStatus(Text::loading);
}

int ZvMyInfoSceneV2::showPage(const std::string& text, int total) {
    // An empty text counts as no entries, whatever total the reply gave.
    if (text.empty())
        total = 0;
    else
        m_records = EventRecord::readPage(text, perPage);
    if (total == 0)
        m_pStatusLabel->showNote(Text::eventLogEmpty, roomFor(*m_pStatusLabel));
    else
        showStatus({});
    showInfo();
    return total;
}

void ZvMyInfoSceneV2::showFailure(const ReplyLine&) {
    showStatus(Text::messageFailed);
    showInfo();
}

void ZvMyInfoSceneV2::clearInfo() {
    for (const Row& row : m_rows) {
        row.line->setText("");
        row.read->setVisible(false);
        row.revenge->setVisible(false);
    }
}

// Fills one row per record and leaves the others as they are, so clearInfo must have emptied them
// first. It indexes m_rows by record and therefore counts on readPage to return at most perPage
// records.
void ZvMyInfoSceneV2::showInfo() {
    Point at = leftTop(120, -55);
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const EventRecord& record = m_records[i];
        const auto& [line, read, revenge] = m_rows[i];
        line->setPosition(at);
        setTextToFit(*line, record.line(), record.isNotice ? noticeSize : eventSize,
                     {line->box().width, tallestRow});

        // The buttons are laid from right to left: read ends 5 before the text, and revenge ends 5
        // before read. Read must be placed first, as its box gives the position of revenge.
        read->setPosition(at - buttonGap);
        read->setVisible(!record.isNotice);
        // A raid without a message keeps its read button, but disabled; a notice shows neither
        // button.
        read->setEnabled(record.messageId != 0);
        revenge->setPosition(read->boundingBox().at(Anchor::topLeft) - buttonGap);
        revenge->setVisible(!record.isNotice);
        revenge->setEnabled(record.canAvenge);
        at.y -= line->height() + rowGap;
    }
}

// The menus are locked before either dialog opens, so that no second one can be started from the
// rows; dialogClosed unlocks them.
void ZvMyInfoSceneV2::btnDetailCallback(int rowTag) {
    setMenuEnabled(false);
    if (chkCanDoByWomen())
        showNoExeByWomen(Text::raidNeedsCampaign);
    else
        showRevengeInfo(recordOf(rowTag));
}

void ZvMyInfoSceneV2::showNoExeByWomen(Text reason) {
    m_bDialogOpen = true;
    showRefusal(*this, reason, guard(&ZvMyInfoSceneV2::dialogClosed));
}

void ZvMyInfoSceneV2::showRevengeInfo(const EventRecord& record) {
    const int heads = ZvFunc::getTotalHeadNum(G_aRoleData);
    // Multiplied in 64 bits, since price times heads can exceed an int: 50,000 × 100,000 is
    // 5,000,000,000. Money equal to the cost is enough.
    const int cost = saturate(std::int64_t{ZvFunc::getGInt(Slot::headPrice)} * heads);
    const bool affordable = cost <= shZvEvn.getIntegerForKey(EnvKey::money);

    Dialog offer{.picture = PopUpPicture::big,
                 .text = ZvFunc::format(affordable ? Text::revengeOffer : Text::revengeTooDear, cost),
                 .color = affordable ? Color{0, 153, 204} : Ink::red,
                 .fontSize = 25,
                 .margins = {20, 20, 10},
                 .buttonBottom = 25,
                 .depth = 30,
                 .onAnswer = guard([this, heads, cost, record](int answer) {
                     // The record is captured as a copy, so the answer does not depend on
                     // m_records. Heads and cost are the ones the player was shown, not worked out
                     // anew.
                     popShowRevengeInfoCallback(answer, record, heads, cost);
                 })};
    // If the money falls short, the dialog keeps its default buttons, and no yes button is added.
    if (affordable)
        offer.buttons = {{Text::ok, Answer::yes}, {Text::no, Answer::no}};
    m_bDialogOpen = true;
    showDialog(*this, offer);
}

// Any answer but yes just unlocks the panel. After a yes the menus stay locked, because the panel
// closes once the home has the target, the heads and the cost.
void ZvMyInfoSceneV2::popShowRevengeInfoCallback(int answer, const EventRecord& record, int heads, int cost) {
    if (answer != Answer::yes)
        return dialogClosed();
    home().setChuanSongInfo(revengeTeleport, heads, cost, record.armyId, record.targetText);
    closeZv(Tag::followUp);
}

void ZvMyInfoSceneV2::btnUserMsgCallback(int rowTag) {
    setMenuEnabled(false);
    showStatus(Text::loading);
    getHttpShowUserMsg(recordOf(rowTag));
}

// Needs the record only for its message id while the line is built. A failure unlocks the menus at
// once; a success leaves that to the closing of the message dialog.
void ZvMyInfoSceneV2::getHttpShowUserMsg(const EventRecord& record) {
    send({.name = "zv_getusermsg",
          .path = Text::pathReadMessage,
          .line = RequestLine::languageHead().add(TextSlot::sessionId, TextSlot::deviceSerial,
                                                  ZvFunc::G_nFmMode, record.messageId, "e"),
          .minFields = NoteField::count,
          .resend = true,
          .onSuccess = hold(&ZvMyInfoSceneV2::onHttpRequestCompletedShowUserMsg),
          .onFailed = hold([this] {
              showStatus(Text::noAnswer);
              setMenuEnabled(true);
          })});
}

void ZvMyInfoSceneV2::onHttpRequestCompletedShowUserMsg(const ReplyLine& reply) {
    showStatus({});
    m_bDialogOpen = true;
    // The text takes the time before the author, although the reply has them the other way round.
    showDialog(*this, {.text = ZvFunc::format(Text::userMessage, reply.text(NoteField::time),
                                              reply.text(NoteField::author), reply.text(NoteField::words)),
                       .onAnswer = guard(&ZvMyInfoSceneV2::dialogClosed)});
}

void ZvMyInfoSceneV2::dialogClosed() {
    m_bDialogOpen = false;
    setMenuEnabled(true);
}
