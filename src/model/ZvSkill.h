// One row of the skill table, and the three ways in which the screens pick a role's rows from it.
#pragma once

#include <string>
#include <vector>

/// The values of m_nSkillType. Every type deals damage, and an unknown one is a plain blow.
namespace SkillType {
inline constexpr int close = 1; ///< the striker of a duel walks up to its foe
inline constexpr int far = 2;
inline constexpr int ce = 3;
inline constexpr int lowerDefence = 4;
inline constexpr int lowerAttack = 5;
inline constexpr int merciful = 6; ///< never kills
inline constexpr int raiseDefence = 101;
inline constexpr int raiseAttack = 102;
inline constexpr int cure = 103;
inline constexpr int reset = 201; ///< ends everybody's buffs

/// The types from these on act on the striker, and on both sides.
inline constexpr int firstOnSelf = 100;
inline constexpr int firstOnBoth = 200;
} // namespace SkillType

struct ZvSkill {
    int m_nOrderNo = 0; ///< position among all rows of its skill kind, from 1; set in an enemy's list only
    int m_nMinLevel = 0;
    int m_nMaxLevel = 0;
    int m_nPower = 0;
    int m_nSpeedPlus = 0;
    int m_nHitRate = 0; ///< per cent
    int m_nColumn8 = 0;
    int m_nMpCost = 0;
    int m_nCritRate = 0; ///< per cent
    int m_nSkillType = 0;
    int m_nEffectNo = 0; ///< the kind of ZvEffect shown
    int m_nElement = 0;  ///< 1 to 6
    std::string m_strName;
    std::string m_strComment;

    const std::string& getName() const { return m_strName; }
    void setName(std::string name) { m_strName = std::move(name); }
    const std::string& getComment() const { return m_strComment; }
    void setComment(std::string comment) { m_strComment = std::move(comment); }

    bool isKnownAt(int level) const { return level >= m_nMinLevel && level <= m_nMaxLevel; }

    /// Every row of a skill kind, in table order.
    static std::vector<ZvSkill> ofKind(int skillKind);
    /// Those that a role of this level has.
    static std::vector<ZvSkill> ofPlayer(int skillKind, int level);
    /// The same, numbered, and without the types that an enemy never uses.
    static std::vector<ZvSkill> ofEnemy(int skillKind, int level);
};
