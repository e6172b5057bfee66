// What the home's offers cost, and what a raid finds. The home quotes these and the server
// charges them. No global state.
#pragma once

#include <optional>

inline constexpr int highestArmyLevel = 9;

/// For raising the army to this level.
int armyLevelCost(int level);
/// For a tent of type 1 to 3; nothing for any other type.
std::optional<int> teleportCost(int type, int headPrice, int heads);
/// The most that moneyInBed() gives.
int mostMoneyInBed(int teleportType);
/// The money in the other army's bed, after a teleport of this type. `chance` is a random number from 0 up.
int moneyInBed(int teleportType, int chance);
