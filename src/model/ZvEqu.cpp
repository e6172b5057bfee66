/*
 * Reads and writes an offer as text, with the same order of items in both directions, and turns it
 * into an owned item by copying its numbers key by key.
 */
#include "model/ZvEqu.h"

#include "core/Format.h"
#include "model/RecordText.h"

std::span<const std::string_view> keyNames(OfferKey) {
    static constexpr std::string_view names[] = {"eqid", "type", "pirce", "lv",    "a",    "d",  "fara",
                                                 "fard", "cea",  "ced",   "speed", "luck", "hp", "mp"};
    // This checks only the number of names; their order must follow OfferKey by hand.
    static_assert(std::size(names) == allOf<OfferKey>.size());
    return names;
}

int ZvEqu::readSaveDataFromString(std::string_view text) {
    return readItems(text, numbers, m_strName, m_strImage, m_strComment, m_strCanList);
}

std::string ZvEqu::genSaveString() const {
    return joinItems(numbers, m_strName, m_strImage, m_strComment, m_strCanList);
}

int ZvEqu::bonus(Bonus which) const {
    // Works only while Bonus and the keys from `attack` on share one order: a Bonus of value 2
    // reads index 4 + 2, farAttack.
    return getValueByIndex(static_cast<int>(OfferKey::attack) + static_cast<int>(which));
}

std::string ZvEqu::getAblityPlusString() const {
    std::vector<std::string> pieces;
    for (const Bonus each : allOf<Bonus>) {
        if (bonus(each) > 0)
            pieces.push_back(ZvFunc::format(Text::bonusFirst + static_cast<int>(each), bonus(each)));
    }
    return StringUtil::join(pieces, ',');
}

ZvEquData ZvEqu::toOwnedItem() const {
    ZvEquData item;
    item[EquKey::masterId] = (*this)[OfferKey::masterId];
    item[EquKey::level] = (*this)[OfferKey::level];
    for (const Bonus each : allOf<Bonus>)
        item[keyOf(each)] = bonus(each);
    return item;
}
