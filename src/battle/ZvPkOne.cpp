// The duel's set-up, its script, and a turn from the choice of a skill to the second damage number.
#include "battle/ZvPkOne.h"

#include "battle/ZvProfile.h"
#include "core/Anchors.h"
#include "core/Format.h"
#include "core/Pictures.h"
#include "core/ZvEnv.h"

namespace {

constexpr int cardDepth = 10;

/// What a boss member shows in its property panel: its own figure, or else one made up from what it yields.
int shownValue(int shown, int base, int tenths) {
    // A negative figure means that none is given, while 0 is shown as it is. The factor is in
    // tenths: a base of 20 with 708 gives 1416. The product is 64 bits wide and saturated, so a
    // large base does not wrap.
    return shown >= 0 ? shown : saturate(std::int64_t{base} * tenths / 10);
}

// Decides both the walk up to the opponent and the walk back, so the striker's skill must stay the
// same between the two.
bool strikesFromClose(const Combatant& striker) {
    return striker.skill().m_nSkillType == SkillType::close;
}

} // namespace

ZvPkOne::ZvPkOne(const std::string& picture)
    : BattleLayer(picture, {.state = m_nBattleState,
                            .sceneNumber = SceneNumber::duel,
                            .turnLimit = 30,
                            .lift = 0,
                            .effectDepth = 8,
                            .effectScale = 1,
                            .dialogInk = Ink::red}) {}

ZvPkOne::~ZvPkOne() {
    ZvFunc::removeFromSharedTextureCache(ChoicePanel::picture);
}

void ZvPkOne::initUnits() {
    initPlayer(StatFormula::noCapTier, true);
    initEnemy();
}

// Keeps two sets of figures apart: the bases stay with the combatant, while the unit itself gets
// the figures for the property panel. For a base of 20 with nothing given, the panel gets 1416
// experience and 676 fame.
void ZvPkOne::readMember(Combatant& enemy, const BossMember& member) {
    enemy.m_nEnemyExp = member.m_nExpBase;
    enemy.m_nEnemyFame = member.m_nFameBase;
    enemy.m_nRecruitRate = persuasionCode(member.m_nRecruitRate, m_nVipLevel);
    enemy.initSkillListEnemy(member.m_strSkillOrder);
    enemy.initContractMoneyEnemy(member.m_strContractMoney);
    enemy.unit->plusExp(shownValue(member.m_nMemberExpShown, member.m_nExpBase, 708), false);
    enemy.unit->plusMingSheng(shownValue(member.m_nMemberFameShown, member.m_nFameBase, 338));
}

void ZvPkOne::initParts() {
    initChangeRole();
    initSurrend();
    // The inspect buttons read m_pPlayer and m_pEnemy when pressed, not now, so they show whoever
    // faces off at that time.
    createMenu({.onSkill = guard(&ZvPkOne::buttonCallback),
                .topLeft = {Text::inspectFighter, guard([this] { showProperty(*m_pPlayer); })},
                .topRight = {Text::inspectEnemy, guard([this] { showProperty(*m_pEnemy); })},
                .onChange = guard(&ZvPkOne::toChangePlayer),
                .onPersuade = guard(&ZvPkOne::toSurrend)});
    initMsg();
}

void ZvPkOne::initMsg() {
    // In watch mode the title names the home instead of the army.
    const auto ourName = ZvFunc::G_nFmMode == PlayMode::watch ? EnvKey::homeName : EnvKey::armyName;
    m_strTitle = ZvFunc::format(Text::battleTitle, shZvEvn.getStringForKey(ourName), m_boss.m_strBossName);
    m_strPlayerTalk = m_pPlayer->openingLine;
    m_strEnemyTalk = m_pEnemy->openingLine;
}

void ZvPkOne::gaming() {
    using enum BattleState;
    // Handles the steps that only a duel has and leaves the rest to BattleLayer. An offer to the
    // enemy is followed by its answer, and then by the end of the duel or the skill buttons. A
    // farewell is followed by the enemy's answer, the newcomer's entrance and greeting, and the
    // walk to the battle position.
    switch (m_state) {
    case persuasionClosed: return talk(persuasionAnswer, *m_pEnemy, m_strEnemyTalk);
    case persuasionAnswerClosed:
        // The state goes back to choosing before either outcome, so the same turn goes on if the
        // enemy refuses.
        m_state = choosing;
        return m_nSurrendResult == PersuasionResult::wonOver ? endOnePk(DuelEnd::persuaded)
                                                             : showSkillBtn(true);
    case farewellClosed: return talk(farewellAnswer, *m_pEnemy, m_strEnemyTalk);
    case farewellAnswerClosed: return bringIn(m_aPlayers[m_nNextPlayerIdx]);
    case newcomerGreetingClosed: m_state = choosing; return moveToBattlePos();
    case duelEndBoxClosed: m_state = nextDuel; return setNewPk();
    default: return BattleLayer::gaming();
    }
}

void ZvPkOne::beginTalk() {
    roleGetIn(*m_pEnemy);
    roleGetIn(*m_pPlayer);
}

// The cards are made in the first turn and kept for later ones. After a failed persuasion gaming
// calls showSkillBtn directly, so that path adds no second pair.
void ZvPkOne::beginChoice() {
    if (m_nTurn == 1) {
        m_pPlayerCard = initProfile(Placement::leftOrTop);
        m_pEnemyCard = initProfile(Placement::rightOrBottom);
        updateProfile();
    }
    showSkillBtn(true);
}

// The layer takes over the card, and the returned pointer only refers to it.
ZvProfile* ZvPkOne::initProfile(Placement placement) {
    auto card = make<ZvProfile>("mg001.png");
    card->setAlignX(placement);
    return addChild(std::move(card), cardDepth);
}

void ZvPkOne::updateProfile() {
    updateProfileAll(Side::player);
    updateProfileAll(Side::enemy);
}

void ZvPkOne::updateProfileAll(Side side) {
    // Before the first choice there are no cards yet, and the update is then skipped.
    if (ZvProfile* card = side == Side::player ? m_pPlayerCard : m_pEnemyCard)
        card->describe(*facingOff(side).unit);
}

// Unlike the update, this does not check for missing cards, so it may be called only after the
// first beginChoice.
void ZvPkOne::setProfileVisible(bool visible) {
    m_pPlayerCard->setVisible(visible);
    m_pEnemyCard->setVisible(visible);
}

Point ZvPkOne::pointOf(Side side, Spot spot) {
    // By side and spot. A fighter stands to the right of its point, and an enemy to the left.
    constexpr int across[2][3] = {{0, 192, 312}, {708, 528, 432}};
    // One height serves both sides, so units move only sideways. The columns above follow the
    // numbering of Spot, and a change to that enum must be matched there.
    constexpr int ground = 168;
    return ZvFunc::leftBottomDesion() + Point{across[static_cast<int>(side)][static_cast<int>(spot)], ground};
}

// The turn is queued behind the walk, so the unit ends up facing its side's way whichever
// direction it walked. The cue comes back through roleActionEnd when the queue is done, and
// decides what follows.
void ZvPkOne::walkTo(Combatant& combatant, Spot spot, Cue cue) {
    const Point goal = pointOf(combatant.side, spot);
    combatant.unit->addCombiAction(CombiKind::walk, static_cast<int>(goal.x), static_cast<int>(goal.y));
    combatant.unit->addCombiAction(CombiKind::face, static_cast<int>(combatant.facing()));
    startQueue(combatant, cue);
}

// Sends each finished walk on to its next step. Cues not listed, such as the retreat after a close
// strike, go to BattleLayer.
void ZvPkOne::roleActionEnd(Combatant& combatant, Cue cue) {
    switch (cue) {
    case Cue::firstWalk: moveToBattlePosFirstTimeEnd(combatant.side); break;
    case Cue::approach: moveToHandPosEnd(); break;
    case Cue::exit: sayGoodBye(); break;
    case Cue::entrance: changeRoleEnding(combatant.side); break;
    default: BattleLayer::roleActionEnd(combatant, cue);
    }
}

void ZvPkOne::buttonCallback() {
    showSkillBtn(false);
    // The enemy's skill is settled before anything moves, because the way it approaches depends on
    // the skill's type.
    m_pEnemy->m_nSkillSel = m_pEnemy->getEnemyAttackSkill(WhenUnusable::useWeakerSkill);
    if (m_bInPlace)
        return preAttack1();
    // Only the first choice brings the two to their battle positions; later turns go straight to
    // the strikes. The barrier is armed for both units before either starts to walk.
    m_bInPlace = true;
    m_barrier.setActionStartInSameTime(2);
    walkTo(*m_pPlayer, Spot::battle, Cue::firstWalk);
    walkTo(*m_pEnemy, Spot::battle, Cue::firstWalk);
}

// Called once for each side; the turn opens only when the barrier reports that both have arrived.
void ZvPkOne::moveToBattlePosFirstTimeEnd(Side side) {
    if (m_barrier.unitDone(side))
        preAttack1();
}

void ZvPkOne::preAttack1() {
    // A tie goes to the fighter.
    m_bPlayerFirst = !compare_AttackSpeed(m_pEnemy->attackSpeed(), m_pPlayer->attackSpeed());
    // Who goes first is decided once a turn. Clearing this flag makes the faster one the striker,
    // and preAttack2 sets it to swap the roles.
    m_bSecondStrike = false;
    moveToHandPos();
}

void ZvPkOne::preAttack2() {
    m_bSecondStrike = true;
    moveToHandPos();
}

// Only a close strike needs the walk. Any other goes on at once, through the same function that
// the end of the walk calls.
void ZvPkOne::moveToHandPos() {
    if (strikesFromClose(striker()))
        walkTo(striker(), Spot::hand, Cue::approach);
    else
        moveToHandPosEnd();
}

void ZvPkOne::moveToHandPosEnd() {
    // Both depths are set for each strike, since the roles swap between the two; the striker is
    // drawn in front.
    striker().unit->setDepth(unitDepth + 1);
    struck().unit->setDepth(unitDepth);
    startHalfAttack();
}

// Mirrors moveToHandPos: a striker that walked up walks back under the retreat cue, and one that
// stayed goes directly to BattleLayer's step.
void ZvPkOne::moveBackToBattlePos() {
    if (strikesFromClose(striker()))
        walkTo(striker(), Spot::battle, Cue::retreat);
    else
        BattleLayer::moveBackToBattlePos();
}

// Runs after each of the two strikes, so a unit beaten by the first never strikes back. The enemy
// is tested first, and the turn limit counts only after the second strike: if both still stand
// then, the battle is lost.
void ZvPkOne::damageNumberClosed() {
    if (!m_pEnemy->isAlive())
        endOnePk(DuelEnd::enemyBeaten);
    else if (!m_pPlayer->isAlive())
        endOnePk(DuelEnd::fighterBeaten);
    else if (!m_bSecondStrike)
        preAttack2();
    else if (isLastTurn())
        endBattle(Result::lost);
    else
        showTurnInfo();
}

// A fighter that never acted gets no share, and neither does one that has fallen.
bool ZvPkOne::sharesInVictory(const Combatant& fighter) const {
    return fighter.isAlive() && fighter.m_nActionCount > 0;
}
