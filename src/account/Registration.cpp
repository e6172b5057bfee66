// The part of ZvCreateArmy that checks what was typed, and asks the server for a new army or a login.
#include "account/ZvCreateArmy.h"

#include "account/HomeEntry.h"
#include "core/Format.h"
#include "core/Setup.h"
#include "core/TextUtil.h"
#include "core/ZvEnv.h"
#include "model/Army.h"
#include "ui/Dialogs.h"
#include "ui/HomeLink.h"
#include "ui/Scenes.h"

namespace {

namespace LoginField {
// The values are positions in the login reply. count follows the last field that is read, comes to
// 4, and is what login passes as minFields.
enum { level = 2, vipLevel, count };
}

namespace CreateField {
// Positions in the creation reply: the name at 2, the levels at 3 and 4, then nine army values at
// 5 to 13. That makes count 14, which is also the request's minFields.
enum { armyName = 2, level, vipLevel, firstValue, count = firstValue + 9 };
}

constexpr int regExtra = 0; ///< a field of the creation request that has no use yet

// An empty text is no name. The same test serves the typed names and the spelling the server sends
// back.
bool isName(const std::string& text) {
    return !text.empty() && ZvFunc::isCanInput2(text);
}

/// Makes the army the saved one, and has the home sync it and report this device.
void adoptArmy(const std::string& name, const std::string& password, int level, int vipLevel) {
    shZvEvn.setStringForKey(EnvKey::armyName, name);
    shZvEvn.setStringForKey(EnvKey::password, password);
    shZvEvn.setIntegerForKey(EnvKey::armyLevel, level);
    shZvEvn.setIntegerForKey(EnvKey::vipLevel, vipLevel);
    // Writes all that was set before it, so a caller with more to keep, such as the home's name,
    // must set it before calling adoptArmy.
    shZvEvn.saveEnvData();
    ZvFunc::setGInt(Slot::loginState, LoginState::toReport);
    HomeLink::m_time_last = 0;
    prepareHomeBars(false);
}

// Both requests open with these four fields in this order and append their own, so a change here
// shifts the fields of both.
RequestLine credentials(const std::string& name, const std::string& password) {
    return RequestLine().add(shZvEvn.getStringForKey(EnvKey::email), password, name, Slot::channelNo);
}

} // namespace

void ZvCreateArmy::okPressed() {
    // An objection leaves the boxes and buttons enabled, so the player can correct the entry and
    // press again.
    if (const auto objection = chkInput())
        return showStatus(*objection);
    // Locked before sending, so a second press cannot send a second request. send unlocks again on
    // a refusal or a failure; after a success the scene is left instead.
    setInputable(false);
    isCreating() ? connectRegURL() : login();
}

// Returns the first objection, or nothing if the entry may be sent. It looks only at the boxes of
// the page on show, since the other page may hold unfinished text.
std::optional<Text> ZvCreateArmy::chkInput() const {
    if (!isName((isCreating() ? m_pEditArmyName : m_pEditLoginName)->text()))
        return Text::armyNameRefused;
    // Creation ends here: its password is generated, so there is none to check.
    if (isCreating())
        return isName(m_pEditHomeName->text()) ? std::nullopt : std::optional(Text::homeNameRefused);

    // From here on the mode is login.
    const std::string& password = m_pEditPassword->text();
    if (password.empty())
        return Text::passwordMissing;
    // The settings accept marks in a password that a name may not hold.
    if (!ZvFunc::isCanInput2(password) && !ZvFunc::isCanInput(password))
        return Text::passwordRefused;
    return std::nullopt;
}

// Sets onRefused and onFailed itself, so callers fill in only the success path. Both ways out show
// a reason and unlock the input.
void ZvCreateArmy::send(Request request) {
    // Captured by value below, because the callbacks may run after send has returned and its
    // locals are gone.
    const auto giveBack = [this](const Wording& reason) {
        showStatus(reason);
        setInputable(true);
    };
    // A refusal carries the server's own words; a failure has no reply to quote and gets a fixed
    // text.
    request.onRefused = hold([giveBack](const ReplyLine& reply) { giveBack(reply.serverText()); });
    request.onFailed = hold([giveBack] { giveBack(Text::noAnswer); });
    sendRequest(std::move(request));
}

void ZvCreateArmy::login() {
    showStatus(Text::working);
    getHttpLogin();
}

void ZvCreateArmy::getHttpLogin() {
    // One copy feeds both the request and the success callback, so the name and password that are
    // saved are those that were sent.
    const Entered army{.name = m_pEditLoginName->text(), .password = m_pEditPassword->text()};
    send({.name = "zv_sh_login",
          .path = Text::pathLogin,
          .line = credentials(army.name, army.password)
                      .add(ZvFunc::getVerNo(), Slot::languageCode, TextSlot::sessionId,
                           TextSlot::deviceSerial, "e"),
          .minFields = LoginField::count,
          .onSuccess =
              hold([this, army](const ReplyLine& reply) { onHttpRequestCompletedLogin(army, reply); })});
}

// The reply supplies only the two levels. The start scene follows, and offers its other set of
// buttons once an army name is saved.
void ZvCreateArmy::onHttpRequestCompletedLogin(const Entered& army, const ReplyLine& reply) {
    adoptArmy(army.name, army.password, reply.number(LoginField::level), reply.number(LoginField::vipLevel));
    showStatus({});
    Scenes::show(Scenes::start);
}

void ZvCreateArmy::connectRegURL() {
    showStatus(Text::working);
    m_pStatusLabel->runAction(Action::repeatForever(Action::blink(3, 2)));
    getHttpInfoReg();
}

void ZvCreateArmy::getHttpInfoReg() {
    // The home's box stays editable, and a "#" typed into it from now on would break the saved table apart.
    const Entered army{m_pEditArmyName->text(), ZvFunc::getRandomPass(), m_pEditHomeName->text()};
    send({.name = "zv_sh_createarmy",
          .path = Text::pathCreate,
          .line = credentials(army.name, army.password)
                      .add(TextSlot::sessionId, ZvFunc::getVerNo(), ZvFunc::getTotalExpFromKey(),
                           ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode)
                      .add(m_mainRole->roleId(), m_defRole->roleId(), army.homeName, regExtra,
                           TextSlot::deviceSerial),
          .minFields = CreateField::count,
          .onSuccess =
              hold([this, army](const ReplyLine& reply) { onHttpRequestCompletedReg(army, reply); })});
}

void ZvCreateArmy::onHttpRequestCompletedReg(const Entered& army, const ReplyLine& reply) {
    // Set before adoptArmy, whose save then includes the home's name and the nine values.
    shZvEvn.setStringForKey(EnvKey::homeName, army.homeName);
    // Reply positions turn into value numbers that start at 1: field 5 goes to armyValue(1), field
    // 13 to armyValue(9).
    for (int field = CreateField::firstValue; field < CreateField::count; ++field)
        shZvEvn.setIntegerForKey(EnvKey::armyValue(field - CreateField::firstValue + 1), reply.number(field));
    // The server's spelling holds, unless it is empty or would break the saved table apart.
    const std::string& spelt = reply.text(CreateField::armyName);
    adoptArmy(isName(spelt) ? spelt : army.name, army.password, reply.number(CreateField::level),
              reply.number(CreateField::vipLevel));
    showStatus(reply.serverText());
    showPasswd();
}

// Reads the name and password back from the saved settings, so it must run after adoptArmy. The
// player has not seen the generated password before this dialog.
void ZvCreateArmy::showPasswd() {
    showDialog(*this, {.picture = PopUpPicture::big,
                       .text = ZvFunc::format(Text::armyCreated, shZvEvn.getStringForKey(EnvKey::armyName),
                                              shZvEvn.getStringForKey(EnvKey::password)),
                       .color = Ink::red,
                       .onAnswer = guard(&ZvCreateArmy::showPasswdCallback)});
}

void ZvCreateArmy::showPasswdCallback() {
    Scenes::show(Scenes::home);
}
