/*
 * Derives what a unit fights with from its role's numbers. battleValues() takes each stat in turn
 * through power(), which caps the base value, raises it by the special ability and, for a combat
 * stat, scales it by the growth rate. HP and MP get their final limits last. Nothing is stored and
 * the role is only read, so results must be asked for again after the role changes.
 */
#include "model/StatFormula.h"

#include "model/Growth.h"

#include <cmath>

namespace StatFormula {
namespace {

constexpr int topCap = 9999;

/// The rows of the role table that grow stronger than their abilities say, and by how many per cent a step.
struct GrowthRows {
    int first;
    int last;
    int step;
};
// The ranges do not overlap, so the first match is the only one.
constexpr GrowthRows growthRows[] = {
    {21, 21, 5},   {22, 26, 4},   {27, 30, 5},   {31, 32, 4},   {33, 33, 3},   {34, 34, 2},   {35, 35, 4},
    {36, 37, 3},   {38, 38, 4},   {39, 40, 2},   {41, 49, 3},   {50, 58, 2},   {59, 59, 4},   {60, 78, 2},
    {79, 79, 1},   {104, 104, 2}, {115, 115, 5}, {281, 281, 5}, {283, 283, 4}, {286, 288, 4}, {289, 290, 3},
    {291, 291, 4}, {292, 294, 2}, {295, 296, 5}, {297, 297, 3}, {298, 298, 2}};
constexpr int levelsPerGrowthStep = 30;

/// Each stat, the special ability that improves it and, but for HP, the base ability that it comes from.
struct Derivation {
    Stat stat;
    Waza waza;
    std::optional<Ability> ability;
};
// Waza::expGain and Waza::regeneration have no entry, as they improve no stat.
constexpr Derivation derivations[] = {
    {Stat::mp, Waza::mp, Ability::knowledge},
    {Stat::attack, Waza::attack, Ability::attack},
    {Stat::defence, Waza::defence, Ability::defence},
    {Stat::farAttack, Waza::farAttack, Ability::farAttack},
    {Stat::farDefence, Waza::farDefence, Ability::farDefence},
    {Stat::ceAttack, Waza::ceAttack, Ability::ceAttack},
    {Stat::ceDefence, Waza::ceDefence, Ability::ceDefence},
    {Stat::speed, Waza::speed, Ability::speed},
    {Stat::luck, Waza::luck, Ability::luck},
    {Stat::hp, Waza::hp, std::nullopt},
};

// The step widens after tier 5. An attack is capped at 800 + 5 * 100 = 1300 in tier 5, at 800 + 6
// * 110 = 1460 in tier 6 and at 800 + 20 * 250 = 5800 in tier 20; a defence is 100 lower each
// time. A tier outside 0 to 20 means the top cap.
int tierCap(Stat stat, int tier) {
    constexpr int lastLinearTier = 5;
    constexpr int lastCappedTier = 20;
    if (tier < 0 || tier > lastCappedTier)
        return topCap;
    const bool attacking = stat == Stat::attack || stat == Stat::farAttack || stat == Stat::ceAttack;
    const int perTier = tier <= lastLinearTier ? 100 : 10 * tier + 50;
    return (attacking ? 800 : 700) + tier * perTier;
}

int baseHp(int level) {
    // Level 1 gives 100. The sum is done in 64 bits so that an extreme level sticks at the limit
    // of an int.
    return saturate(std::int64_t{level} * 10 + 90);
}

double hpFactor(int kind) {
    switch (kind) {
    case 2: return 1.2;
    case 3: return 0.9;
    case 4: return 0.8;
    case 5: return 1.25;
    case 6: return 1.1;
    default: return 1;
    }
}

} // namespace

// The first step counts from level 0 and another follows every 30 levels: row 21 has 105 at level
// 29, 110 at level 30 and 115 at level 60.
int growthRate(int oldId, int level) {
    for (const GrowthRows& rows : growthRows) {
        if (oldId >= rows.first && oldId <= rows.last)
            return 100 + rows.step * (1 + level / levelsPerGrowthStep);
    }
    return 100;
}

int cap(Stat stat, int vipFlag, int capTier) {
    // HP has no cap here; battleValues() limits it. Stat::count, which power() uses for an ability
    // without a stat, passes uncapped too.
    if (stat < Stat::mp || stat >= Stat::hp)
        return std::numeric_limits<int>::max();
    switch (vipFlag) {
    case 2: return isCombatStat(stat) ? tierCap(stat, capTier) : topCap;
    case 1: return stat == Stat::mp ? 1999 : 1500;
    default: return stat == Stat::mp ? 999 : 500;
    }
}

Power underCap(int value, Stat stat, int vipFlag, int capTier) {
    const int capped = std::min(value, cap(stat, vipFlag, capTier));
    // A value equal to its cap is not cut, and a cut in a stat outside combat is not reported.
    return {capped, capped < value && isCombatStat(stat)};
}

int wazaLevel(const RoleValues& role, Waza waza) {
    const int level = isKey<Waza>(static_cast<int>(waza)) ? role.waza(waza) : 0;
    // A level out of range counts as none and is not pulled back to the nearest valid one.
    return level >= 1 && level <= Growth::maxWazaLevel ? level : 0;
}

Power power(const RoleValues& role, int value, Waza waza, int growthRate, int capTier) {
    const auto* found = std::ranges::find(derivations, waza, &Derivation::waza);
    const Stat stat = found == std::end(derivations) ? Stat::count : found->stat;

    // The cap applies to the base value alone, so the result may exceed it: attack 600 with VIP
    // flag 0 is cut to 500, and a growth rate of 115 then makes it 575.
    Power result = underCap(value, stat, role.vipFlag(), capTier);
    result.value = saturate(std::ceil(result.value * (1 + sharePerWazaLevel * wazaLevel(role, waza))));
    if (isCombatStat(stat))
        result.value = percentOf(result.value, growthRate);
    return result;
}

BattleValues battleValues(const RoleValues& role, int capTier) {
    const int rate = growthRate(role.oldId(), role.level());
    BattleValues values;
    for (const auto& [stat, waza, ability] : derivations) {
        const Power derived =
            power(role, ability ? role.ability(*ability) : baseHp(role.level()), waza, rate, capTier);
        values.stats[stat] = derived.value;
        values.clipCount += derived.clipped ? 1 : 0;
    }
    // The kind's factor comes after the special ability, and the limit after both. Without that
    // ability, level 11 gives 200, which kind 5 turns into 250.
    values.stats[Stat::hp] = std::min(saturate(values.stats[Stat::hp] * hpFactor(role.kind())), maxHp);
    values.stats[Stat::mp] = std::min(values.stats[Stat::mp], maxMp);
    return values;
}

} // namespace StatFormula
