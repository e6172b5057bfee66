// The prices and rewards that follow from a level, where the world's tables would only repeat a curve. Plain
// functions of their arguments.
#pragma once

#include "server/World.h"

namespace server::Economy {

inline constexpr int firstCoins = 1000;
inline constexpr int firstGems = 10;
/// A teleport costs this for each head of the team, times the tent's factor.
inline constexpr int headPrice = 10;
inline constexpr int highestItemLevel = 10;

/// For beating one enemy of this level in a duel.
int duelExp(int level);
int duelFame(int level);
/// The fame that a role of this level has on top of its table's, and that it takes to persuade one.
int renown(int level);
/// The three sums that may be offered to persuade it.
std::array<int, 3> contract(int level);

/// What the survivors share after a won battle, and what their equipment gains.
struct Spoils {
    int exp = 0;
    int fame = 0;
    int itemExp = 0;
};
Spoils spoils(const Boss& boss);
/// Each army level adds a twentieth to the coins of a victory.
int withArmyBonus(int coins, int armyLevel);

IntsBy<Bonus> bonuses(const Gear& gear, int level);
/// What an item of this level needs for the next. Its experience is not used up.
int itemExpNeed(const Gear& gear, int level);
std::array<int, oreKinds> itemOreNeed(const Gear& gear, int level);

} // namespace server::Economy
