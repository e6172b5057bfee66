/*
 * Converts a role to and from text that leaves out its name. Loading reads the values first,
 * because the name is then chosen by the identifier among them.
 */
#include "model/ZvRoleData.h"

#include "core/ZvEnv.h"
#include "model/RecordText.h"
#include "model/RoleTable.h"

int ZvRoleData::readSaveDataFromString200(std::string_view text) {
    if (readWithoutName(text) != 0)
        return -1;
    switch (roleId()) {
    case leaderRoleId: m_strName = shZvEvn.getStringForKey(EnvKey::armyName); break;
    case keeperRoleId: m_strName = shZvEvn.getStringForKey(EnvKey::homeName); break;
    // Other roles are named by their row of the role table, not by their identifier.
    default: m_strName = ZvFunc::getRoleRow(oldId()).name;
    }
    return 0;
}

int ZvRoleData::readWithoutName(std::string_view text) {
    return readItems(text, numbers, m_strRegDate, m_strSkillList);
}

std::string ZvRoleData::toRoleSaveString() const {
    return joinItems(numbers, m_strRegDate, m_strSkillList);
}
