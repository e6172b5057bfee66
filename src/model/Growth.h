// How a role grows: the experience curve, a level-up, practice, and the level of a skill. These are plain
// functions without global state, so the units and the server apply the very same rules.
#pragma once

#include "model/RoleValues.h"

#include <functional>

namespace Growth {

inline constexpr int maxAbility = 9999;
inline constexpr int maxWazaLevel = 9;
/// Each talent of a computer enemy.
inline constexpr int enemyTalent = 6;

/// Gives a number of 0 or more.
using Random = std::function<int()>;

/// The total experience at which a role of this kind has a level. Levels above the cap count as the cap.
int levelExp(int level, int kind, int vipFlag);
bool isFullLevel(const RoleValues& role);
/// True if the role is below its cap and has the experience for its next level.
bool hasEarnedLevel(const RoleValues& role);
/// The lowest VIP flag whose cap allows a level.
int vipFlagFor(int level);

struct LevelUp {
    AbilityPoints gains;
    std::optional<Waza> waza; ///< the special ability that rose
};

/// Adds one level, and the abilities that come with it; nothing if the role is at the cap of `vipFlag`.
/// `gainsPerLevel` are those of the role table's row oldId(). Without `random`, no special ability rises.
std::optional<LevelUp> levelUp(RoleValues& role, int vipFlag, const AbilityPoints& gainsPerLevel,
                               const Random& random);

/// Raises a base ability, at most to maxAbility. Returns the points really added.
int raiseAbility(RoleValues& role, Ability ability, int points);
/// The practice count at which an ability rises by a point.
int practiceNeed(const RoleValues& role, Practice practice, int capTier);

/// Give a role the kind, and with it the skills and the picture that are numbered like the kind. A few rows
/// of the role table have their own.
void becomeSage(RoleValues& role);
void becomeHero(RoleValues& role);

/// 1 to 9, by how often the skill has been used.
int skillLevel(int useCount);
/// Per cent of damage added at that level.
int skillDamagePlus(int useCount);

} // namespace Growth
