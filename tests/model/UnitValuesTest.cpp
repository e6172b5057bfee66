// A unit's fills, battle values and growth.
#include "model/ModelTest.h"

using testing::ElementsAre;

// One unit and the global tables behind it: a test fills `G_aRoleData` and `G_aEquData`, lets the
// unit load from them, and then checks both the unit and the record that it writes back to.
class UnitValues : public ModelTest {
protected:
    using enum RoleKey;

    std::shared_ptr<PlayerV2> unit = engine::make<PlayerV2>();

    // Replaces the whole role table with this one record and loads the unit from index 0. The
    // reference points into the table, so a test can watch what the unit saves; don't use it after
    // another call, which fills the table anew.
    ZvRoleData& enlist(ZvRoleData role) {
        G_aRoleData = {std::move(role)};
        unit->setDataPlayerFromMem(0, false);
        return G_aRoleData[0];
    }
    /// An item whose bonuses count up from `firstBonus`.
    static void own(int itemId, int firstBonus, int masterIndex = 0) {
        ZvEquData& item = G_aEquData.emplace_back();
        item.readDataFromString(std::to_string(itemId) + "_1_1_0_0_0_0_0_" + counting(firstBonus, 10));
        // Index 0 is the record that `enlist` puts in the table, so by default the item belongs to
        // the unit under test; -1 leaves it without an owner.
        item.setEqIndex(masterIndex);
    }
};

TEST_F(UnitValues, AComputerEnemyIsRaisedToItsLevelFromOneReadOfTheTable) {
    unit->setDataEnemy(spearmanRow, 120, false);
    EXPECT_EQ(unit->getName(), "Spearman");
    EXPECT_THAT((std::array{unit->roleId(), unit->level(), unit->vipFlag(), unit->gains().m_nLevelPlus}),
                ElementsAre(3, 120, 1, 119));
    // 2 a level, 1 at each of 24 fifth levels, and the talent of 6 at each of 7 seventeenth levels.
    EXPECT_EQ(unit->ability(Ability::attack), 10 + 119 * 2 + 24 + 7 * 6);
    EXPECT_EQ(unit->m_nWazaUpCount, 108);
    EXPECT_EQ(unit->m_nCurHp, unit->m_nMaxHp);
    EXPECT_EQ(unit->getLvKindName(), "1273 120 1171");
    EXPECT_EQ(unit->getKezhiString() + " " + unit->getDiKangString(), "124 144");
    // Checked last, so that a getter above that opened the table again would raise the count.
    EXPECT_EQ(platform.reads[ZvFunc::getEnvFileName(Table::roles)], 1);
}

TEST_F(UnitValues, RaisingAnEnemyStopsAtItsCap) {
    const struct {
        int row, flag, wanted, reached;
    } cases[] = {{spearmanRow, 0, hugeInt, 199},
                 {spearmanRow, 1, 199, 150},
                 {spearmanRow, 0, tinyInt, 1},
                 {lowestRow, 0, 50, 50},
                 {roleRows, 0, 5, 5}};
    for (const auto& c : cases) {
        // The cases share one unit, so it is reset first. The flag goes before the level because
        // the cap depends on it: the same row reaches 199 with flag 0 but 150 with flag 1.
        unit->initData();
        unit->setVipFlag(c.flag, false);
        unit->setDataEnemy(c.row, c.wanted, false);
        EXPECT_EQ(unit->level(), c.reached);
        EXPECT_LE(unit->gains().m_nLevelPlus, 199);
    }
}

TEST_F(UnitValues, AnotherArmysRoleTakesOurTablesLooksAndNoneOfOurEquipment) {
    own(5, 1);
    ZvRoleData record = roleWith(
        {{id, 9}, {oldId, roleRows}, {picture, 7}, {kind, 1}, {level, 120}, {attack, 30}, {weapon, 5}});
    record.m_nMaxHp = record.m_nCurHp = 1;
    unit->setDataEnemyFromRoleData(record, false);
    // Item 5 would add 1 to the attack if it were looked up among our own items, so the 30 below,
    // not 31, shows that it isn't.
    unit->caluEquPlus();
    EXPECT_EQ(unit->getName(), "Spearman");
    EXPECT_THAT((std::array{unit->oldId(), unit->picture(), unit->skillKind(), unit->kind(), unit->level()}),
                ElementsAre(3, 103, 103, 5, 99));
    EXPECT_EQ(unit->getBattlePower(Stat::attack), 30);
    EXPECT_EQ(unit->m_nCurHp, 1350);
}

TEST_F(UnitValues, EquipmentIsAddedAfterTheBuff) {
    own(5, 1);
    own(6, 101);
    own(7, 1000, -1);
    enlist(roleWith(
        {{level, 1}, {attack, 600}, {speed, 10}, {weapon, 5}, {accessory6, 6}, {shoes, 7}, {legs, 8}}));
    EXPECT_EQ(unit->m_nClipCount, 1);
    // Items 5 and 6 carry 1 to 10 and 101 to 110, so the sums run from 1 + 101 = 102 for attack to
    // 10 + 110 = 120 for MP. Item 7 has no owner and the legs name an item that doesn't exist, so
    // neither counts.
    EXPECT_EQ(unit->getValueOnlyEqu(Stat::mp), 120);
    EXPECT_EQ(unit->getBattlePower(Stat::hp), 100 + 118);
    // Adjustments compound in whole percents down to a floor of 50: 90, 90 * 90 / 100 = 81, 72,
    // and so on until 45 becomes 50. The attack of 600 counts as 500 here, hence 5 a percent, and
    // the 102 from equipment is not scaled.
    for (const int buff : {90, 81, 72, 64, 57, 51, 50, 50}) {
        unit->setBattleAdjust(Stat::attack, 90);
        EXPECT_EQ(unit->getBattlePower(Stat::attack), 5 * buff + 102);
    }
    // The upper limit is 200 percent, so 500 becomes 1000. The speed keeps its 10 in spite of the
    // adjustment.
    unit->setBattleAdjust(Stat::attack, hugeInt);
    unit->setBattleAdjust(Stat::speed, 200);
    EXPECT_EQ(unit->getBattlePower(Stat::attack), 1000 + 102);
    EXPECT_EQ(unit->getBattlePower(Stat::speed), 10 + 114);
    EXPECT_EQ(unitWith({})->getBattlePower(Stat::luck), 1);

    unit->addEquExp(4);
    EXPECT_THAT(
        (std::array{G_aEquData[0][EquKey::exp], G_aEquData[1][EquKey::exp], G_aEquData[2][EquKey::exp]}),
        ElementsAre(4, 4, 0));
}

TEST_F(UnitValues, HpAndMpLastFromOneUnitToTheNext) {
    const ZvRoleData& record =
        enlist(roleWith({{level, 99}, {knowledge, 50}, {keyOf(Waza::regeneration), 3}}));
    unit->m_nCurHp = unit->m_nMaxHp - 1000;
    // A twentieth of the missing HP for each level of regeneration: 1000 * 3 / 20 = 150. That
    // takes the unit from 80 to 230 of its 1080.
    EXPECT_EQ(unit->healthHp(), 150);
    unit->m_nCurMp = -5;
    unit->savePlayerHpMp(true);

    // A new unit can know these values only from the record, so this proves that they were saved,
    // the negative MP as 0.
    unit = engine::make<PlayerV2>();
    unit->setDataPlayerFromMem(0, false);
    EXPECT_EQ(unit->m_nCurHp, 230);
    EXPECT_EQ(unit->m_nCurMp, 0);
    // With `false` the gain stays on the unit and the record keeps its 230; with `true` the MP is
    // written through, after being capped at 50.
    unit->recoverHp(10, false);
    unit->recoverMp(hugeInt, true);
    EXPECT_EQ(record.m_nCurHp, 230);
    EXPECT_EQ(record.m_nCurMp, 50);
}

TEST_F(UnitValues, SavingWritesOnlyWhatABattleCanChange) {
    const ZvRoleData& record = enlist({});
    unit->numbers.fill(1);
    unit->savePlayerData(true);
    for (int key = 0; key < 94; ++key) {
        // Compared as 1 or 0: a saved key takes the 1 from the unit, and the others must keep the
        // 0 of the empty record.
        const bool written =
            key == 7 || (key >= 9 && key <= 17) || key == 24 || key == 25 || (key >= 34 && key <= 73);
        EXPECT_EQ(record.numbers[key], written) << key;
    }
}

TEST_F(UnitValues, AUnitWithoutARecordChangesOnlyItself) {
    G_aRoleData = {ZvRoleData()};
    // The table has one record, so these are the indexes just outside it on either side.
    for (const int index : {-1, 1}) {
        unit->setDataPlayerFromMem(index, false);
        unit->setVipFlag(2, true);
        unit->setSkillList("1-2", true);
        unit->plusExp(5, false);
        unit->plusSingleAbility(Ability::luck, 5, true);
        unit->savePlayerData(true);
    }
    EXPECT_EQ(G_aRoleData[0].toRoleSaveString(), ZvRoleData().toRoleSaveString());
    EXPECT_EQ(ZvFunc::G_lnTotalExp, 0);
}

TEST_F(UnitValues, ExperienceGoesToTheGainsInABattleAndToTheRecordOutsideOne) {
    const ZvRoleData& record =
        enlist(roleWith({{id, 7}, {level, 1}, {kind, 1}, {oldId, spearmanRow}, {keyOf(Waza::expGain), 1}}));
    // The `expGain` of 1 counts only in a battle: 193 stays as it is, but 101 becomes 107.
    EXPECT_EQ(unit->plusExp(193, false), 193);
    EXPECT_EQ(unit->getPlusString(), "");
    EXPECT_EQ(unit->plusExp(101, true), 107);
    EXPECT_EQ(record.exp(), 193);
    EXPECT_EQ(ZvFunc::G_lnTotalExp, 193);
    EXPECT_EQ(ZvFunc::G_lnExpOneBattle, 107);

    EXPECT_EQ(unit->chkLevelUp(), 2);
    EXPECT_EQ(unit->m_nWazaUpCount, 2);
    EXPECT_TRUE(unit->m_nLastWazaUp);
    unit->plusMingSheng(-3);
    unit->plusWin(1);
    unit->plusFail(4);
    EXPECT_EQ(unit->chkLevelUp(), 0);
    EXPECT_FALSE(unit->m_nLastWazaUp);
    // The id, 2 levels, 107 experience, the three counts added above, and then nine ability gains:
    // two levels at 1 to 9 a level make 2 to 18.
    EXPECT_THAT(unit->getPlusString(), testing::StartsWith("7_2_107_-3_1_4_2_4_6_8_10_12_14_16_18_"));
}

TEST_F(UnitValues, LevellingStopsAtTheCapOfTheVipFlag) {
    enlist(roleWith({{level, 98}, {exp, hugeInt}, {oldId, spearmanRow}}));
    EXPECT_EQ(unit->chkLevelUp(), 1);
    EXPECT_EQ(unit->chkLevelUp(), 0);
    EXPECT_EQ(unit->m_nLvUpGain[Ability::luck], 9) << "the last gains stay on show at the cap";
    // The flag lifts the cap from 99 to 199, so the experience left over pays for 100 more levels
    // at once.
    unit->setVipFlag(2, true);
    EXPECT_EQ(unit->chkLevelUp(), 100);
    EXPECT_EQ(G_aRoleData[0].vipFlag(), 2);
}

TEST_F(UnitValues, PracticeToolsAndSkillUse) {
    const ZvRoleData& record = enlist(roleWith({{luck, 9997}, {skillCount1 + 19, 99999998}}));
    // 150 practice buys one point and is used up; 149 buys nothing and is kept.
    unit->plusSingleExp(Practice::farAttack, 150);
    unit->plusSingleExp(Practice::ceAttack, 149);
    unit->checkSingleExp();
    EXPECT_EQ(unit->ability(Ability::farAttack), 1);
    EXPECT_EQ(unit->practice(Practice::farAttack), 0);
    EXPECT_THAT(unit->gains().m_nSingleExpPlus.numbers, ElementsAre(0, 0, 0, 0, 149, 0));

    // Abilities stop at 9999, so only 2 of the 5 are added, and the return value and the gains
    // report those 2.
    EXPECT_EQ(unit->plusSingleAbility(singleAbility(8).value(), 5, true), 2);
    EXPECT_EQ(record[luck], 9999);
    EXPECT_THAT(unit->gains().m_nAbilityPlus.numbers, ElementsAre(0, 0, 0, 1, 0, 0, 0, 0, 2));
    EXPECT_EQ(singleAbility(6), Ability::knowledge);
    EXPECT_FALSE(singleAbility(9));

    // The stored count stops at 99999999, so the second call on slot 19 adds nothing. Slots run
    // from 0 to 19, and the other two are ignored.
    for (const int slot : {19, 19, 20, -1})
        unit->plusSkillCount(slot, 1);
    EXPECT_EQ(unit->gains().m_nSkillCountPlus[19], 1);
    EXPECT_EQ(unit->getSkillCount(19), 999999);
    EXPECT_EQ(unit->getDamagePlusBySkillLv(19), 100);
    EXPECT_EQ(unit->getSkillLv(20), 1);
}

// The sanitizers do most of the judging here.
TEST_F(UnitValues, ExtremeNumbersNeitherOverflowNorHang) {
    // The tenth bonus is exactly `hugeInt`, so building the item doesn't overflow by itself. Its
    // id matches the equipment slots when the record is filled with `hugeInt`.
    own(hugeInt, hugeInt - 9);
    for (const int value : {tinyInt, hugeInt}) {
        for (const int amount : {tinyInt, hugeInt}) {
            ZvRoleData record;
            record.numbers.fill(value);
            // The fill also overwrote the row number, so it gets a chosen one again before the
            // unit loads the record.
            record[oldId] = value == hugeInt ? highestRow : 21;
            record.m_nCurHp = record.m_nCurMp = record.m_nMaxHp = value;
            unit->m_nCapTier = amount;
            enlist(record);
            unit->setVipFlag(2, false);
            // The first round adds experience as in a battle and the second as outside one, on top
            // of values that are already extreme.
            for (int round = 0; round < 2; ++round) {
                unit->plusExp(amount, round == 0);
                unit->plusMingSheng(amount);
                unit->plusSingleExp(Practice::attack, amount);
                unit->plusSingleAbility(Ability::attack, amount, true);
                unit->plusSkillCount(0, amount);
                unit->addEquExp(amount);
                unit->checkSingleExp();
                EXPECT_LE(unit->chkLevelUp(), 199);
                unit->setAb(false);
                unit->recoverHp(amount, true);
                EXPECT_GE(unit->healthHp(), 0);
            }
            for (const Stat stat : allOf<Stat>)
                EXPECT_GE(unit->getBattlePower(stat), 1);
            unit->GetLevelExp(amount);
            unit->getLvKindName();
            unit->setDataEnemy(value == hugeInt ? highestRow : lowestRow, amount, true);
            EXPECT_LE(unit->m_nMaxHp, StatFormula::maxHp);
        }
    }
}
