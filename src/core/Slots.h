// The state that crosses screens: numbered int and text slots with fixed meanings, the fighting team, the
// ore counters, the running scene, the play mode and the experience totals. Nothing here is saved, and all
// of it belongs to the main thread. A number out of range reads as empty and is never written.
#pragma once

#include <cstdint>
#include <string>

enum class Slot : int {
    policyAgreed = 0,
    channelNo = 1,
    languageCode = 2,  ///< a Language
    versionField4 = 3, ///< kept from the version check; nothing acts on it
    versionField8 = 4, ///< likewise
    onlineHisShowed = 6,
    onlineTipsShowed = 7,
    armySpare = 9,         ///< never written
    enemyArmyField11 = 10, ///< kept from the enemy army reply; nothing acts on it
    onlineTeamBattles = 16,
    battleSpare = 19, ///< never written
    displaySpeed = 20,
    loginState = 21, ///< a LoginState
    battleKind = 22, ///< a BattleKind
    teleportType = 23,
    teamBattleSpare1 = 25, ///< never written
    battleTierOwn = 26,
    battleTierEnemy = 27,
    damageBonus = 28,
    teamBattleSpare2 = 29, ///< never written
    faceSheetLoaded = 31,
    popTouchX = 32,
    popTouchY = 33,
    signDays = 34,
    toolRestored = 37,
    offerLevel = 40,
    oreId = 41,
    equipTabOn = 42,
    equMasterLoaded = 43,
    signMsgColour = 44,
    headHidden = 45,
    footHidden = 46,
    effectSheetLoaded = 48,
    citySheetLoaded = 49,
    sideBarHidden = 50,
    chosenRoleIndex = 51,
    buyQuantity = 52,
    headPrice = 53,
    rankShowAll = 54,
    featureLevel = 55,
};

enum class TextSlot : int {
    syncNotice = 0,
    enemyArmyField6 = 7, ///< kept from the enemy army reply; nothing acts on it
    fightRef = 8,
    enemyTeamText = 9,
    targetArmyId = 10,
    targetArmyName = 11,
    sessionId = 12,
    versionField9 = 13, ///< kept from the version check; nothing acts on it
    shareText = 14,
    versionField7 = 15, ///< kept from the version check; nothing acts on it
    toolId = 16,
    offerId = 17,
    phoneInfo = 20,
    deviceSerial = 21,
    signRewards = 24,
    signMsg = 25,
    syncField10 = 26, ///< kept from the army sync; nothing acts on it
    syncField11 = 27, ///< likewise
    fontNameCache = 66,
    enemyBaseGuard = 67,
    role2Talk = 68,
    enemyCloseness = 69,
    enemyHomeName = 70,
};

namespace Language {
inline constexpr int chinese = 1;
inline constexpr int english = 2;
} // namespace Language

namespace LoginState {
inline constexpr int toReport = 1; ///< the phone information is still to be reported today
inline constexpr int reported = 2;
inline constexpr int noArmy = 3;
} // namespace LoginState

namespace BattleKind {
inline constexpr int over = 1; ///< what a team battle leaves behind
inline constexpr int duel = 4; ///< one against one
inline constexpr int team = 5; ///< five against five
} // namespace BattleKind

namespace SceneNumber {
inline constexpr int none = 0; ///< before the first scene, and after a battle
inline constexpr int start = 10;
inline constexpr int home = 60;
inline constexpr int createArmy = 70;
inline constexpr int duel = 120;
inline constexpr int teamBattle = 130;
} // namespace SceneNumber

/// Which team goes out to fight. The mode also picks the stage script and the actions that are refused.
namespace PlayMode {
inline constexpr int campaign = 0; ///< the leader goes out with the fighting team
inline constexpr int watch = 1;    ///< the keeper goes out with the defence team
} // namespace PlayMode

inline constexpr int fightSlotCount = 5;
inline constexpr int oreKindCount = 5;

namespace ZvFunc {

inline int nSceneNumNow = SceneNumber::none;
inline int G_nFmMode = PlayMode::campaign;
inline std::int64_t G_lnTotalExp = 0;     ///< gained outside battles in this run
inline std::int64_t G_lnExpOneBattle = 0; ///< gained in the running battle
inline std::int64_t G_S_lnMaxExp = 0;     ///< the most that one battle of this run has given

int getGInt(Slot slot);
void setGInt(Slot slot, int value);
void initGInt();

/// The text stays as it is until the slot is next written.
const std::string& getGString(TextSlot slot);
void setGString(TextSlot slot, std::string text);
void initGString();

// A fight slot holds the index of a role in the army's list, or -1.

void G_initFighterID();
int G_getFighterID(int fightSlot);
void G_setFighterID(int fightSlot, int roleIndex);
/// The first fight slot that holds the role, or -1.
int G_getFighterOrder(int roleIndex);

// An ore counter is -1 until the server has sent it.

void G_initOreNum();
int G_getOreNum(int kind);
void G_setOreNum(int kind, int count);
/// Returns the new count. A counter that the server has not sent stays as it is, and gives 0.
int G_plusOreNum(int kind, int amount);

} // namespace ZvFunc
