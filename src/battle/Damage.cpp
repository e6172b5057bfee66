// What a strike does to the units. The rule itself is in StrikeRules.h.
#include "battle/BattleLayer.h"

#include "engine/Random.h"

namespace {

constexpr Color badNews{51, 255, 255};
constexpr int loweredPercent = 90;
constexpr int raisedPercent = 110;
constexpr std::array attacks{Stat::attack, Stat::farAttack, Stat::ceAttack};
constexpr std::array defences{Stat::defence, Stat::farDefence, Stat::ceDefence};

// Gives every listed stat the same percentage, so one call covers all three attacks or all three
// defences.
void adjust(const Combatant& combatant, std::span<const Stat> stats, int percent) {
    for (const Stat stat : stats)
        combatant.unit->setBattleAdjust(stat, percent);
}

/// Takes the amount away, down to nothing.
void spend(int& points, int amount) {
    // The amount is widened before it is negated, so even the lowest int has a valid opposite.
    // With 30 points, an amount of 50 leaves 0, not -20.
    points = std::max(saturatingAdd(points, -std::int64_t{amount}), 0);
}

} // namespace

void BattleLayer::setFriendShipPlayer() {
    // The lookup counts elements from 1 while the array counts from 0.
    for (int i = 0; i < ZvFunc::elementCount; ++i)
        m_aFriendShipPlayer[i] = ZvFunc::Fu_getCloseValue(i + 1);
}

void BattleLayer::setFriendShipEnemy() {
    const std::vector<int> theirs = StringUtil::splitInts(ZvFunc::getGString(TextSlot::enemyCloseness), '_');
    // A list that is too short is filled up with zeros, and surplus entries are ignored.
    for (int i = 0; i < ZvFunc::elementCount; ++i)
        m_aFriendShipEnemy[i] = i < std::ssize(theirs) ? theirs[i] : 0;
}

int BattleLayer::closenessTo(Side side, int element) const {
    const Closeness& closeness = side == Side::player ? m_aFriendShipPlayer : m_aFriendShipEnemy;
    // Element 3 reads entry 2. A skill whose element is out of range gets a closeness of 0.
    return element >= 1 && element <= ZvFunc::elementCount ? closeness[element - 1] : 0;
}

// Serves both ends of a strike: the caller passes the attacking stat for the striker and the
// defending one for the struck, but the striker's element for both. The values are a snapshot, so
// later changes to the unit do not reach a strike already resolved.
StrikeParty BattleLayer::partyOf(const Combatant& combatant, Stat stat, int element) const {
    const RoleV2& unit = *combatant.unit;
    return {.power = unit.getBattlePower(stat),
            .luck = unit.getBattlePower(Stat::luck),
            .level = unit.level(),
            .kind = unit.kind(),
            .oldId = unit.oldId(),
            .hp = unit.m_nCurHp,
            .closeness = closenessTo(combatant.side, element),
            .capTier = unit.m_nCapTier,
            .clipCount = unit.m_nClipCount};
}

void BattleLayer::calDamage1() {
    if (m_state != BattleState::playerAttacks && m_state != BattleState::enemyAttacks)
        return;
    const bool byPlayer = m_state == BattleState::playerAttacks;
    // Leaving the attack state at once makes a repeated call return at the guard above, so one
    // attack is charged and rewarded once.
    m_state = byPlayer ? BattleState::playerHitShown : BattleState::enemyHitShown;

    // The strike is resolved before any points are spent, so it sees both units' HP as they were.
    const int damage = calDamage();
    spend(struck().unit->m_nCurHp, damage);
    spend(striker().unit->m_nCurMp, striker().skill().m_nMpCost);
    updateProfile();
    showBlood(struck(), damage);

    // Only the player's hits earn experience. At full level the gain is still shown, but as 0.
    if (const auto earned = experienceForHit(damage); earned && byPlayer) {
        const int experience = m_pPlayer->unit->isFullLevel() ? 0 : *earned;
        m_pPlayer->unit->plusExp(experience, true);
        showExpPlus(*m_pPlayer, experience);
    }
}

// Resolves the strike and applies its side effects, which are practice, messages and tricks. The
// HP is left alone: the damage is returned for calDamage1 to subtract.
int BattleLayer::calDamage() {
    const ZvSkill& skill = striker().skill();
    const Clash clash = clashOf(skill.m_nSkillType);
    const StrikeOutcome outcome =
        resolveStrike({.skill = skill,
                       .skillBonus = striker().unit->getDamagePlusBySkillLv(striker().m_nSkillSel),
                       .striker = partyOf(striker(), clash.attack, skill.m_nElement),
                       .struck = partyOf(struck(), clash.defence, skill.m_nElement),
                       .scale = damageScale()},
                      engine::nextRandom);

    // A miss is practice too.
    if (striker().side == Side::player) {
        // The counts rise after the strike is resolved, so this use cannot add to its own skill
        // bonus.
        ++m_pPlayer->m_nActionCount;
        m_pPlayer->unit->plusSkillCount(m_pPlayer->m_nSkillSel, 1);
    }
    practise(*striker().unit, clash.strikerPractice);
    practise(*struck().unit, clash.struckPractice);
    // Counted for the player's unit whichever side struck.
    m_pPlayer->unit->plusSingleExpTotal();

    using enum StrikeOutcome::Kind;
    switch (outcome.kind) {
    case plain: break;
    case missed: showBoji(struck(), Text::hitMiss, badNews); break;
    case critical: showBoji(struck(), Text::hitCritical, Ink::yellow); break;
    case strong: showBoji(struck(), Text::hitStrong, Ink::yellow); break;
    case resisted: showBoji(struck(), Text::hitResisted, Ink::yellow); break;
    // The stats for this strike were read earlier, so a raised or lowered stat first tells in a
    // later one.
    case trick: applyTrick(skill.m_nSkillType); break;
    }
    return outcome.damage;
}

// Lowering falls on the struck, while raising is for the striker. Types not listed here change
// nothing and show no message.
void BattleLayer::applyTrick(int skillType) {
    switch (skillType) {
    case SkillType::lowerDefence:
        adjust(struck(), defences, loweredPercent);
        return showBoji(struck(), Text::hitDefenceDown, badNews);
    case SkillType::lowerAttack:
        adjust(struck(), attacks, loweredPercent);
        return showBoji(struck(), Text::hitAttackDown, badNews);
    case SkillType::raiseDefence:
        adjust(striker(), defences, raisedPercent);
        return showBoji(striker(), Text::hitDefenceUp, Ink::yellow);
    case SkillType::raiseAttack:
        adjust(striker(), attacks, raisedPercent);
        return showBoji(striker(), Text::hitAttackUp, Ink::yellow);
    case SkillType::cure: doCure(); return showBoji(striker(), Text::hitCure, Ink::yellow);
    case SkillType::reset: clearAllAdjust(); return showBoji(striker(), Text::clear, Ink::yellow);
    }
}

void BattleLayer::doCure() {
    const int healerLevel = m_pPlayer->unit->waza(Waza::regeneration);
    // Goes through the whole team, not just the fighter in front. The test for HP above 0 keeps a
    // cure from reviving the fallen.
    for (RoleV2* unit : m_aPlayers.units())
        if (unit->m_nCurHp > 0)
            unit->m_nCurHp = curedHp(unit->m_nCurHp, unit->m_nMaxHp, healerLevel);
}

void BattleLayer::clearAllAdjust() {
    // Covers both teams, so a reset wipes the user's own raised stats along with the lowered ones.
    for (const Team* team : {&m_aPlayers, &m_aEnemies})
        for (RoleV2* unit : team->units())
            unit->initBattleAdjust();
}

void BattleLayer::autoBackHp() {
    // Only the two who face each other recover, and a fallen one is passed over.
    for (const Combatant* each : {m_pPlayer, m_pEnemy})
        if (each->isAlive())
            each->unit->healthHp();
    updateProfile();
}
