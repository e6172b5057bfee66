// From a role's base abilities to the values that it fights with: first the cap, then the special ability,
// then the growth rate. Plain functions without global state.
#pragma once

#include "model/RoleValues.h"

namespace StatFormula {

/// A cap tier evens out a battle between two armies. Every other battle has none.
inline constexpr int noCapTier = -1;
inline constexpr int maxHp = 9999;
inline constexpr int maxMp = 999;
inline constexpr double sharePerWazaLevel = 0.05;

/// The three attacks and the three defences: the stats that the growth rate and buffs act on.
constexpr bool isCombatStat(Stat stat) {
    return stat >= Stat::attack && stat <= Stat::ceDefence;
}

/// The level of a special ability as it counts: one outside 1 to 9 has no effect.
int wazaLevel(const RoleValues& role, Waza waza);
/// Per cent, from 100 up, by the row of the role table and the level.
int growthRate(int oldId, int level);
/// The highest base value that counts towards a stat. HP has no cap.
int cap(Stat stat, int vipFlag, int capTier);

struct Power {
    int value = 0;
    bool clipped = false; ///< the cap cut one of the six combat stats
};
Power underCap(int value, Stat stat, int vipFlag, int capTier);
/// The whole formula, for the stat that `waza` improves.
Power power(const RoleValues& role, int value, Waza waza, int growthRate, int capTier);

struct BattleValues {
    IntsBy<Stat> stats; ///< without buffs and equipment; `hp` and `mp` are the maxima
    int clipCount = 0;  ///< how many of them were clipped
};
BattleValues battleValues(const RoleValues& role, int capTier = noCapTier);

} // namespace StatFormula
