// A tool on offer in the kami shop or the tool shop. No global state.
#pragma once

#include "model/Offer.h"

#include <string_view>

struct ZvTool : Offer {
    std::string m_strId; ///< sent in the purchase request
    int m_nOfferInt2 = 0;
    int m_nToolPrice = 0;
    int m_nSingleFlag = 0; ///< 1: only one may be bought at a time
    int m_nOfferInt7 = 0;

    /// Reads identifier, name, m_nOfferInt2, price, picture, comment, single flag and m_nOfferInt7, joined by
    /// "_". Returns 0, or -1 with nothing changed if there are fewer items.
    int readSaveDataFromString(std::string_view text);
    std::string genSaveString() const;

    const std::string& getId() const { return m_strId; }
};
