/*
 * Reads and writes an offer as eight items. Both lists must keep the same order, in which
 * inherited fields stand between the tool's own.
 */
#include "model/ZvTool.h"

#include "model/RecordText.h"

int ZvTool::readSaveDataFromString(std::string_view text) {
    return readItems(text, m_strId, m_strName, m_nOfferInt2, m_nToolPrice, m_strImage, m_strComment,
                     m_nSingleFlag, m_nOfferInt7);
}

std::string ZvTool::genSaveString() const {
    return joinItems(m_strId, m_strName, m_nOfferInt2, m_nToolPrice, m_strImage, m_strComment, m_nSingleFlag,
                     m_nOfferInt7);
}
