/*
 * Works out one strike from the figures of the two parties and the skill. resolveStrike turns both
 * powers into a base damage, spreads it, tests the hit, and then either lets a trick take effect
 * or applies the critical and the element. The random numbers are drawn in a fixed order, so the
 * same draws give the same outcome. The experience for a hit and the HP after a cure are separate
 * sums, which draw nothing.
 */
#include "battle/StrikeRules.h"

#include "model/BattleRules.h"

using Kind = StrikeOutcome::Kind;

namespace {

constexpr int mostDamage = 9999;
constexpr int leastSpread = 95; ///< per cent, up to 105
constexpr int spreadSteps = 11;
constexpr int criticalPercent = 250;
constexpr int resistedCriticalPercent = 70;
constexpr int strongPercent = 200;
constexpr int resistedPercent = 50;

bool isTrick(int skillType) {
    using namespace SkillType;
    constexpr std::array tricks{lowerDefence, lowerAttack, raiseDefence, raiseAttack, cure, reset};
    return std::ranges::count(tricks, skillType) > 0;
}

// Both parties' closeness is taken to the element of the striker's skill, each adjusted by that
// party's own kind and level.
int baseDamage(const Strike& strike) {
    const auto closenessOf = [&](const StrikeParty& party) {
        return ZvFunc::Fu_adjustFriendship(party.closeness, strike.skill.m_nElement, party.kind, party.level,
                                           party.oldId);
    };
    const int damage = ZvFunc::Fu_getDamage(strike.striker.power, strike.struck.power, strike.skill.m_nPower,
                                            strike.striker.level, strike.struck.level,
                                            closenessOf(strike.striker), closenessOf(strike.struck));
    // The percentage is 64 bits wide, so the product cannot overflow before it is saturated. A
    // damage of 300 at 120 per cent with a divisor of 2 becomes 360 and then 180.
    return saturate(damage * strike.scale.percent / 100 / strike.scale.divisor);
}

int hitChance(const Strike& strike) {
    return saturatingAdd(strike.skill.m_nHitRate,
                         ZvFunc::getSuccessPlus(strike.striker.luck, strike.struck.luck));
}

int criticalChance(const Strike& strike) {
    return saturatingAdd(strike.skill.m_nCritRate,
                         ZvFunc::getBaojiPlus(strike.striker.luck, strike.struck.luck, strike.striker.capTier,
                                              strike.struck.capTier, strike.striker.clipCount));
}

StrikeOutcome withAdvantage(int damage, int advantage, bool critical) {
    // A critical hit outranks the element: 100 becomes 250, or 175 against a resisting unit, and a
    // strong element adds nothing to it. Without a critical, 100 becomes 200, 50 or stays 100.
    if (critical) {
        damage = percentOf(damage, criticalPercent);
        return {Kind::critical,
                advantage == Advantage::weak ? percentOf(damage, resistedCriticalPercent) : damage};
    }
    switch (advantage) {
    case Advantage::strong: return {Kind::strong, percentOf(damage, strongPercent)};
    case Advantage::weak: return {Kind::resisted, percentOf(damage, resistedPercent)};
    default: return {Kind::plain, damage};
    }
}

} // namespace

Clash clashOf(int skillType) {
    if (skillType == SkillType::far)
        return {Stat::farAttack, Stat::farDefence, Practice::farAttack, Practice::farDefence};
    // Tricks are measured by the ce abilities, while a merciful strike falls through to plain
    // attack and defence.
    if (skillType == SkillType::ce || isTrick(skillType))
        return {Stat::ceAttack, Stat::ceDefence, Practice::ceAttack, Practice::ceDefence};
    return {Stat::attack, Stat::defence, Practice::attack, Practice::defence};
}

StrikeOutcome resolveStrike(const Strike& strike, const Growth::Random& random) {
    const auto happens = [&](int percent) { return random() % 100 < percent; };
    const int type = strike.skill.m_nSkillType;

    // The remainder runs from 0 to 10, hence 95 to 105 per cent. It is drawn before the hit test,
    // so a miss uses up this draw too.
    const int spread = leastSpread + random() % spreadSteps;
    const int damage = std::max(percentOf(percentOf(baseDamage(strike), spread), 100 + strike.skillBonus), 1);
    if (!happens(hitChance(strike)))
        return {Kind::missed, 0};
    // A trick leaves here, with neither element nor critical, and makes no third draw.
    if (isTrick(type))
        return {Kind::trick, std::min(damage, mostDamage)};

    const int advantage = ZvFunc::Fu_getKeDi(strike.struck.kind, strike.skill.m_nElement);
    StrikeOutcome outcome = withAdvantage(damage, advantage, happens(criticalChance(strike)));
    // Leaves the struck unit at least 1 HP: with 30 HP it loses 29 at most, and with 1 HP nothing.
    if (type == SkillType::merciful)
        outcome.damage = std::min(outcome.damage, std::max(strike.struck.hp, 1) - 1);
    outcome.damage = std::min(outcome.damage, mostDamage);
    return outcome;
}

// A damage of 2 earns nothing, 3 to 49 earn 1 point, 50 earns 2, and from 2400 on it stays at 49.
std::optional<int> experienceForHit(int damage) {
    constexpr int leastDamage = 3;
    constexpr int damagePerPoint = 50;
    constexpr int mostPoints = 49;
    if (damage < leastDamage)
        return std::nullopt;
    return std::min(damage / damagePerPoint + 1, mostPoints);
}

// Level 0 or below restores a tenth of the full HP, and each level another tenth. At level 3, a
// unit with 50 of 200 HP gains 80 and has 130; the result stops at maxHp.
int curedHp(int hp, int maxHp, int regenerationLevel) {
    const std::int64_t tenths = std::int64_t{std::max(regenerationLevel, 0)} + 1;
    return std::min(saturatingAdd(hp, maxHp * tenths / 10), maxHp);
}
