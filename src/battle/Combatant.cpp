/*
 * Fills a slot's record from its unit and from lists joined by "-", and works out from it what a
 * turn needs: a skill, a speed, a divisor for the damage, or the next slot that still stands. The
 * unit must be set before initSkillArray(), and a skill chosen before skill(), attackSpeed() or
 * divisorAgainst() is called, as the initial -1 is no index.
 */
#include "battle/Combatant.h"

#include "core/Tables.h"

#include <cmath>

namespace {

/// For a unit that the skill table has nothing for.
ZvSkill plainBlow() {
    return {.m_nPower = 10,
            .m_nHitRate = 90,
            .m_nSkillType = SkillType::close,
            .m_strName = ZvFunc::getDataEnv(Text::skillTypeMelee)};
}

} // namespace

engine::Rect Combatant::box() const {
    const engine::Size size = unit->boundingBox().size;
    return {unit->getLeftBottomPos().truncated(), {std::trunc(size.width), std::trunc(size.height)}};
}

void Combatant::initSkillArray() {
    const auto skillsOf = side == Side::player ? ZvSkill::ofPlayer : ZvSkill::ofEnemy;
    m_aSkills = skillsOf(unit->skillKind(), unit->level());
    // Keeps the list from being empty, so that there is a skill to choose.
    if (m_aSkills.empty())
        m_aSkills.push_back(plainBlow());
    m_nSkillSel = -1;
}

void Combatant::initSkillListEnemy(std::string_view order) {
    m_aEnemySkillOrder = {StringUtil::splitInts(order, '-')};
}

void Combatant::initContractMoneyEnemy(std::string_view sums) {
    std::vector<int> numbers = StringUtil::splitInts(sums, '-');
    // Fits the list to the array before copying: missing sums become 0 and surplus ones are
    // dropped.
    numbers.resize(m_aContractMoney.size());
    std::ranges::copy(numbers, m_aContractMoney.begin());
}

// Without an order the choice starts from the last skill chosen, and whenUnusable has no effect.
int Combatant::getEnemyAttackSkill(WhenUnusable whenUnusable) {
    return m_aEnemySkillOrder.numbers.empty()
               ? getEnemyAttackSkillByCsvOrder(m_aSkills, unit->m_nCurMp, m_nSkillSel)
               : getEnemyAttackSkillByListOrder(m_aSkills, unit->m_nCurMp, m_aEnemySkillOrder, whenUnusable);
}

AttackSpeed Combatant::attackSpeed() const {
    return {slot, side, saturatingAdd(unit->getBattlePower(Stat::speed), skill().m_nSpeedPlus)};
}

int Combatant::divisorAgainst(const Combatant& target) const {
    return getAttackAreaPower(unit->kind(), skill().m_nSkillType, slot, target.slot);
}

Team::Team(Side side) {
    for (int slot = 0; slot < sideSlots; ++slot)
        at(slot) = {.side = side, .slot = slot};
}

int Team::getFirstLiveRole(int from) const {
    for (int slot = from; slot < sideSlots; ++slot)
        if (at(slot).isAlive())
            return slot;
    return noSlot;
}

// If slots 2 and 4 stand, 4 leads to 2. Nothing stands before 2, so 2 leads to the first, which is
// itself.
int Team::getPreLiveRole(int slot) const {
    while (--slot >= 0)
        if (at(slot).isAlive())
            return slot;
    return getFirstLiveRole();
}

std::vector<RoleV2*> Team::units() const {
    std::vector<RoleV2*> present;
    for (const Combatant& each : *this)
        if (each.unit)
            present.push_back(each.unit);
    return present;
}
