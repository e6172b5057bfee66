/*
 * Picks the skills of one kind from the skill table and narrows them by level. Both ofPlayer() and
 * ofEnemy() start from the full list of ofKind() and erase what does not fit, so the table order
 * is kept.
 */
#include "model/ZvSkill.h"

#include "core/Tables.h"

#include <algorithm>
#include <array>

namespace {

namespace Column {
// Positions count from 0 and follow the table's columns, so an entry put in the middle shifts
// those after it.
enum {
    skillKind,
    minLevel,
    maxLevel,
    name,
    power,
    speedPlus,
    hitRate,
    critRate,
    spare,
    mpCost,
    comment,
    type,
    effect,
    element
};
}

// Only ofEnemy() drops these types; ofPlayer() keeps them.
constexpr std::array playerOnlyTypes{SkillType::merciful, SkillType::cure, SkillType::reset};

ZvSkill readSkill(const CsvTable& table, int row) {
    const auto number = [&](int column) { return table.getInt(row, column); };
    return {
        .m_nMinLevel = number(Column::minLevel),
        .m_nMaxLevel = number(Column::maxLevel),
        .m_nPower = number(Column::power),
        .m_nSpeedPlus = number(Column::speedPlus),
        .m_nHitRate = number(Column::hitRate),
        .m_nColumn8 = number(Column::spare),
        .m_nMpCost = number(Column::mpCost),
        .m_nCritRate = number(Column::critRate),
        .m_nSkillType = number(Column::type),
        .m_nEffectNo = number(Column::effect),
        .m_nElement = number(Column::element),
        .m_strName = table.get(row, Column::name),
        .m_strComment = table.get(row, Column::comment),
    };
}

} // namespace

std::vector<ZvSkill> ZvSkill::ofKind(int skillKind) {
    const CsvTable& table = ZvFunc::getTable(Table::skills);
    std::vector<ZvSkill> skills;
    // Row 0 is passed over and never becomes a skill.
    for (int row = 1; row < table.rows(); ++row) {
        if (table.getInt(row, Column::skillKind) == skillKind)
            skills.push_back(readSkill(table, row));
    }
    return skills;
}

std::vector<ZvSkill> ZvSkill::ofPlayer(int skillKind, int level) {
    auto skills = ofKind(skillKind);
    // Both level bounds are inclusive: a skill with bounds 5 and 10 stays at levels 5 and 10 and
    // goes at 11.
    std::erase_if(skills, [&](const ZvSkill& skill) { return !skill.isKnownAt(level); });
    return skills;
}

std::vector<ZvSkill> ZvSkill::ofEnemy(int skillKind, int level) {
    auto skills = ofKind(skillKind);
    int orderNo = 0;
    // Numbering comes before erasing, so a number tells the place among all rows of the kind: if
    // the first of three is dropped, the others still carry 2 and 3.
    for (ZvSkill& skill : skills)
        skill.m_nOrderNo = ++orderNo;
    std::erase_if(skills, [&](const ZvSkill& skill) {
        return !skill.isKnownAt(level) || std::ranges::count(playerOnlyTypes, skill.m_nSkillType) > 0;
    });
    return skills;
}
