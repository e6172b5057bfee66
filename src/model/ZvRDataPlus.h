// What one unit has gained in the running battle. The battle report carries it to the server, which applies
// it to the army. No global state.
#pragma once

#include "model/RoleValues.h"

struct ZvRDataPlus {
    int m_nIDInDB = 0; ///< the role's identifier; 0 for a unit made from the role table
    int m_nLevelPlus = 0;
    int m_nExpPlus = 0;
    int m_nMingShengPlus = 0; ///< fame
    int m_nWinPlus = 0;
    int m_nFailPlus = 0;
    AbilityPoints m_nAbilityPlus;
    IntsBy<Waza> m_nWazaPlus;
    IntsBy<Practice> m_nSingleExpPlus; ///< starts again from 0 when the ability rises
    std::array<int, skillSlotCount> m_nSkillCountPlus{};

    bool operator==(const ZvRDataPlus&) const = default;

    void init() { *this = {}; }
    void setIDInDB(int id) { m_nIDInDB = id; }

    /// The 53 numbers in the order above and then "e", joined by "_"; empty if nothing was gained.
    std::string genSaveString() const;
    /// Reads such a text; nothing if it is not one. The empty text is a record of no gains.
    static std::optional<ZvRDataPlus> fromString(std::string_view text);
};
