// The two sides of a battle and their five slots each. In a team battle the first three slots are the front
// column and the other two the back column, which decides who reaches whom, and whom an enemy picks on.
// Everything here is a plain function of its arguments.
#pragma once

#include "model/RoleValues.h"

#include <vector>

enum class Side { player, enemy };

constexpr Side opposite(Side side) {
    return side == Side::player ? Side::enemy : Side::player;
}

inline constexpr int sideSlots = 5;
inline constexpr int frontSlots = 3;
inline constexpr int noSlot = -1;

constexpr bool isFront(int slot) {
    return slot < frontSlots;
}

/// One entry of a turn's acting order.
struct AttackSpeed {
    int slot;
    Side side;
    int speed;

    bool operator==(const AttackSpeed&) const = default;
};

constexpr bool compare_AttackSpeed(const AttackSpeed& a, const AttackSpeed& b) {
    return a.speed > b.speed;
}

/// The fastest first. Entries of equal speed stay in the order given.
std::vector<AttackSpeed> inActingOrder(std::vector<AttackSpeed> entries);

/// 1 between two front columns, 2 between a front and a back one, and 3 between two back ones.
int getAttackDistance(int slot, int targetSlot);
/// What the damage is divided by: 1, 2 or 4.
int getAttackPowerByDistance(int distance);
int getAttackPowerByPos(int slot, int targetSlot);
/// The same for a role of this kind with a skill of this type, since some shots and spells carry further.
/// Without a target, the tens are the divisor against the front column and the units that against the back.
int getAttackAreaPower(int kind, int skillType, int slot, int targetSlot);

/// A fighter as an enemy sizes it up. An empty slot has no HP.
struct Quarry {
    int hp = 0;
    IntsBy<Stat> stats; ///< without buffs and equipment
};

/// The slot that an enemy with this tactic attacks; noSlot only if nobody stands. The tactics 1 to 8 go for
/// a high or a low stat, and any other for the lowest HP.
int getTargetByTactics(int tactic, const std::array<Quarry, sideSlots>& fighters);
