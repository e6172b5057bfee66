// The frame of a battle: how it opens, the part of its script that both battles follow, fleeing, and closing.
#include "battle/BattleLayer.h"

#include "army/ZvPropertyV2.h"
#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/Sound.h"
#include "model/Lists.h"
#include "ui/Dialogs.h"

namespace {

constexpr float unfoldSeconds = 1.08f;
constexpr int textAtOnce = 1; ///< for Slot::displaySpeed
constexpr int meetingSound = 19;
constexpr int propertyDepth = 11;

} // namespace

BattleLayer::BattleLayer(const std::string& picture, Style style)
    : m_state(style.state), m_style(style),
      m_pSpriteBackGround(addChild(make<Sprite>(ZvFunc::addToSharedTextureCacheZV1(picture)))) {}

// m_state is a reference to a variable outside the battle, which would otherwise keep the last
// state after the battle is gone.
BattleLayer::~BattleLayer() {
    m_state = BattleState::none;
}

void BattleLayer::init() {
    ZvFunc::setGInt(Slot::displaySpeed, textAtOnce);
    ZvFunc::nSceneNumNow = m_style.sceneNumber;
    initEff();
    setSize({});
    enableTouch(engine::menuPriority);
    enableKeys();
    m_state = BattleState::starting;
    ZvFunc::playMusic(Music::battle);
}

void BattleLayer::onEnter() {
    m_pSpriteBackGround->setTag(0);
    m_pSpriteBackGround->setPosition(ZvFunc::center().truncated());
    // Flat at first, so that the scaling at the end of this method unfolds the battle upwards and
    // downwards.
    setScale({1, 0});
    scheduleUpdate();

    // Without a record, m_boss keeps its default values.
    if (const ZvBossData* boss = recordAt(G_aBossData, m_nBossIndex))
        m_boss = *boss;
    setFriendShipPlayer();
    setFriendShipEnemy();
    initUnits();
    // gaming() turns this state into battleOver(). The battle is still flat then, as the unfolding
    // has not begun.
    if (!m_pPlayer || !m_pEnemy) {
        // The owner is still adding the battle, so it is told in the next frame.
        m_state = BattleState::resultBoxClosed;
        return;
    }
    initCanningValue();
    initSkillName();
    initParts();
    runAction(Action::scaleTo(unfoldSeconds, {1, 1}));
}

// Runs in every frame, so a case that acts has to leave its state, or it would act again in the
// next one. The states that wait for a pop-up or a strike fall to the default.
void BattleLayer::gaming() {
    using enum BattleState;
    switch (m_state) {
    case starting: return showBattleInfo();
    case openingBoxClosed:
        beginTalk();
        ZvFunc::playEff(meetingSound);
        return talk(playerGreeting, *m_pPlayer, m_strPlayerTalk);
    case playerGreetingClosed: return talk(enemyGreeting, *m_pEnemy, m_strEnemyTalk);
    case enemyGreetingClosed: return showTurnInfo();
    // The state comes first, so that beginChoice() is free to enter another.
    case turnBoxClosed: m_state = choosing; return beginChoice();
    case resultBoxClosed: m_state = over; return battleOver();
    default: return;
    }
}

void BattleLayer::createMenu(CommandBar::Description description) {
    description.onFlee = guard(&BattleLayer::exitBattle);
    description.lift = m_style.lift;
    m_commandBar.emplace(*this, std::move(description));
}

// To show the buttons, m_nPlayerIdx must be a real slot, as it is used as an index unchecked.
// createMenu() must have run in either case.
void BattleLayer::showSkillBtn(bool show) {
    m_bChoosing = show;
    if (show)
        m_commandBar->show(m_aPlayers[m_nPlayerIdx]);
    else
        m_commandBar->hide();
}

void BattleLayer::showProperty(const Combatant& combatant) {
    showSkillBtn(false);
    m_bPanelOpen = true;
    auto panel = make<ZvPropertyV2>();
    panel->setRole(std::static_pointer_cast<PlayerV2>(combatant.unit->shared_from_this()));
    panel->setCallbackFunc(guard(&BattleLayer::popButtonCallback2));
    addChild(std::move(panel), propertyDepth + m_style.lift);
}

void BattleLayer::popButtonCallback2() {
    m_bPanelOpen = false;
    showSkillBtn(true);
}

// The flee button and the back key both end here. Neither does anything during a strike, under a
// property panel, or while the question is already open.
void BattleLayer::exitBattle() {
    if (m_bDialogOpen || m_bPanelOpen || !m_bChoosing)
        return;
    m_bDialogOpen = true;
    askToFlee();
}

void BattleLayer::popButtonCallback(int answer) {
    m_bDialogOpen = false;
    if (answer != Answer::yes)
        return;
    saveAllPlayerHpMp(false);
    bookBattleExperience();
    battleOver();
}

void BattleLayer::battleOver() {
    removePng();
    ZvFunc::playMusic(Music::home);
    ZvFunc::nSceneNumNow = SceneNumber::none;
    if (m_onClose)
        m_onClose(m_nResult == Result::won ? Tag::done : Tag::closed);
    // Comes last, since it may destroy the battle. The handler above therefore still finds the
    // battle in place.
    removeFromParent();
}
