/*
 * Runs a chain of checks and ends in a menu of three buttons. onEnter goes through the refusal,
 * the data files and the save in that order; the first that stops the game shows a message,
 * otherwise the version request goes out. Its reply raises a message or leads to startReady, which
 * opens the menu. m_nStartMode remembers why a message is up, so that closing it either ends the
 * game or goes on to the menu. Captions and button actions both depend on whether an army name is
 * saved.
 */
#include "account/StartScene.h"

#include "account/HomeEntry.h"
#include "account/ZvCreateArmy.h"
#include "core/Anchors.h"
#include "core/Format.h"
#include "core/HostBridge.h"
#include "core/Pictures.h"
#include "core/Setup.h"
#include "core/Sound.h"
#include "core/Tables.h"
#include "core/Time.h"
#include "core/ZvEnv.h"
#include "model/Army.h"
#include "ui/Dialogs.h"
#include "ui/HomeLink.h"
#include "ui/Scenes.h"

#include <utility>

namespace {

// Serves the label alone. The request and the comparison with the server's newest version use
// ZvFunc::getVerNo().
constexpr double shownVersion = 1.01;
constexpr int captionTag = 1011;

/// The fields of the version check's reply, which has no result code.
namespace Field {
enum {
    newest,
    updateMode,
    updateText,
    notice,
    spare4,
    unused,
    shareText,
    spare7,
    spare8,
    spare9,
    rankAll,
    features
};
// Comes to 7. The fields up to shareText must be there; later ones may be missing.
constexpr int fewest = shareText + 1;
} // namespace Field

namespace UpdateMode {
// offered is 0, required 1 and alsoOffered 2. Only required ends the game when its message is
// closed.
enum { offered, required, alsoOffered };
}

// In bytes. A notice of 6 or fewer counts as none.
constexpr std::size_t shortestNotice = 7;
// A shorter text leaves the slot as it was.
constexpr std::size_t shortestSpare9 = 6;

bool hasArmy() {
    return !shZvEvn.getStringForKey(EnvKey::armyName).empty();
}

// Text rather than a number, because it is compared with the stored lastReportDate.
std::string today() {
    return std::to_string(ZvFunc::getDateZV());
}

/// The damaged file may be the text table itself.
Wording rowOr(Text row, const char* lastResort) {
    return ZvFunc::getDataEnv(row).empty() ? Wording(lastResort) : row;
}

void restoreSlot(Slot slot, const char* hostKey) {
    ZvFunc::setGInt(slot, ZvFunc::getIntegerForKey(hostKey));
}

void keepVersionReply(const ReplyLine& reply) {
    // The date is stored only after a usable reply, so a check that got none leaves the day
    // unreported and the next start tries again.
    if (ZvFunc::getGInt(Slot::loginState) == LoginState::toReport) {
        ZvFunc::setStringForKey(HostKey::lastReportDate, today());
        ZvFunc::setGInt(Slot::loginState, LoginState::reported);
    }
    ZvFunc::setGInt(Slot::versionField4, reply.number(Field::spare4));
    ZvFunc::setGString(TextSlot::shareText, reply.text(Field::shareText));
    // Covers both fields at once: it takes at least 9 fields, and a reply of 8 keeps neither.
    if (reply.size() > Field::spare8) {
        ZvFunc::setGString(TextSlot::versionField7, reply.text(Field::spare7));
        ZvFunc::setGInt(Slot::versionField8, reply.number(Field::spare8));
    }
    if (reply.text(Field::spare9).size() >= shortestSpare9)
        ZvFunc::setGString(TextSlot::versionField9, reply.text(Field::spare9));
    if (reply.size() > Field::rankAll)
        ZvFunc::setGInt(Slot::rankShowAll, reply.number(Field::rankAll));
    if (reply.size() > Field::features)
        ZvFunc::setGInt(Slot::featureLevel, reply.number(Field::features));
}

// Kept twice: in the slot for this run, and under the host key, from which chkSaveFileOnStart
// restores it at the next start.
void agreeToPolicy() {
    if (ZvFunc::getGInt(Slot::policyAgreed) >= 1)
        return;
    ZvFunc::setGInt(Slot::policyAgreed, 1);
    ZvFunc::setIntegerForKey(HostKey::policyAgreed, 1);
}

void openArmyScene(ZvCreateArmy::Mode mode) {
    // The mode is static and is set before the scene is built, because that scene's init lays out
    // its page by it.
    ZvCreateArmy::m_LoginRegFlag = mode;
    Scenes::show(Scenes::createArmy);
}

void enterHome(int playMode) {
    ZvFunc::G_nFmMode = playMode;
    prepareHomeBars(true);
    Scenes::show(Scenes::home);
}

} // namespace

std::shared_ptr<engine::Scene> StartScene::scene() {
    return engine::Scene::of(make<StartScene>());
}

std::shared_ptr<engine::Scene> StartScene::refusal(Wording words) {
    const auto layer = make<StartScene>();
    // Set before the layer is entered, since onEnter looks at it first and then touches neither
    // the save nor the server.
    layer->m_refusal = std::move(words);
    return engine::Scene::of(layer);
}

void StartScene::init() {
    const Point centre = ZvFunc::getCenterDesion();
    ZvFunc::nSceneNumNow = SceneNumber::start;
    HomeLink::m_time_last = 0;

    addChild(make<Sprite>(ZvFunc::CreateImageFromFileByName("sg001.png")), 2)->setPosition(centre);
    addChild(make<Sprite>(ZvFunc::CreateImageFromFileByName("mg100.png")), 3)->setPosition(centre);
    m_pLabelContentText1 = addLabel(*this, {.text = Text::startChecking,
                                            .size = 22,
                                            .color = Ink::red,
                                            .at = centre + Point{0, -155},
                                            .depth = 3});
    addLabel(*this, {.text = ZvFunc::format(Text::version, ZvFunc::format("%.2f", shownVersion)),
                     .size = 16,
                     .at = centre + Point{0, -60},
                     .depth = 4});
    createMenu();
    enableKeys();
}

void StartScene::createMenu() {
    m_pStartMenu = addMenu(*this, 3);
    // The buttons are built at once but stay hidden and disabled until the checks are over;
    // setMenuWithPolicy reverses both.
    m_pStartMenu->setVisible(false);
    m_pStartMenu->setEnabled(false);

    // The stack grows upwards from the bottom right corner, with agreeOrWatch lowest. The captions
    // given here are those for a player without an army.
    Point at = ZvFunc::rightBottom() + Point{-40, 40};
    for (const auto& [tag, caption] : {std::pair{agreeOrWatchTag, Text::agreeAndBegin},
                                       {quitOrCampaignTag, Text::quit},
                                       {policyOrLoginTag, Text::readPolicy}}) {
        const MenuItem* button =
            addButton(*m_pStartMenu,
                      {.pictures = buttonPictures("btn_hu_120-80"),
                       .tag = tag,
                       .anchor = Anchor::bottomRight,
                       .at = at,
                       .caption = {{.text = withLineBreaks(caption), .offset = {0, 2}, .tag = captionTag}},
                       .onPress = guard(&StartScene::menuCallback)});
        // Leaves a gap of 5: after a button 80 high the next one starts 85 further up.
        at.y += button->height() + 5;
    }
}

void StartScene::onEnter() {
    if (m_refusal)
        return showStartMsg(StartMode::refused, *m_refusal);
    if (!ZvFunc::checkFileSystemZV())
        return showStartMsg(StartMode::dataFilesWrong,
                            rowOr(Text::dataFilesDamaged,
                                  "Some of the game's files are damaged.^Please install the game again."));
    // Going on would save a fresh table over the one that could not be read.
    if (!chkSaveFileOnStart())
        return showStartMsg(StartMode::saveUnreadable, Text::saveUnreadable);
    ZvFunc::chkZvIDPassEmail();
    getHttpInfo();
}

bool StartScene::chkSaveFileOnStart() {
    // Restored ahead of the test for a save file, so the agreement holds even if there is no save.
    restoreSlot(Slot::policyAgreed, HostKey::policyAgreed);
    if (!ZvFunc::isHaveSaveFile()) {
        // A first start has no settings to restore, so the lines after this branch are skipped.
        ZvFunc::createNewSaveFile();
        ZvFunc::setIntegerForKey(HostKey::maxVersion, ZvFunc::getVerNo());
        return true;
    }
    ZvFunc::setMusicOn(ZvFunc::getBoolForKey(HostKey::musicOn));
    ZvFunc::setEffOn(ZvFunc::getBoolForKey(HostKey::effectsOn));
    restoreSlot(Slot::onlineHisShowed, HostKey::onlineHisShowed);
    restoreSlot(Slot::onlineTipsShowed, HostKey::onlineTipsShowed);
    restoreSlot(Slot::displaySpeed, HostKey::displaySpeed);
    // readSaveData reports success with 0; anything else stops the start with saveUnreadable.
    return shZvEvn.readSaveData() == 0;
}

void StartScene::getHttpInfo() {
    const bool reported = ZvFunc::getStringForKey(HostKey::lastReportDate) == today();
    // Having no army goes first, whatever the date says. Otherwise the state is reported if the
    // last report was made today, and toReport if not.
    ZvFunc::setGInt(Slot::loginState, !hasArmy() ? LoginState::noArmy
                                      : reported ? LoginState::reported
                                                 : LoginState::toReport);
    RequestLine line;
    // The fields count by their position, so the zeros here and the empty texts further down hold
    // places and must stay.
    line.add(Slot::channelNo, 0, 0, 0, 0, 0, ZvFunc::getVerNo(), ZvFunc::getVipLevel(), 0, 0)
        .add(TextSlot::sessionId, ZvFunc::G_S_lnMaxExp);
    for (const std::string_view key : {EnvKey::armyName, EnvKey::email, EnvKey::password})
        line.add(shZvEvn.getStringForKey(key));
    line.add(Slot::languageCode, "", "", TextSlot::phoneInfo);
    postLine("chk_ver_zv", Text::pathVersion, line, hold(&StartScene::onHttpRequestCompleted));
}

void StartScene::onHttpRequestCompleted(const ReplyLine& reply) {
    m_pLabelContentText1->setVisible(false);
    // A reply of fewer than 7 fields is ignored whole: nothing of it is kept, and the menu opens
    // as if the version were current.
    if (reply.size() < Field::fewest)
        return startReady();
    // Comes before the branches, so the values are kept whichever message follows.
    keepVersionReply(reply);

    if (reply.number(Field::newest) > ZvFunc::getVerNo()) {
        // With any other mode the buttons stay away, and only the back key remains.
        const int mode = reply.number(Field::updateMode);
        if (mode == UpdateMode::required)
            showStartMsg(StartMode::updateRequired, reply.text(Field::updateText));
        else if (mode == UpdateMode::offered || mode == UpdateMode::alsoOffered)
            showStartMsg(StartMode::updateOffered, reply.text(Field::updateText));
    } else if (reply.text(Field::notice).size() >= shortestNotice) {
        // Reached only if the version is current, so an update message takes the place of a
        // notice.
        showStartMsg(StartMode::notice, reply.text(Field::notice));
    } else {
        startReady();
    }
}

void StartScene::showStartMsg(StartMode mode, const Wording& words) {
    m_pLabelContentText1->setVisible(false);
    // popButtonCallback2 reads the mode to decide what closing means, and the open flag keeps the
    // back key from putting the exit dialog on top.
    m_nStartMode = mode;
    m_bPopOpen = true;
    showDialog(*this, {.picture = PopUpPicture::big,
                       .text = words,
                       .color = {0, 153, 0},
                       .fontSize = 26,
                       .margins = {20, 30, 5},
                       .buttons = {{rowOr(Text::close, "Close")}},
                       .buttonBottom = 25,
                       .onAnswer = guard(&StartScene::popButtonCallback2)});
}

void StartScene::popButtonCallback2() {
    m_bPopOpen = false;
    // The order of the enum's values decides: 11 and up end the game, while updateOffered (2) and
    // notice (3) go on to the menu. A new mode needs its number chosen accordingly.
    if (m_nStartMode >= StartMode::dataFilesWrong)
        return ZvFunc::endGame();
    m_nStartMode = StartMode::none;
    startReady();
}

void StartScene::startReady() {
    ZvFunc::canShowAdChk();
    ZvFunc::initAdBanner();
    setMenuWithPolicy();
}

void StartScene::setMenuWithPolicy() {
    // Without an army the captions from createMenu stand. The pairs here must match what
    // menuCallback does for each tag.
    if (hasArmy())
        for (const auto& [tag, caption] : {std::pair{agreeOrWatchTag, Text::playWatch},
                                           {quitOrCampaignTag, Text::playCampaign},
                                           {policyOrLoginTag, Text::startLogin}})
            setText(captionOf(*m_pStartMenu->childByTag(tag)), caption);
    m_pStartMenu->setVisible(true);
    m_pStartMenu->setEnabled(true);
}

void StartScene::menuCallback(int tag) {
    // Handled before the menu is disabled, because the player stays in this scene and needs the
    // buttons again.
    if (tag == policyOrLoginTag && !hasArmy())
        return ZvFunc::openUrlZV(ZvFunc::getDataEnv(Text::policyAddress));

    // Every choice below leaves the scene, so a second press must not start another.
    m_pStartMenu->setEnabled(false);
    switch (tag) {
    case agreeOrWatchTag:
        // Pressing this button is what records the agreement, with or without an army.
        agreeToPolicy();
        return hasArmy() ? enterHome(PlayMode::watch) : openArmyScene(ZvCreateArmy::Mode::creation);
    case policyOrLoginTag: return openArmyScene(ZvCreateArmy::Mode::login);
    case quitOrCampaignTag: return hasArmy() ? enterHome(PlayMode::campaign) : ZvFunc::endGame();
    }
}

void StartScene::backKeyPressed() {
    // exchange sets the flag and returns its old value, so the key does nothing while a message or
    // the exit dialog is open.
    if (!std::exchange(m_bPopOpen, true))
        showExitDialog(*this, guard(&StartScene::popButtonCallback));
}

void StartScene::popButtonCallback(int answer) {
    m_bPopOpen = false;
    if (answer == Answer::yes)
        ZvFunc::endGame();
    m_pStartMenu->setEnabled(true);
}
