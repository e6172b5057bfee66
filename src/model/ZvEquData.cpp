/*
 * Keeps the numbers of owned equipment and of its master rows, and converts both to and from text.
 * Reading and writing an owned item share itemCount, so they always agree on which numbers travel.
 */
#include "model/ZvEquData.h"

#include "model/RecordText.h"

namespace {

/// All but the master index travel as text.
constexpr auto itemCount = static_cast<std::size_t>(EquKey::masterIndex);

} // namespace

std::span<const std::string_view> keyNames(EquKey) {
    static constexpr std::string_view names[] = {
        "eaid", "eqid", "lv",  "roleid", "roleidb", "roleoldid", "roleoldidb", "exp", "a",      "d",
        "fara", "fard", "cea", "ced",    "speed",   "luck",      "hp",         "mp",  "eqindex"};
    static_assert(std::size(names) == allOf<EquKey>.size());
    return names;
}

int ZvEquData::readDataFromString(std::string_view text) {
    // The master index is the last key, so cutting the span before it leaves that number as it
    // was.
    return readItems(text, std::span(numbers).first(itemCount));
}

std::string ZvEquData::genSaveString() const {
    return joinItems(std::span(numbers).first(itemCount));
}

// The bonuses replace the old ones and are not added to them. A shorter list leaves the remaining
// bonuses alone, and surplus values are ignored.
int ZvEquData::lvUp(std::span<const int> bonuses) {
    for (std::size_t i = 0; i < std::min(bonuses.size(), allOf<Bonus>.size()); ++i)
        (*this)[keyOf(allOf<Bonus>[i])] = bonuses[i];
    return addTo((*this)[EquKey::level], 1);
}

// The old wearer is noted before it is overwritten. Setting the same id twice makes both equal.
void ZvEquData::changeRoleID(int id) {
    (*this)[EquKey::previousRoleId] = (*this)[EquKey::roleId];
    setRoleID(id);
}

void ZvEquData::changeRoleOldID(int id) {
    (*this)[EquKey::previousRoleOldId] = (*this)[EquKey::roleOldId];
    setRoleOldID(id);
}

std::span<const std::string_view> keyNames(EquMasterKey) {
    static constexpr std::string_view names[] = {"eqid", "kindid", "type"};
    return names;
}

// Compares whole pieces, so "1-12" admits 1 and 12 but not 2.
bool canListAdmits(std::string_view canList, int skillKind) {
    const auto kinds = StringUtil::split(canList, '-');
    return canList == anyoneMayWear || std::ranges::count(kinds, std::to_string(skillKind)) > 0;
}

int ZvEquDataM::readDataFromString(std::string_view text) {
    return readItems(text, numbers, m_strName, m_strPicture, m_strCanList);
}

std::string ZvEquDataM::genSaveString() const {
    return joinItems(numbers, m_strName, m_strPicture, m_strCanList);
}
