// The records of equipment: an item that the army owns, the master row that says what kind of item it is,
// and a row of the equipment chooser. The lists of them are in model/Lists.h. No global state.
#pragma once

#include "model/RoleValues.h"

/// The ten bonuses of an item or an offer, in the order of their text forms.
enum class Bonus { attack, defence, farAttack, farDefence, ceAttack, ceDefence, speed, luck, hp, mp, count };

constexpr Stat statOf(Bonus bonus) {
    return bonus == Bonus::mp ? Stat::mp : static_cast<Stat>(static_cast<int>(bonus) + 1);
}

enum class EquKey {
    id,       ///< "eaid": the item's own identifier on the server
    masterId, ///< "eqid"
    level,
    roleId, ///< of the role that wears it, 0 for none
    previousRoleId,
    roleOldId, ///< that role's row of the role table
    previousRoleOldId,
    exp,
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
    masterIndex, ///< "eqindex": position in G_aEquDataM, -1 while unset; not in the text form
    count
};
std::span<const std::string_view> keyNames(EquKey);

constexpr EquKey keyOf(Bonus bonus) {
    return static_cast<EquKey>(static_cast<int>(EquKey::attack) + static_cast<int>(bonus));
}

class ZvEquData : public NamedInts<EquKey> {
public:
    ZvEquData() { setEqIndex(-1); }
    void init() { *this = {}; }

    /// Reads 18 numbers joined by "_". Returns 0, or -1 with nothing changed if there are fewer.
    int readDataFromString(std::string_view text);
    std::string genSaveString() const;

    int bonus(Bonus which) const { return (*this)[keyOf(which)]; }
    int plusExp(int amount) { return addTo((*this)[EquKey::exp], amount); }
    /// Replaces the bonuses, in the order of Bonus, and adds a level. Returns the new level.
    int lvUp(std::span<const int> bonuses);

    /// These two remember the wearer before.
    void changeRoleID(int id);
    void changeRoleOldID(int id);
    void setRoleID(int id) { (*this)[EquKey::roleId] = id; }
    void setRoleOldID(int id) { (*this)[EquKey::roleOldId] = id; }

    int getEqIndex() const { return (*this)[EquKey::masterIndex]; }
    void setEqIndex(int index) { (*this)[EquKey::masterIndex] = index; }
};

enum class EquMasterKey {
    id, ///< "eqid"
    kindId,
    type, ///< which slot the item fits: see equipmentKeyOfType()
    count
};
std::span<const std::string_view> keyNames(EquMasterKey);

/// A can-list is "0" if anyone may wear the item, and otherwise the skill kinds that may, joined by "-".
bool canListAdmits(std::string_view canList, int skillKind);
inline constexpr const char* anyoneMayWear = "0";

class ZvEquDataM : public NamedInts<EquMasterKey> {
public:
    std::string m_strName;
    std::string m_strPicture; ///< a frame of the equipment sheet
    std::string m_strCanList;

    void init() { *this = {}; }

    /// Reads the three numbers and the three texts, joined by "_". Returns 0, or -1 with nothing changed.
    int readDataFromString(std::string_view text);
    std::string genSaveString() const;

    const std::string& getEqName() const { return m_strName; }
    const std::string& getEqPic() const { return m_strPicture; }
    const std::string& getCanList() const { return m_strCanList; }
};

struct ZvEquIndex {
    enum class UseState { free, wornByThisRole, wornByAnother, notAllowed };

    int m_nEaid = -1;
    int m_nEqid = -1;
    int m_nDataIndex = -1;   ///< in G_aEquData
    int m_nMasterIndex = -1; ///< in G_aEquDataM
    UseState m_nUseState = UseState::free;

    void init() { *this = {}; }
};
