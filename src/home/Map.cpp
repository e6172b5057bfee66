// Moving between the scenes of the map, and what can stand in the way.
#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/StringUtil.h"
#include "core/Tables.h"
#include "core/ZvEnv.h"
#include "home/ZvMyHome.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

namespace {

// Turns the guard text that the teleport reply stored into a boss of the scene. A non-zero result
// from createFromString() adds nothing, and a guard without words of its own gets the default army
// talk.
void addEnemyGuard() {
    ZvBossData guard;
    if (guard.createFromString(ZvFunc::getGString(TextSlot::enemyBaseGuard)) != 0)
        return;
    if (guard.m_strTalkMsg.empty())
        guard.setTalkMsg(ZvFunc::getDataEnv(Text::defaultArmyTalk));
    G_aBossData.push_back(std::move(guard));
}

} // namespace

// The background sprite must exist before toSceneZv() runs, since that sets its texture and scale.
void ZvMyHome::initBG() {
    for (const Sheet sheet : {Sheet::faces, Sheet::effects, Sheet::city})
        ZvFunc::loadSheet(sheet);
    m_pBG = addChild(make<Sprite>(), Depth::background);
    m_pBG->setPosition(ZvFunc::getCenterDesion());
    createMenu00();
    toSceneZv(Place::camp, true);
}

void ZvMyHome::toSceneZv(int scene, bool check) {
    // Both isLimit functions return true when the way is free, and a refusal returns before
    // anything has changed. goHome() passes false to skip them.
    if (check && !isLimitGoTo(scene))
        return showLimitGoTo(Text::wayBlocked);
    if (check && !isLimitWithOutNet(scene))
        return showLimitWithOutNet();
    setMenuEnabled(false);
    const bool first = m_nCurScene == Place::none;
    // The old scene is put away while m_nCurScene still names it. Afterwards m_nLastScene tells
    // createMenu() which menu to drop and isLimitWithOutNet() which way back stays open.
    if (!first) {
        rmBG();
        showScenePlus(m_nCurScene, false);
        m_nLastScene = m_nCurScene;
    }
    if (!m_bSceneDataOk)
        p_hideInfo(); // the bosses of the scene being left are no longer waited for
    m_nCurScene = scene;
    ++m_nVisit;

    m_pBG->setTexture(ZvFunc::addToSharedTextureCacheZV1(getSceneBgPic(scene)));
    m_pBG->setScale(getBGScale(scene));
    clearNextForceScene();
    clearBossData();
    // May fill m_aForceScene and G_aBossData for the new scene, so the clearing has to come first.
    doSpecialToScene();
    createMenu(scene);
    createScenePlus(scene);
    // Before the sync there is no army to show; the story puts the first figures up.
    if (first)
        resumeMenus();
    else
        setSceneRoles(scene);
}

void ZvMyHome::rmBG() {
    m_aMenu[m_nCurScene]->setVisible(false);
    ZvFunc::removeFromSharedTextureCache(getSceneBgPic(m_nCurScene));
}

void ZvMyHome::doSpecialToScene() {
    switch (m_nCurScene) {
    case Place::enemyCamp:
        if (m_bEnemyBaseCleared)
            break;
        // The hill is not in this list, so the way to it stays open while the guard stands.
        if (shZvEvn.getIntegerForKey(EnvKey::enemyBaseOpen) == 0)
            m_aForceScene = {Place::enemyBarracks, Place::enemyHall};
        addEnemyGuard();
        break;
    // Coming to one of these forgets the picked object and the robbed bed, so both can be taken
    // again.
    case Place::camp:
    case Place::town:
    case Place::meadowFromBamboo:
    case Place::meadowFromRiver: m_nPicked = {}; break;
    }
}

// A list such as "14_15" closes scenes 14 and 15 while a boss stands, and replaces the list held
// before.
void ZvMyHome::readNextForceScene(std::string_view list) {
    m_aForceScene = StringUtil::splitInts(list, '_');
}

// Empty slots and hidden figures count as dead, so a scene without bosses gives true.
bool ZvMyHome::isBossAllDied() const {
    return std::ranges::none_of(m_aBossRole, [](const PlayerV2* boss) { return boss && boss->isVisible(); });
}

bool ZvMyHome::isLimitGoTo(int scene) const {
    return std::ranges::count(m_aForceScene, scene) == 0 || isBossAllDied();
}

bool ZvMyHome::isLimitWithOutNet(int scene) const {
    return m_bSceneDataOk || scene == m_nLastScene;
}

void ZvMyHome::showLimitGoTo(Text text) {
    openNotice(text, NoticeInk::brown);
}

void ZvMyHome::showLimitWithOutNet() {
    showLimitGoTo(Text::wayUnknown);
}

void ZvMyHome::toGoHome() {
    Dialog dialog{.text = Text::alreadyHome,
                  .fontSize = 25,
                  .margins = {20, 20, 10},
                  .buttonBottom = 25,
                  .depth = Depth::offer,
                  .onAnswer = guard(&ZvMyHome::popToGoHomeCallBack)};
    if (m_nCurScene != Place::camp) {
        dialog.text = Text::askGoHome;
        dialog.buttons = {{Text::ok, Answer::yes}, {Text::no, Answer::no}};
    }
    openDialog(dialog);
}

void ZvMyHome::popToGoHomeCallBack(int answer) {
    backToMap();
    if (answer == Answer::yes)
        goHome();
}

// Skips the checks, so neither a standing boss nor a missing reply holds the player back.
void ZvMyHome::goHome() {
    m_bEnemyBaseCleared = false;
    toSceneZv(Place::camp, false);
}
