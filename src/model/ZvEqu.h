// A piece of equipment on offer in the equipment shop. Only getAblityPlusString() needs global state.
#pragma once

#include "model/Offer.h"
#include "model/ZvEquData.h"

enum class OfferKey {
    masterId, ///< "eqid"
    type,
    price, ///< by name it is spelt "pirce"
    level,
    attack,
    defence,
    farAttack,
    farDefence,
    ceAttack,
    ceDefence,
    speed,
    luck,
    hp,
    mp,
    count
};
std::span<const std::string_view> keyNames(OfferKey);

struct ZvEqu : Offer, NamedInts<OfferKey> {
    std::string m_strCanList; ///< see canListAdmits()

    /// Reads the 14 numbers, then name, picture, comment and can-list, joined by "_". Returns 0, or -1 with
    /// nothing changed if there are fewer items.
    int readSaveDataFromString(std::string_view text);
    std::string genSaveString() const;

    const std::string& getCanList() const { return m_strCanList; }
    int bonus(Bonus which) const;
    /// The bonuses above 0 in words, joined by ",".
    std::string getAblityPlusString() const;
    /// The item that buying the offer gives, still without its own identifier and its master index.
    ZvEquData toOwnedItem() const;
};
