// What the equipment screens work out without a screen: which items a role may pick for a slot, and what
// levelling one up takes and brings. Items are always found by their number, because a sync may replace the
// army's lists at any time.
#pragma once

#include "core/Text.h"
#include "model/ZvEquData.h"

#include <vector>

/// The kinds of equipment, numbered as in their master rows.
enum class EquType {
    weapon = 1,
    shoes = 2,
    legs = 3,
    helmet = 7,
    armour = 8,
    shield = 9,
    accessory1 = 11,
    accessory2,
    accessory3,
    accessory4,
    accessory5,
    accessory6,
};

Text nameOf(EquType type);

/// An item of the army with its master row. It is good until the lists next change.
struct OwnedItem {
    ZvEquData& data;
    const ZvEquDataM& master;

    static std::optional<OwnedItem> find(int eaid);
    std::string levelText() const;
    std::string wearerName() const;
};

/// One slot of one role.
struct EquipmentSlot {
    int m_nRoleID = 0;
    int m_nRoleOldID = 0;
    int m_nRoleSkillKind = 0;
    EquType m_nEquType{};
    int m_nOldEaid = 0; ///< the item in it; 0 for none
};

/// The army's items of the slot's kind, in the order in which it owns them. With `usableOnly`, those that the
/// role cannot pick are left out, but never the chosen one.
std::vector<ZvEquIndex> listItemsFor(const EquipmentSlot& slot, int chosenEaid, bool usableOnly);

/// Writes a change of equipment into the role's record, in whichever lists hold it by now.
void storeEquipment(int roleId, RoleKey slot, int eaid);

/// What an item's next level takes and brings, as the server tells it.
struct LevelUpNeeds {
    int m_nLvupNeedExp = 0;          ///< 0 until the server has told
    std::vector<int> m_aLvupNeedOre; ///< by kind
    IntsBy<Bonus> m_aLvupAbPlus;     ///< all that the item has afterwards

    // The two lists are numbers joined by "_". Those that are missing are 0.
    void setLvupNeedOre(std::string_view list);
    void setLvupAbPlus(std::string_view list);

    bool lacksOre() const;
    bool areMetBy(const ZvEquData& item) const { return item[EquKey::exp] >= m_nLvupNeedExp && !lacksOre(); }
    /// The offer to level the item up, or what is missing for that. "^" breaks a line.
    std::string message(const ZvEquData& item) const;
};
