// One role of an army as the server sends it: its values, three texts, and the HP and MP that the client
// keeps between battles. Units are filled from a record and write their progress back into it. Roles are
// never saved on the device; every army sync replaces them.
#pragma once

#include "model/RoleValues.h"

class ZvRoleData : public RoleValues {
public:
    /// HP and MP that no unit has worked out yet: a unit made from such a record starts full.
    static constexpr int unset = -1;

    int m_nCurHp = unset;
    int m_nMaxHp = unset;
    int m_nCurMp = unset;
    int m_nMaxMp = unset;

    void init() { *this = {}; }

    /// Reads the 94 values, the registration date and the skill list, joined by "_", and names the role from
    /// the saved table or the role table. Returns 0, or -1 with nothing changed if there are too few items.
    int readSaveDataFromString200(std::string_view text);
    /// The same without the naming, and so without global state.
    int readWithoutName(std::string_view text);
    /// The text that those two read.
    std::string toRoleSaveString() const;

    /// Returns the new experience.
    int plusExp(int amount) { return addTo((*this)[RoleKey::exp], amount); }

    const std::string& getName() const { return m_strName; }
    void setName(std::string name) { m_strName = std::move(name); }
    const std::string& getRegDate() const { return m_strRegDate; }
    void setRegDate(std::string date) { m_strRegDate = std::move(date); }
    /// The skill set-up: up to eight skill numbers joined by "-".
    const std::string& getSkillList() const { return m_strSkillList; }
    void setSkillList(std::string list) { m_strSkillList = std::move(list); }

    /// Called after a record has changed. The server holds the roles, so there is nothing to save.
    void saveRoleData() const {}

private:
    std::string m_strName;
    std::string m_strRegDate;
    std::string m_strSkillList;
};
