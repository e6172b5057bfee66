/*
 * Fills the shared lists from record texts and searches them from the front, giving an index or
 * -1. Records refer to each other by index, so the loaders rebuild those links: recoveryRoleData()
 * sets the fight slots while it appends roles, and readEquD() looks up each item's master row, for
 * which readEquM() must have run. Later look-ups such as getFighter() and getEqu2Index() follow
 * the stored indices without searching for the target again.
 */
#include "model/Lists.h"

#include "core/Setup.h"
#include "core/Slots.h"
#include "core/ZvEnv.h"
#include "model/Growth.h"
#include "model/RecordText.h"

std::vector<ZvRoleData> G_aRoleData;
std::vector<ZvRoleData> G_aRoleDataYobi;
std::vector<ZvRoleData> G_aRoleDataDef;
std::vector<ZvEquData> G_aEquData;
std::vector<ZvEquDataM> G_aEquDataM;
std::vector<ZvBossData> G_aBossData;

namespace {

const ResetHook emptyLists{[] {
    G_aRoleData.clear();
    G_aRoleDataYobi.clear();
    G_aRoleDataDef.clear();
    G_aEquData.clear();
    G_aEquDataM.clear();
    G_aBossData.clear();
}};

constexpr std::size_t shortestEquipmentList = 5;

template <class Record, class Key>
int indexOf(const std::vector<Record>& list, Key key, int value) {
    // With duplicates, the record nearest the front wins.
    const auto found = std::ranges::find(list, value, [&](const Record& record) { return record[key]; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string joinArmy(std::string (RoleValues::*textOf)() const) {
    std::vector<std::string> texts;
    for (const ZvRoleData& role : G_aRoleData)
        texts.push_back((role.*textOf)());
    return StringUtil::join(texts, recordSeparator);
}

int changeKind(int position, void (*become)(RoleValues&)) {
    // The test comes before the subtraction, which would overflow for the smallest int.
    ZvRoleData* role = position > 0 ? recordAt(G_aRoleData, position - 1) : nullptr;
    if (!role)
        return 0;
    become(*role);
    role->saveRoleData();
    return 1;
}

/// Replaces the list by the records that parse.
template <class Record>
bool readEquipmentList(std::string_view text, std::vector<Record>& list) {
    // A text this short keeps the old list. A longer one empties it first, so if no record parses,
    // the list ends up empty and the result is still true.
    if (text.size() < shortestEquipmentList)
        return false;
    list.clear();
    for (const std::string& piece : StringUtil::split(text, recordSeparator)) {
        if (Record record; record.readDataFromString(piece) == 0)
            list.push_back(std::move(record));
    }
    return true;
}

} // namespace

namespace ZvFunc {

int recoveryRoleData(std::string_view text) {
    G_aRoleData.clear();
    // The slots hold indices into the list just cleared, so they must be emptied with it.
    G_initFighterID();
    for (const std::string& piece : StringUtil::split(text, recordSeparator)) {
        ZvRoleData role;
        if (role.readSaveDataFromString200(piece) != 0)
            break;
        // fightFlag holds the mode plus 1, and fightNo counts from 1: in mode 0, a role with flag
        // 1 and number 3 goes to slot 2. The list's size is the index that this role is about to
        // get, so this must precede push_back().
        if (role[RoleKey::fightFlag] == G_nFmMode + 1 && role[RoleKey::fightNo] > 0)
            G_setFighterID(role[RoleKey::fightNo] - 1, static_cast<int>(G_aRoleData.size()));
        G_aRoleData.push_back(std::move(role));
    }
    return 1;
}

std::string getRoleDataTxt(int index) {
    const ZvRoleData* role = recordAt(G_aRoleData, index);
    return role ? role->genSaveString() : "";
}

std::string getAllRoleDataTxt() {
    return joinArmy(&RoleValues::genSaveString);
}

std::string getAllAblitySumString() {
    return joinArmy(&RoleValues::getAblitySumString);
}

ZvRoleData* getFighter(int slot) {
    return recordAt(G_aRoleData, G_getFighterID(slot));
}

int G_getRoleIDFromFighterID(int slot) {
    const ZvRoleData* role = getFighter(slot);
    return role ? role->roleId() : -1;
}

int getLiveFightRole() {
    for (int slot = 0; slot < fightSlotCount; ++slot) {
        if (const ZvRoleData* role = getFighter(slot); role && role->roleId() > 0 && role->m_nCurHp != 0)
            return slot;
    }
    return -1;
}

int getEmptyPosInFightTeam() {
    for (int slot = 0; slot < fightSlotCount; ++slot) {
        // Only the stored index counts here: a slot whose index is past the end of the list is not
        // empty, although getFighter() gives null for it.
        if (G_getFighterID(slot) < 0)
            return slot;
    }
    return -1;
}

int getGAIndex(int roleId) {
    return roleId == 0 ? -1 : indexOf(G_aRoleData, RoleKey::id, roleId);
}

int getNewID(int oldId) {
    const int index = oldId == 0 ? -1 : indexOf(G_aRoleData, RoleKey::oldId, oldId);
    // Only the first playerCount entries count: with a count of 3, a match at index 2 gives 3, and
    // one at index 3 gives 0.
    return index >= 0 && index < shZvEvn.getIntegerForKey(EnvKey::playerCount) ? index + 1 : 0;
}

int editRoleKindTo8(int position) {
    return changeKind(position, Growth::becomeSage);
}

int editRoleKindTo9(int position) {
    return changeKind(position, Growth::becomeHero);
}

void addExpByTool(int index, int amount, bool save) {
    ZvRoleData* role = recordAt(G_aRoleData, index);
    if (!role)
        return;
    role->plusExp(amount);
    if (save)
        role->saveRoleData();
    // The total takes the whole amount, whatever plusExp() made of it, but nothing if the index
    // has no role.
    G_lnTotalExp = saturatingAdd(G_lnTotalExp, amount);
}

int readEquM(std::string_view text) {
    if (!readEquipmentList(text, G_aEquDataM))
        return -1;
    setGInt(Slot::equMasterLoaded, 1);
    return 0;
}

int readEquD(std::string_view text) {
    if (!readEquipmentList(text, G_aEquData))
        return -1;
    for (ZvEquData& item : G_aEquData)
        item.setEqIndex(getEquMIndex(item[EquKey::masterId]));
    // Items whose master row was not found carry -1. Dropping them lets the others use
    // getEqIndex() as an index into G_aEquDataM.
    std::erase_if(G_aEquData, [](const ZvEquData& item) { return item.getEqIndex() < 0; });
    return 0;
}

int getEquIndex(int eaid) {
    return eaid <= 0 ? -1 : indexOf(G_aEquData, EquKey::id, eaid);
}

int getEquMIndex(int eqid) {
    return eqid <= 0 ? -1 : indexOf(G_aEquDataM, EquMasterKey::id, eqid);
}

int getEqu2Index(int eaid, int& masterIndex) {
    const int index = getEquIndex(eaid);
    masterIndex = index < 0 ? -1 : G_aEquData[index].getEqIndex();
    return index;
}

void clearEquFromRole(int roleId) {
    for (ZvEquData& item : G_aEquData) {
        // Taking an item off sets its role to 0, so a roleId of 0 must not match here.
        if (roleId > 0 && item[EquKey::roleId] == roleId) {
            item.changeRoleID(0);
            item.changeRoleOldID(0);
        }
    }
}

int getEquGrade(int level) {
    constexpr int levelsPerGrade = 20;
    constexpr int topGrade = 5;
    // Levels 1 to 20 give grade 1, and 21 gives (21 - 1) / 20 + 1 = 2. Levels below 1 count as 1,
    // and from 81 on the grade stays 5.
    return std::min((std::max(level, 1) - 1) / levelsPerGrade + 1, topGrade);
}

std::string getEquPropertyNameByNo(int type) {
    const auto key = equipmentKeyOfType(type);
    return key ? std::string(keyNames(*key)[static_cast<std::size_t>(*key)]) : "";
}

} // namespace ZvFunc
