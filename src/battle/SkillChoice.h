// How an enemy picks its skill for a turn. Both ways return an index into its skills, and fall back on the
// first skill, whether or not the enemy can pay for it.
#pragma once

#include "model/ZvSkill.h"

#include <span>

/// The order numbers of the skills that an enemy means to use, turn after turn, round and round.
struct SkillOrder {
    std::vector<int> numbers;
    std::size_t m_nSkillOrderPos = 0;
};

/// What an enemy does when it lacks the skill that is next in its order, or the MP for it.
enum class WhenUnusable {
    tryNextInOrder, ///< another army's role
    useWeakerSkill, ///< a boss in a duel
};

/// Moves the order on.
int getEnemyAttackSkillByListOrder(std::span<const ZvSkill> skills, int mp, SkillOrder& order,
                                   WhenUnusable whenUnusable);
/// Opens with the strongest skill that the enemy can pay for, steps down a skill a turn, and starts again.
int getEnemyAttackSkillByCsvOrder(std::span<const ZvSkill> skills, int mp, int previousChoice);
