// An ore on offer in the ore shop. Its name and its picture follow from its kind.
#pragma once

#include <string>

struct ZvOre {
    int m_nOreId = 0; ///< the kind of ore, 0 to 4
    int m_nCount = 0;
    int m_nOrePrice = 0; ///< of one

    void setIdPrice(int id, int count, int price) { *this = {id, count, price}; }

    std::string getName() const;
    /// A frame of the ore sheet.
    std::string getImage() const;
    std::string getIdString() const { return std::to_string(m_nOreId); }
};
