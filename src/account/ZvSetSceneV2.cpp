/*
 * Lets the player change language, password and email in one form. On OK, an unchanged form simply
 * closes. A new password or email goes to the server first and is stored on the device only when
 * the server agrees; a new language is applied after that, or at once if nothing else changed.
 * Changing the language ends the game when its dialog is answered. The input stays locked from OK
 * onwards, and only giveBack unlocks it.
 */
#include "account/ZvSetSceneV2.h"

#include "core/HostBridge.h"
#include "core/Setup.h"
#include "core/TextUtil.h"
#include "core/ZvEnv.h"
#include "ui/Dialogs.h"

namespace {

// These limits are compared with std::string::size, so they count bytes. The email has no lower
// limit.
constexpr std::size_t shortestPassword = 8;
constexpr std::size_t longestPassword = 10;
constexpr std::size_t longestEmail = 30;

constexpr int captionSize = 22;
constexpr int noteSize = 18;

// From the panel's upper left corner.
constexpr float captionLeft = 15;
constexpr float controlLeft = 90;
constexpr float languageRow = -70;
constexpr float passwordRow = -120;
constexpr float emailRow = -170;

// The side serves as the label's anchor and as the edge it hangs on, so the inset changes sign to
// move the name 5 inwards either way.
std::shared_ptr<MenuItem> languageItem(const char* picture, Text name, Point side) {
    auto item = make<engine::MenuItemImage>(ButtonPictures{picture}, nullptr);
    const Point inset{side == Anchor::left ? 5 : -5, 0};
    addLabel(*item, {.text = name, .size = noteSize, .anchor = side, .at = item->size().at(side) + inset});
    return item;
}

} // namespace

ZvSetSceneV2::ZvSetSceneV2() : Form("mg114.png") {}

// buildForm comes first, since the language toggle is added to m_pMenu. The hint comes last,
// because it hangs below the email box.
void ZvSetSceneV2::build() {
    buildForm(Text::settingsTitle, Text::ok);
    addRowCaptions();
    addLanguageToggle(leftTop(controlLeft, languageRow));
    // Both boxes start with the stored values, the same ones that isPassOrMailChanged compares
    // them with later.
    m_pEditPassword = addBoxWithNote({.size = {125, 30},
                                      .at = leftTop(controlLeft, passwordRow),
                                      .text = shZvEvn.getStringForKey(EnvKey::password),
                                      .maxLength = longestPassword,
                                      .masked = true,
                                      .listener = this,
                                      .depth = 10},
                                     Text::passwordNote);
    m_pEditEmail = addBoxWithNote({.size = {240, 30},
                                   .at = leftTop(controlLeft, emailRow),
                                   .text = shZvEvn.getStringForKey(EnvKey::playerEmail),
                                   .maxLength = longestEmail,
                                   .mode = EditBox::Mode::email,
                                   .listener = this,
                                   .depth = contentDepth},
                                  Text::emailNote);
    addLabel(*this, {.text = Text::settingsHint,
                     .size = noteSize,
                     .color = {153, 255, 204},
                     .anchor = Anchor::topLeft,
                     .at = m_pEditEmail->boundingBox().origin + Point{5, -5},
                     .box = {frame().size.width - 120, 0},
                     .alignX = AlignX::left,
                     .depth = contentDepth});
}

// Each caption is fitted into 90 - 15 - 3 = 72, starting from the size the one before ended with.
// The size after the last caption therefore suits all three, and the second loop gives it to the
// earlier ones too.
void ZvSetSceneV2::addRowCaptions() {
    const std::pair<Text, float> rows[] = {{Text::languageCaption, languageRow},
                                           {Text::passwordCaption, passwordRow},
                                           {Text::emailCaption, emailRow}};
    std::vector<Label*> labels;
    int size = captionSize;
    for (const auto& [caption, row] : rows) {
        labels.push_back(addLabel(*this, {.color = Ink::yellow,
                                          .anchor = Anchor::left,
                                          .at = leftTop(captionLeft, row),
                                          .depth = contentDepth}));
        setTextToFit(*labels.back(), caption, size, {controlLeft - captionLeft - 3, 0});
        // The cast drops a fraction, so the common size errs on the small side: 19.6 becomes 19.
        size = static_cast<int>(labels.back()->fontSize());
    }
    // The size that suits the longest serves them all.
    for (Label* label : labels)
        label->setFontSize(size);
}

void ZvSetSceneV2::addLanguageToggle(Point at) {
    // The order of the items matters: newLanguage adds the selected index to Language::chinese, so
    // the first must be Chinese and the second the language with the next code.
    const std::vector items{languageItem("selectbtn1.png", Text::languageChinese, Anchor::left),
                            languageItem("selectbtn2.png", Text::languageEnglish, Anchor::right)};
    m_pLangToggle = m_pMenu->addChild(make<engine::MenuItemToggle>(items, nullptr));
    m_pLangToggle->setAnchor(Anchor::left);
    m_pLangToggle->setPosition(at);
    m_pLangToggle->setSelectedIndex(ZvFunc::getGInt(Slot::languageCode) == Language::chinese ? 0 : 1);
}

// The note starts 10 right of the box and may reach to 10 before the panel's right edge, so a
// wider box leaves it less room.
EditBox* ZvSetSceneV2::addBoxWithNote(EditBoxDescription box, Text note) {
    // A long note takes two lines, for which there is room between the rows.
    const Point at = box.at + Point{box.size.width + 10, 0};
    addLabel(*this, {.text = note,
                     .size = noteSize,
                     .color = {255, 255, 204},
                     .anchor = Anchor::left,
                     .at = at,
                     .box = {frame().right() - 10 - at.x, 0},
                     .alignX = AlignX::left,
                     .depth = contentDepth});
    return addEditBox(*this, box);
}

// The edit boxes are not part of the menu and have to be switched one by one.
void ZvSetSceneV2::setInputable(bool enabled) {
    setMenuEnabled(enabled);
    m_pEditPassword->setEnabled(enabled);
    m_pEditEmail->setEnabled(enabled);
}

// Locks the form before deciding anything, so the boxes cannot change while a request is under
// way. A change of language alone goes straight to changeLang: the password and email are not
// checked then, and nothing is sent.
void ZvSetSceneV2::saveSetting() {
    setInputable(false);
    if (!isChanged())
        return closeZv(Tag::closed);
    isPassOrMailChanged() ? toChangePassEmail() : changeLang();
}

int ZvSetSceneV2::newLanguage() const {
    return Language::chinese + m_pLangToggle->selectedIndex();
}

bool ZvSetSceneV2::isLangChanged() const {
    return newLanguage() != ZvFunc::getGInt(Slot::languageCode);
}

// Compares texts, so an edit that has been undone again does not count as a change.
bool ZvSetSceneV2::isPassOrMailChanged() const {
    return m_pEditPassword->text() != shZvEvn.getStringForKey(EnvKey::password) ||
           m_pEditEmail->text() != shZvEvn.getStringForKey(EnvKey::playerEmail);
}

// Returns the first objection only, the password's before the email's. A password of 8 or 10 bytes
// passes the length test, one of 7 or 11 does not.
std::optional<Text> ZvSetSceneV2::chkInput() const {
    const std::string& password = m_pEditPassword->text();
    if (password.size() < shortestPassword || password.size() > longestPassword ||
        !ZvFunc::isCanInput(password))
        return Text::passwordRefused;
    if (m_pEditEmail->text().size() > longestEmail || !ZvFunc::isCanInput(m_pEditEmail->text()))
        return Text::emailRefused;
    return std::nullopt;
}

void ZvSetSceneV2::toChangePassEmail() {
    // The check runs before anything is sent, and giveBack unlocks the form for another try.
    if (const auto objection = chkInput())
        return giveBack(*objection);
    showStatus({});
    getHttpChangePassEmail();
}

// Sends password, email and language together even if only one of them changed. A refusal shows
// the server's words and a failed request a fixed text; both leave the stored values as they were.
void ZvSetSceneV2::getHttpChangePassEmail() {
    send({.name = "zv_sh_savepm",
          .path = Text::pathSettings,
          .line =
              RequestLine::languageHead()
                  .add(TextSlot::sessionId, TextSlot::deviceSerial)
                  .add(m_pEditPassword->text(), m_pEditEmail->text(), newLanguage(), ZvFunc::G_nFmMode, "e"),
          .onSuccess = hold(&ZvSetSceneV2::onHttpRequestCompletedChangePassEmail),
          .onRefused = hold([this](const ReplyLine& reply) { giveBack(reply.serverText()); }),
          .onFailed = hold([this] { giveBack(Text::networkFailed); })});
}

// The boxes have been locked since OK, so they still hold what was sent and can be stored from
// here. The panel closes with Tag::done only if the language stays the same.
void ZvSetSceneV2::onHttpRequestCompletedChangePassEmail() {
    shZvEvn.setStringForKey(EnvKey::password, m_pEditPassword->text());
    shZvEvn.setStringForKey(EnvKey::playerEmail, m_pEditEmail->text());
    shZvEvn.saveEnvData();
    isLangChanged() ? changeLang() : closeZv(Tag::done);
}

void ZvSetSceneV2::giveBack(const Wording& reason) {
    showStatus(reason);
    setInputable(true);
}

// The new language is written and flushed before the dialog appears, so it is kept however the
// game ends after that.
void ZvSetSceneV2::changeLang() {
    ZvFunc::setGInt(Slot::languageCode, newLanguage());
    ZvFunc::setIntegerForKey(HostKey::language, newLanguage());
    ZvFunc::flush();
    // Not reset in this class, as the one handler for the answer ends the game.
    m_bDialogOpen = true;
    showDialog(*this, {.picture = PopUpPicture::big,
                       .text = newLanguage() == Language::chinese ? Text::languageChangedFirst
                                                                  : Text::languageChangedToEnglish,
                       .color = {51, 102, 153},
                       .onAnswer = guard(&ZvSetSceneV2::popButtonCallbackChangeLang)});
}

// Takes no answer, because each one has the same result.
void ZvSetSceneV2::popButtonCallbackChangeLang() {
    ZvFunc::endGame();
}
