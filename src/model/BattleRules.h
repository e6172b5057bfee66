// The rules that more than one screen applies, and the server with them. All are plain functions of their
// arguments, and safe for any numbers.
#pragma once

#include "model/ZvRoleData.h"

namespace Advantage {
inline constexpr int none = 0;
inline constexpr int strong = 1;
inline constexpr int weak = 2;
} // namespace Advantage

namespace ZvFunc {

/// The damage of a blow, before the battle's own spread and factors. The closeness values are adjusted ones.
int Fu_getDamage(int attack, int defence, int power, int attackerLevel, int defenderLevel,
                 int attackerCloseness, int defenderCloseness);
/// The share of the army's closeness to an element that a role can draw on.
int Fu_adjustFriendship(int closeness, int element, int kind, int level, int oldId);
/// By the row of the role table: 1 for a leader, 2 for a keeper, 0 for anyone else.
int Fu_isMainRole(int oldId);
/// How a skill's element fares against a role's kind: one of Advantage.
int Fu_getKeDi(int kind, int element);
/// The level cap: 99, 150 or 199.
int Fu_getMaxLv(int vipFlag);
/// Per cent added to the chance of a hit.
int getSuccessPlus(int attackerLuck, int defenderLuck);
/// Per cent added to the chance of a critical hit. An attacker whose stats were capped pays for it here.
int getBaojiPlus(int attackerLuck, int defenderLuck, int capTier, int defenderCapTier, int clipCount);
/// The category, 1 to 4, of a role's kind.
int getRoleKind(int kind);

/// What a role counts for in trophies, and in the price of a teleport or a revenge.
int getHeadNum(int level);
int getTotalHeadNum(std::span<const ZvRoleData> roles);
/// 0 for no roles.
int getMaxLvInTeam(std::span<const ZvRoleData> roles);

} // namespace ZvFunc
