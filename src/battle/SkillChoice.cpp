#include "battle/SkillChoice.h"

#include <algorithm>

namespace {

/// The last of these skills that can be paid for, or else the first.
int lastAffordable(std::span<const ZvSkill> skills, int mp) {
    int index = static_cast<int>(skills.size()) - 1;
    while (index > 0 && skills[index].m_nMpCost > mp)
        --index;
    return std::max(index, 0);
}

} // namespace

int getEnemyAttackSkillByListOrder(std::span<const ZvSkill> skills, int mp, SkillOrder& order,
                                   WhenUnusable whenUnusable) {
    if (order.m_nSkillOrderPos >= order.numbers.size())
        order.m_nSkillOrderPos = 0;
    while (order.m_nSkillOrderPos < order.numbers.size()) {
        const int number = order.numbers[order.m_nSkillOrderPos++];
        // Skills are listed by rising order number, so the weaker ones stand before this place.
        const auto place = std::ranges::lower_bound(skills, number, {}, &ZvSkill::m_nOrderNo);
        const int index = static_cast<int>(place - skills.begin());
        if (place != skills.end() && place->m_nOrderNo == number && place->m_nMpCost <= mp)
            return index;
        if (whenUnusable == WhenUnusable::useWeakerSkill)
            return lastAffordable(skills.first(index), mp);
    }
    return 0;
}

int getEnemyAttackSkillByCsvOrder(std::span<const ZvSkill> skills, int mp, int previousChoice) {
    const bool stepsDown = previousChoice > 0 && previousChoice < std::ssize(skills);
    return lastAffordable(stepsDown ? skills.first(previousChoice) : skills, mp);
}
