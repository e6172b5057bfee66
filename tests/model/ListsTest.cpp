// The state that the screens share: the lists, the army's standing and the battle states.
#include "core/ZvEnv.h"
#include "model/Army.h"
#include "model/BattleState.h"
#include "model/ModelTest.h"

using namespace ZvFunc;
using testing::ElementsAre;
using Lists = ModelTest;

namespace {

// Builds one army record in save form. The closing "#" separates records, so calls can simply be
// concatenated; place is the fight number as stored, which counts from 1.
std::string fighter(int id, int flag, int place) {
    return roleWith({{RoleKey::id, id}, {RoleKey::fightFlag, flag}, {RoleKey::fightNo, place}})
               .toRoleSaveString() +
           "#";
}

// Reads the team back as role ids, slot by slot, with -1 where a slot is empty.
std::vector<int> team() {
    std::vector<int> ids;
    for (int slot = 0; slot < fightSlotCount; ++slot)
        ids.push_back(G_getRoleIDFromFighterID(slot));
    return ids;
}

} // namespace

TEST_F(Lists, TheArmyFillsTheFightSlotsOfThePlayMode) {
    // Fighters 11 and 12 both claim place 2, and the later one wins. Fighter 13 carries flag 2,
    // which belongs to the watch mode, and the places 6 and tinyInt lie outside the five slots.
    // The broken record ends the reading, so fighter 17 behind it is not loaded and six roles
    // remain.
    const std::string army = fighter(11, 1, 2) + fighter(12, 1, 2) + fighter(13, 2, 1) + fighter(14, 1, 6) +
                             fighter(15, 1, tinyInt) + fighter(16, 1, 5) + "broken#" + fighter(17, 1, 3);
    recoveryRoleData(army);
    EXPECT_EQ(G_aRoleData.size(), 6u);
    // A place is one more than its slot: fighter 12 with place 2 stands in slot 1, and 16 with
    // place 5 in slot 4.
    EXPECT_THAT(team(), ElementsAre(-1, 12, -1, -1, 16));
    EXPECT_EQ(getEmptyPosInFightTeam(), 0);
    EXPECT_EQ(getLiveFightRole(), 1);
    // With no hit points left, slot 1 is passed over and the search goes on to slot 4.
    getFighter(1)->m_nCurHp = 0;
    EXPECT_EQ(getLiveFightRole(), 4);
    // This removes fighter 16, the sixth role, while slot 4 still refers to it.
    G_aRoleData.pop_back();
    EXPECT_EQ(getLiveFightRole(), -1) << "a slot that points past the list is empty";

    G_nFmMode = PlayMode::watch;
    // The same text now fills the team from flag 2, and the slots taken before are emptied.
    recoveryRoleData(army);
    EXPECT_THAT(team(), ElementsAre(13, -1, -1, -1, -1));
    EXPECT_EQ(getEmptyPosInFightTeam(), 1);

    removeGArray();
    EXPECT_TRUE(G_aRoleData.empty());
}

TEST_F(Lists, ArmyTextsAndLookUps) {
    EXPECT_EQ(getAllAblitySumString(), "");
    G_aRoleData = {
        roleWith({{RoleKey::id, 4}, {RoleKey::oldId, 8}}),
        roleWith({{RoleKey::id, 5}, {RoleKey::oldId, 9}, {RoleKey::attack, hugeInt}, {RoleKey::luck, 1}})};
    // After the id come ten sums. The fifth adds hugeInt and 1 and wraps round to the smallest
    // int; it is not held at the limit.
    EXPECT_EQ(getAllAblitySumString(), "4_0_0_0_0_0_0_0_0_0_0#5_0_0_0_0_-2147483648_0_0_0_0_0");
    EXPECT_EQ(getAllRoleDataTxt(), getRoleDataTxt(0) + "#" + G_aRoleData[1].genSaveString());
    EXPECT_EQ(getRoleDataTxt(2), "");
    EXPECT_EQ(getGAIndex(5), 1);
    // Both old ids are in the list, but with a playerCount of 1 only the first role's is found and
    // 9 gives 0.
    shZvEvn.setIntegerForKey(EnvKey::playerCount, 1);
    EXPECT_EQ(getNewID(8), 1);
    EXPECT_EQ(getNewID(9), 0);
}

TEST_F(Lists, ChangingARolesKind) {
    const struct {
        int (*edit)(int);
        int row, kind, skillKind, picture;
    } cases[] = {{editRoleKindTo8, 1, 8, 8, 8},     {editRoleKindTo8, 35, 8, 8, 38},
                 {editRoleKindTo8, 38, 8, 108, 38}, {editRoleKindTo9, 1, 9, 9, 9},
                 {editRoleKindTo9, 35, 9, 107, 39}, {editRoleKindTo9, 59, 9, 9, 39}};
    for (const auto& c : cases) {
        G_aRoleData = {roleWith({{RoleKey::oldId, c.row}})};
        // These positions count from 1, so with one role in the list tinyInt, 0 and 2 are refused
        // with 0, and the next call with 1 changes element 0.
        EXPECT_EQ(c.edit(tinyInt) + c.edit(0) + c.edit(2), 0);
        EXPECT_EQ(c.edit(1), 1);
        const ZvRoleData& role = G_aRoleData[0];
        EXPECT_THAT((std::array{role.kind(), role.skillKind(), role.picture()}),
                    ElementsAre(c.kind, c.skillKind, c.picture));
    }
}

TEST_F(Lists, EquipmentNeedsItsMasterRow) {
    // Four characters are refused outright, and the loaded flag stays at 0.
    EXPECT_EQ(readEquM("1_2_"), -1);
    EXPECT_EQ(getGInt(Slot::equMasterLoaded), 0);
    // The record with too few items is skipped and reading goes on behind it, unlike in the army
    // text, where a broken record ends the reading.
    ASSERT_EQ(readEquM("10_0_1_Sabre_s.png_0#too_few_items#20_0_8_Mail_m.png_3-12"), 0);
    EXPECT_EQ(getGInt(Slot::equMasterLoaded), 1);
    ASSERT_EQ(G_aEquDataM.size(), 2u);
    EXPECT_EQ(G_aEquDataM[1].getEqName() + G_aEquDataM[1].getEqPic() + G_aEquDataM[1].getCanList(),
              "Mailm.png3-12");
    EXPECT_EQ(getEquPropertyNameByNo(G_aEquDataM[1][EquMasterKey::type]), "m_nArmorID");
    EXPECT_EQ(getEquPropertyNameByNo(4), "");

    // Completes a record to its eighteen numbers. Item 1 names master row 30, which was not
    // loaded, and item 3 is too short, so only item 2 with master row 20 is kept.
    const std::string rest = "_1_7_0_21_0_" + counting(0, 11) + "#";
    ASSERT_EQ(readEquD("1_30" + rest + "2_20" + rest + "3_10_1#"), 0);
    EXPECT_EQ(readEquD("0"), -1);
    ASSERT_EQ(G_aEquData.size(), 1u);
    int master = 0;
    // The result is the item's index and master receives the index of its master row. When the
    // item is not found, both are -1.
    EXPECT_EQ(getEqu2Index(2, master), 0);
    EXPECT_EQ(master, 1);
    EXPECT_EQ(getEqu2Index(1, master), -1);
    EXPECT_EQ(master, -1);

    // Taking the item from role 7 moves the 7 and the 21 one field on and leaves 0 in their
    // places. Role 0 is tried next because the item now holds 0 as its role: if that matched, the
    // remembered 7 would be overwritten.
    for (const int role : {7, 0, 8})
        clearEquFromRole(role);
    EXPECT_THAT(G_aEquData[0].genSaveString(), testing::StartsWith("2_20_1_0_7_0_21_"));

    // Five characters are enough to be read. They hold no complete record, so the old list is
    // replaced by an empty one and the result is still 0.
    EXPECT_EQ(readEquM("12345"), 0);
    EXPECT_TRUE(G_aEquDataM.empty());
    for (const auto& [level, grade] :
         {std::pair{tinyInt, 1}, {20, 1}, {21, 2}, {80, 4}, {81, 5}, {hugeInt, 5}})
        EXPECT_EQ(getEquGrade(level), grade);
}

TEST_F(Lists, TheArmysStandingStaysWithinItsLimits) {
    // The text below has a seventh number, 7, and this value shows that it is not stored. The
    // first six go to ARMY_P12 to ARMY_P17, held between 0 and 99999999, and the empty text
    // changes nothing.
    shZvEvn.setIntegerForKey("ARMY_P18", 77);
    Fu_setAllCloseValue("-5_2_3_4_5_123456789_7");
    Fu_setAllCloseValue("");
    EXPECT_EQ(shZvEvn.getIntegerForKey("ARMY_P12"), 0);
    EXPECT_EQ(shZvEvn.getIntegerForKey("ARMY_P17"), 99999999);
    EXPECT_EQ(Fu_getCloseValue(2), 2);
    EXPECT_EQ(Fu_getCloseValue(7), 77);
    EXPECT_EQ(Fu_getCloseValue(hugeInt), 0);
    // ARMY_P17 holds 99999999, but this reader gives at most 9999.
    EXPECT_EQ(getArmyPt(17), 9999);

    EXPECT_EQ(getVipRate(2), 1);
    setArmyVip(1);
    EXPECT_EQ(getVipRate(0), 2);
}

TEST_F(Lists, APopUpMovesOnlyTheRunningBattleAndOnlyFromAWaitingState) {
    // The states in which a battle waits for a pop-up. From each of them the state goes up by
    // exactly one, and the others stay as they are.
    const std::set waiting{1, 4, 6, 8, 11, 13, 15, 17, 19, 27, 31};
    for (const int kind : {0, BattleKind::over, BattleKind::duel, BattleKind::team}) {
        setGInt(Slot::battleKind, kind);
        for (int state = 0; state <= 33; ++state) {
            // Both battles get the same state, so a change in the one that is not running would
            // show.
            BattleStates::duel = BattleStates::team = static_cast<BattleState>(state);
            advanceBattleAfterPopUp(100 * kind + state, 9);
            const int next = state + waiting.contains(state);
            EXPECT_EQ(static_cast<int>(BattleStates::duel), kind == BattleKind::duel ? next : state);
            EXPECT_EQ(static_cast<int>(BattleStates::team), kind == BattleKind::team ? next : state);
        }
        const bool inBattle = kind >= BattleKind::duel;
        // The touch is stored only from state 1: the value kept is 100 * kind + 1, although later
        // waiting states passed other numbers. The kinds without a battle run first, while the
        // slots are still 0.
        EXPECT_EQ(getGInt(Slot::popTouchX), inBattle ? 100 * kind + 1 : 0);
        EXPECT_EQ(getGInt(Slot::popTouchY), inBattle ? 9 : 0);
    }
    removeGArray();
    EXPECT_EQ(BattleStates::team, BattleState::none);
}
