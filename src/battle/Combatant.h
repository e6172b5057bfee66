// One slot of one side of a battle: its unit, if it has one, and all that the battle keeps about that unit.
#pragma once

#include "battle/Formation.h"
#include "battle/PersuasionRules.h"
#include "battle/SkillChoice.h"
#include "model/PlayerV2.h"

struct Combatant {
    static constexpr int lastPage = -1;

    Side side = Side::player;
    int slot = noSlot;
    PlayerV2* unit = nullptr; ///< a child of the battle; null in an empty slot
    std::string openingLine;

    std::vector<ZvSkill> m_aSkills; ///< never empty once loaded
    int m_nSkillSel = -1;           ///< the index of the skill chosen last
    int m_nTarget = noSlot;         ///< in a team battle

    // A fighter's.
    int m_nSkillPage = lastPage; ///< of the skill buttons, from 1
    int m_nActionCount = 0;

    // An enemy's. All but the order matter in a duel only.
    SkillOrder m_aEnemySkillOrder;
    int m_nEnemyExp = 0;
    int m_nEnemyFame = 0;
    int m_nRecruitRate = 0; ///< a persuasionCode()
    ContractMoney m_aContractMoney{};

    bool isAlive() const { return unit && unit->m_nCurHp > 0; }
    Facing facing() const { return side == Side::player ? Facing::right : Facing::left; }
    /// The unit's rectangle in the battle, in whole points.
    engine::Rect box() const;

    /// Loads the skills that the unit has at its level, and forgets the choice.
    void initSkillArray();
    /// From order numbers joined by "-".
    void initSkillListEnemy(std::string_view order);
    /// From up to three sums joined by "-".
    void initContractMoneyEnemy(std::string_view sums);
    /// The index of an enemy's skill for this turn: by its order if it has one, which that moves on.
    int getEnemyAttackSkill(WhenUnusable whenUnusable);

    /// These need a chosen skill.
    const ZvSkill& skill() const { return m_aSkills[m_nSkillSel]; }
    AttackSpeed attackSpeed() const;
    /// What the distance in a team battle divides the damage by.
    int divisorAgainst(const Combatant& target) const;
};

/// The five slots of a side.
struct Team : std::array<Combatant, sideSlots> {
    explicit Team(Side side);

    /// The first slot from `from` on whose unit stands; noSlot if there is none.
    int getFirstLiveRole(int from = 0) const;
    /// The nearest such slot before this one, or else the first.
    int getPreLiveRole(int slot) const;
    bool isAllDead() const { return getFirstLiveRole() == noSlot; }
    /// The units that there are, in slot order.
    std::vector<RoleV2*> units() const;
};
