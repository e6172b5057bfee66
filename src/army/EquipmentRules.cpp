/*
 * Sorts the army's items by whether one role can wear them in one slot, writes a changed slot back
 * to the role's records, and judges and words the levelling up of an item. Items, master rows and
 * records are looked up afresh in the global lists on each call. The list for a slot walks the
 * items once and gives each row a state. The level-up part is first filled from two strings of the
 * server and then compared with an item's experience and the ore in stock.
 */
#include "army/EquipmentRules.h"

#include "core/Format.h"
#include "core/Slots.h"
#include "core/ZvEnv.h"
#include "model/Lists.h"
#include "model/RecordText.h"
#include "model/RoleTable.h"

using UseState = ZvEquIndex::UseState;

namespace {

// The order of the tests decides. The chosen item counts as worn by this role whatever its record
// says, and an item on another role is reported as such before the skill kind is looked at. An
// item whose record names this very role without being the chosen one goes on to the skill test,
// so it can come out as free.
UseState useStateOf(const OwnedItem& item, const EquipmentSlot& slot, int chosenEaid) {
    if (item.data[EquKey::id] == chosenEaid)
        return UseState::wornByThisRole;
    if (const int wearer = item.data[EquKey::roleId]; wearer >= 1 && wearer != slot.m_nRoleID)
        return UseState::wornByAnother;
    return canListAdmits(item.master.getCanList(), slot.m_nRoleSkillKind) ? UseState::free
                                                                          : UseState::notAllowed;
}

/// Lists the amounts above 0, four to a line. `describe` takes the position and the amount.
std::string listAmounts(std::span<const int> amounts, auto describe) {
    constexpr int perLine = 4;
    std::string text;
    for (int i = 0, listed = 0; i < std::ssize(amounts); ++i) {
        if (amounts[i] <= 0)
            continue;
        // The separator depends on how many entries are listed already, not on the position, so
        // skipped amounts leave no gap. With six amounts above 0, the fifth entry has 4 before it
        // and gets "^"; the second, third, fourth and sixth get ",".
        if (listed > 0)
            text += listed % perLine == 0 ? '^' : ',';
        text += describe(i, amounts[i]);
        ++listed;
    }
    return text;
}

} // namespace

Text nameOf(EquType type) {
    switch (type) {
    case EquType::weapon: return Text::slotWeapon;
    case EquType::shoes: return Text::slotShoes;
    case EquType::legs: return Text::slotLegs;
    case EquType::helmet: return Text::slotHelmet;
    case EquType::armour: return Text::slotArmour;
    case EquType::shield: return Text::slotShield;
    case EquType::accessory1: return Text::slotAccessory1;
    case EquType::accessory2: return Text::slotAccessory2;
    case EquType::accessory3: return Text::slotAccessory3;
    case EquType::accessory4: return Text::slotAccessory4;
    case EquType::accessory5: return Text::slotAccessory5;
    case EquType::accessory6: return Text::slotAccessory6;
    }
    // Reached by a number that has no enumerator, such as the 0 of a value-initialised EquType.
    return Text::showAll;
}

std::optional<OwnedItem> OwnedItem::find(int eaid) {
    int masterIndex = -1;
    // Has to come before the master row is fetched, since it also sets masterIndex.
    ZvEquData* data = recordAt(G_aEquData, ZvFunc::getEqu2Index(eaid, masterIndex));
    if (const ZvEquDataM* master = recordAt(G_aEquDataM, masterIndex); data && master)
        return OwnedItem{*data, *master};
    return std::nullopt;
}

std::string OwnedItem::levelText() const {
    return ZvFunc::format(Text::level, data[EquKey::level]);
}

std::string OwnedItem::wearerName() const {
    // The two reserved role ids take their names from stored strings, not from a role row. For the
    // others the old id picks the row, and below 1 the name is empty.
    if (data[EquKey::roleId] == leaderRoleId)
        return shZvEvn.getStringForKey(EnvKey::armyName);
    if (data[EquKey::roleId] == keeperRoleId)
        return shZvEvn.getStringForKey(EnvKey::homeName);
    const int row = data[EquKey::roleOldId];
    return row >= 1 ? ZvFunc::getRoleRow(row).name : "";
}

std::vector<ZvEquIndex> listItemsFor(const EquipmentSlot& slot, int chosenEaid, bool usableOnly) {
    std::vector<ZvEquIndex> rows;
    for (int index = 0; index < std::ssize(G_aEquData); ++index) {
        ZvEquData& data = G_aEquData[index];
        const ZvEquDataM* master = recordAt(G_aEquDataM, data.getEqIndex());
        // An item without a master row has no known type, so it is left out whatever usableOnly
        // says.
        if (!master || (*master)[EquMasterKey::type] != static_cast<int>(slot.m_nEquType))
            continue;
        const UseState state = useStateOf({data, *master}, slot, chosenEaid);
        // The chosen item passes even if the role's skill kind would bar it, because useStateOf()
        // settles its state before that test.
        if (!usableOnly || state == UseState::free || state == UseState::wornByThisRole)
            rows.push_back({data[EquKey::id], data[EquKey::masterId], index, data.getEqIndex(), state});
    }
    return rows;
}

void storeEquipment(int roleId, RoleKey slot, int eaid) {
    // The loops do not stop at the first match, because a role may have a record in more than one
    // list. A role found in none of them changes nothing.
    for (auto* list : {&G_aRoleData, &G_aRoleDataYobi, &G_aRoleDataDef})
        for (ZvRoleData& record : *list)
            if (record.roleId() == roleId)
                record[slot] = eaid;
}

void LevelUpNeeds::setLvupNeedOre(std::string_view list) {
    m_aLvupNeedOre = StringUtil::splitInts(list, itemSeparator);
    // Fills a short list up with 0 and cuts a long one, so that there is one entry for each kind.
    m_aLvupNeedOre.resize(oreKindCount);
}

void LevelUpNeeds::setLvupAbPlus(std::string_view list) {
    std::vector<int> values = StringUtil::splitInts(list, itemSeparator);
    // The copy below does not check the room in the target, so the values are brought to its size
    // first.
    values.resize(m_aLvupAbPlus.numbers.size());
    std::ranges::copy(values, m_aLvupAbPlus.numbers.begin());
}

// The stock is asked only for kinds that need more than 0. Before setLvupNeedOre() has run, the
// list is empty and nothing counts as lacking.
bool LevelUpNeeds::lacksOre() const {
    for (int kind = 0; kind < std::ssize(m_aLvupNeedOre); ++kind)
        if (m_aLvupNeedOre[kind] > 0 && ZvFunc::G_getOreNum(kind) < m_aLvupNeedOre[kind])
            return true;
    return false;
}

std::string LevelUpNeeds::message(const ZvEquData& item) const {
    // Experience is tested first, so with both short the format is the one for experience. Having
    // exactly the needed amount is enough. All three formats get the same arguments: the
    // experience, the ores and the bonuses.
    const Text format = item[EquKey::exp] < m_nLvupNeedExp ? Text::upgradeNeedsExperience
                        : lacksOre()                       ? Text::upgradeNeedsOre
                                                           : Text::upgradeOffer;
    const auto oreText = [](int kind, int need) {
        return ZvFunc::format(Text::upgradeOre, Text::oreFirst + kind, need);
    };
    const auto bonusText = [](int bonus, int value) {
        return ZvFunc::format(Text::upgradeBonusFirst + bonus, value);
    };
    return ZvFunc::format(format, m_nLvupNeedExp, listAmounts(m_aLvupNeedOre, oreText),
                          listAmounts(m_aLvupAbPlus.numbers, bonusText));
}
