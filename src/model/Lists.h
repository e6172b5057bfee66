// The six lists of records that the screens share for the whole run, and the look-ups over them. The set-up
// and the teardown empty them. They hold plain values, so keep an index rather than a pointer across
// anything that may add to a list. Main thread only.
#pragma once

#include "model/ZvBossData.h"
#include "model/ZvEquData.h"
#include "model/ZvRoleData.h"

#include <vector>

extern std::vector<ZvRoleData> G_aRoleData;     ///< the army's roles; the fight slots index it
extern std::vector<ZvRoleData> G_aRoleDataYobi; ///< the page of reserve roles on show
extern std::vector<ZvRoleData> G_aRoleDataDef;  ///< the defence team on show
extern std::vector<ZvEquData> G_aEquData;       ///< owned equipment
extern std::vector<ZvEquDataM> G_aEquDataM;     ///< equipment master rows
extern std::vector<ZvBossData> G_aBossData;     ///< bosses and computer armies of the map scene on show

/// The record at an index that may be -1 or stale; null if there is none.
template <class List>
auto* recordAt(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

namespace ZvFunc {

// The army's roles.

/// Rebuilds G_aRoleData and the fight slots from role texts joined by "#", up to the first that does not
/// parse. Returns 1.
int recoveryRoleData(std::string_view text);
/// The texts of the battle reports: one role, and the whole army joined by "#".
std::string getRoleDataTxt(int index);
std::string getAllRoleDataTxt();
std::string getAllAblitySumString();

/// The role in a fight slot; null if the slot is empty.
ZvRoleData* getFighter(int slot);
/// Its identifier; -1 if the slot is empty.
int G_getRoleIDFromFighterID(int slot);
/// The first fight slot whose role still stands, and the first empty one; -1 if there is none.
int getLiveFightRole();
int getEmptyPosInFightTeam();
/// The index of the role with this identifier; -1 if there is none.
int getGAIndex(int roleId);
/// The position, from 1, of the first role that comes from this row of the role table; 0 if there is none.
int getNewID(int oldId);

/// Turn the role at a position, counted from 1, into a Sage or a Hero. Return 1, or 0 without such a role.
int editRoleKindTo8(int position);
int editRoleKindTo9(int position);
/// Books experience gained outside a battle to a role and to the run's total.
void addExpByTool(int index, int amount, bool save);

// Equipment.

/// Replace the master rows and the owned items by records joined by "#". Records that do not parse are
/// dropped, as are items without a master row, so the master rows come first. Return 0, or -1 with nothing
/// changed for a text of under five bytes.
int readEquM(std::string_view text);
int readEquD(std::string_view text);
/// The index of an owned item, and of a master row; -1 if there is none.
int getEquIndex(int eaid);
int getEquMIndex(int eqid);
/// getEquIndex(), and the index of the item's master row or -1.
int getEqu2Index(int eaid, int& masterIndex);
/// Takes off everything that a role wears.
void clearEquFromRole(int roleId);
/// 1 to 5: a grade for every twenty levels.
int getEquGrade(int level);
/// The name of equipmentKeyOfType(); empty for an unknown type.
std::string getEquPropertyNameByNo(int type);

} // namespace ZvFunc
