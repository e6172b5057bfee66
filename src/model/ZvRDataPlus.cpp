/*
 * Writes a unit's gains as one line of text and reads such a line back. Both methods list the
 * fields in the same order, so a change to one list has to be made in the other.
 */
#include "model/ZvRDataPlus.h"

#include "engine/Log.h"
#include "model/RecordText.h"

namespace {

constexpr char endMark[] = "e";

} // namespace

std::string ZvRDataPlus::genSaveString() const {
    std::string text;
    // The reference record has the same identifier and zeros elsewhere, so an identifier alone
    // does not count as a gain.
    if (*this != ZvRDataPlus{.m_nIDInDB = m_nIDInDB}) {
        text = joinItems(m_nIDInDB, m_nLevelPlus, m_nExpPlus, m_nMingShengPlus, m_nWinPlus, m_nFailPlus,
                         m_nAbilityPlus.numbers, m_nWazaPlus.numbers, m_nSingleExpPlus.numbers,
                         m_nSkillCountPlus, std::string(endMark));
    }
    engine::logInfo(text);
    return text;
}

std::optional<ZvRDataPlus> ZvRDataPlus::fromString(std::string_view text) {
    ZvRDataPlus gains;
    if (text.empty())
        return gains;
    std::string last;
    readItems(text, gains.m_nIDInDB, gains.m_nLevelPlus, gains.m_nExpPlus, gains.m_nMingShengPlus,
              gains.m_nWinPlus, gains.m_nFailPlus, gains.m_nAbilityPlus.numbers, gains.m_nWazaPlus.numbers,
              gains.m_nSingleExpPlus.numbers, gains.m_nSkillCountPlus, last);
    // The result rests on the item after the numbers being exactly the end mark.
    return last == endMark ? std::optional(gains) : std::nullopt;
}
