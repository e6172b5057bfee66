// The records and their text forms.
#include "core/ZvEnv.h"
#include "model/ModelTest.h"
#include "model/RoleTable.h"
#include "model/ZvEqu.h"
#include "model/ZvOre.h"
#include "model/ZvSkill.h"
#include "model/ZvTool.h"

using testing::ElementsAre;
using Records = ModelTest;

// Each number in the text equals its position, so the number found under a key or a name is that
// field's place in the save form.
TEST(RoleRecord, KeysNamesAndTextAgreeOnTheOrder) {
    ZvRoleData role;
    // The fields 0 to 93 are numbers, 94 is the date and 95 the skill list. The last one, 96, is
    // surplus and ignored.
    ASSERT_EQ(role.readWithoutName(counting(0, 97)), 0);
    const struct {
        RoleKey key;
        const char* name;
        int number;
    } cases[] = {{RoleKey::kind, "m_nKind", 8},
                 {RoleKey::farAttack, "m_nFarAttack", 13},
                 {RoleKey::exp, "M_NEXP", 24},
                 {RoleKey::sound2, "m_nSound2", 33},
                 {keyOf(Waza::regeneration), "waza12", 45},
                 {RoleKey::wins, "m_nWin", 52},
                 {RoleKey::shoes, "m_nShoeID", 74},
                 {RoleKey::talent1, "m_nTianFu1", 84},
                 {RoleKey::reserved4, "m_nYubei4", 93}};
    for (const auto& c : cases) {
        EXPECT_EQ(role[c.key], c.number) << c.name;
        // Case does not count in names: "M_NEXP" and "m_nExp" both reach field 24.
        EXPECT_EQ(role.getValueByName(c.name), c.number) << c.name;
    }
    EXPECT_EQ(role.getRegDate(), "94");
    EXPECT_EQ(role.getSkillList(), "95");
    // The current hit points are not part of the text, so reading leaves them unset.
    EXPECT_EQ(role.m_nCurHp, ZvRoleData::unset);
    // The sums can be checked from the positions: 474 is 34 + 35 + ... + 45, the twelve waza
    // fields that end with regeneration.
    EXPECT_EQ(role.getAblitySumString(), "0_5_7_24_25_117_474_291_1270_792_639");

    // One field too few is refused before anything is stored, as the unchanged save string below
    // shows. An unknown name and field 94, one past the last number, also change nothing and give
    // 0.
    EXPECT_EQ(role.readWithoutName(counting(500, 95)), -1);
    EXPECT_EQ(role.setValueByName("nothing", 5), 0);
    EXPECT_EQ(role.plusValueByNo(94, 5), 0);
    EXPECT_EQ(role.genSaveString(), counting(0, 94));
    // The field held 24. Adding hugeInt stops at the limit and does not wrap.
    EXPECT_EQ(role.plusValueByName("m_nExp", hugeInt), hugeInt);
}

TEST(RoleRecord, SurvivesTheTripWithoutASkillList) {
    // Neither the date nor the skill list is set here, and the reader must still accept the text
    // the sender makes from that.
    const ZvRoleData sent = roleWith({{RoleKey::id, 7}, {RoleKey::fame, -3}});
    ZvRoleData received;
    ASSERT_EQ(received.readWithoutName(sent.toRoleSaveString()), 0);
    EXPECT_EQ(received.numbers, sent.numbers);
}

TEST_F(Records, MainRolesAreNamedByThePlayerAndOthersByTheTable) {
    shZvEvn.setStringForKey(EnvKey::armyName, "Ash");
    shZvEvn.setStringForKey(EnvKey::homeName, "Elm");
    // The ids 1 and 2 take the player's two names although their table row has a name too. Id 3
    // takes the name from its row, and a row before or behind the table gives an empty name.
    const struct {
        int id, row;
        const char* name;
    } cases[] = {{1, spearmanRow, "Ash"},
                 {2, spearmanRow, "Elm"},
                 {3, spearmanRow, "Spearman"},
                 {3, roleRows, ""},
                 {3, -1, ""}};
    for (const auto& c : cases) {
        ZvRoleData role;
        role.readSaveDataFromString200(
            roleWith({{RoleKey::id, c.id}, {RoleKey::oldId, c.row}}).toRoleSaveString());
        EXPECT_EQ(role.getName(), c.name);
    }
}

TEST_F(Records, RoleTableColumns) {
    // Column 103 lands in field 6 and column 142 in field 45, the last waza. If a column were
    // skipped or read twice, the run would break.
    const RoleRow row = ZvFunc::getRoleRow(countingRow);
    // Picture and skill kind, then an unbroken run from the level to the last waza, and nothing after it.
    EXPECT_THAT(row.values.genSaveString(),
                testing::StartsWith("0_101_0_0_0_0_" + counting(103, 40) + "_0_"));
    EXPECT_EQ(row.name, "102");
    EXPECT_EQ(row.openingLine, "143");
    EXPECT_THAT(row.gainsPerLevel.numbers, ElementsAre(145, 146, 147, 148, 149, 150, 151, 152, 153));
}

TEST(EquipmentRecord, ReadsEighteenNumbersAndLevelsUp) {
    ZvEquData item;
    // Seventeen numbers are one too few, and the item keeps its id of 0. A nineteenth number, as
    // in the next reading, is ignored.
    EXPECT_EQ(item.readDataFromString(counting(1, 17)), -1);
    EXPECT_EQ(item[EquKey::id], 0);
    ASSERT_EQ(item.readDataFromString(counting(1, 19)), 0);
    EXPECT_EQ(item.getEqIndex(), -1);
    EXPECT_EQ(item.getValueByName("EQID"), 2);
    EXPECT_EQ(item.getValueByName("mp"), item.bonus(Bonus::mp));

    const std::vector tooMany{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    // The result is the new level, 3 + 1. The ten bonuses, 9 to 18 before, are replaced by 21 to
    // 30, not added to, and the surplus 31 and 32 are dropped.
    EXPECT_EQ(item.lvUp(tooMany), 4);
    EXPECT_EQ(item.genSaveString(), "1_2_4_4_5_6_7_8_" + counting(21, 10));
    EXPECT_EQ(item.getEqIndex(), -1);
}

TEST(EquipmentRecord, CanListMatchesWholeKinds) {
    // A lone "0" admits every kind. In a longer list it is no wildcard, so "0-3" does not admit 5,
    // and 12 in a list must not be taken for a 1.
    EXPECT_TRUE(canListAdmits("0", 5));
    EXPECT_TRUE(canListAdmits("3-12", 12));
    EXPECT_FALSE(canListAdmits("3-12", 1));
    EXPECT_FALSE(canListAdmits("0-3", 5));
}

TEST(ToolOffer, ReadsEightItemsAndShortensTheComment) {
    ZvTool tool;
    // Seven items are one too few.
    EXPECT_EQ(tool.readSaveDataFromString("t1_Tea_2_30_t.png_Hot_1"), -1);
    // The short comment ends before the first full stop, Western or Chinese, whichever comes
    // earlier. A stop that closes the whole text is not a cut, so "Hot." stays as it is, while
    // ".Hot" is cut to nothing.
    for (const auto& [comment, brief] : {std::pair<std::string, std::string>{"Hot. Heals.", "Hot"},
                                         {"Hot.", "Hot."},
                                         {"Hot", "Hot"},
                                         {".Hot", ""},
                                         {"热汤。暖身。", "热汤"},
                                         {"热汤。", "热汤。"},
                                         {"热汤。Hot. Heals.", "热汤"},
                                         {"Hot. 暖身。", "Hot"}}) {
        const std::string text = "t1_Tea_2_30_t.png_" + comment + "_1_7";
        ASSERT_EQ(tool.readSaveDataFromString(text), 0);
        EXPECT_EQ(tool.getCommentS(), brief);
        EXPECT_EQ(tool.getCommentD(), comment);
        // The save string is made from the full comment; with the short one, text would be lost on
        // each trip.
        EXPECT_EQ(tool.genSaveString(), text);
    }
    EXPECT_THAT((std::array{tool.getId(), tool.getName(), tool.getImage()}),
                ElementsAre("t1", "Tea", "t.png"));
    EXPECT_EQ(tool.m_nToolPrice, 30);
    EXPECT_EQ(tool.m_nSingleFlag, 1);
}

TEST_F(Records, EquipmentAndOreOffers) {
    const std::string text = "11_1_500_3_5_0_-4_0_0_0_2_0_0_9_Sabre_e.png_Sharp";
    ZvEqu offer;
    // The text has seventeen fields and lacks the list of kinds, so it is refused and the offer
    // has no bonuses to show. With the list added it is read, and the extra field behind it is
    // dropped.
    EXPECT_EQ(offer.readSaveDataFromString(text), -1);
    EXPECT_EQ(offer.getAblityPlusString(), "");
    ASSERT_EQ(offer.readSaveDataFromString(text + "_3-12_extra"), 0);
    EXPECT_EQ(offer.genSaveString(), text + "_3-12");
    // "pirce" is the name this field answers to. "price" is unknown and gives 0 like other unknown
    // names.
    EXPECT_EQ(offer.getValueByName("pirce"), 500);
    EXPECT_EQ(offer.getValueByName("price"), 0);
    // Each bonus has its own text row from 1033 on: the 5 is the first, the 2 the seventh and the
    // 9 the tenth. Zeros and the -4 are left out here, but the owned item below keeps the -4.
    EXPECT_EQ(offer.getAblityPlusString(), "1033+5,1039+2,1042+9");
    EXPECT_EQ(offer.toOwnedItem().genSaveString(), "0_11_3_0_0_0_0_0_5_0_-4_0_0_0_2_0_0_9");

    ZvOre ore;
    ore.setIdPrice(4, 1, 20);
    EXPECT_EQ(ore.getName(), "1004");
    EXPECT_EQ(ore.getImage(), "o05.png");
}

TEST_F(Records, SkillListsByKindLevelAndSide) {
    // Puts each skill's name and order number into one text, so one comparison covers the choice,
    // the order and the numbers.
    const auto names = [](const std::vector<ZvSkill>& skills) {
        std::string text;
        for (const ZvSkill& skill : skills)
            text += skill.getName() + std::to_string(skill.m_nOrderNo) + " ";
        return text;
    };
    EXPECT_EQ(names(ZvSkill::ofKind(4)), "Poke0 Cure0 Thrust0 Storm0 ");
    // Both ends of a level range count: at level 30 Cure (30 to 99) and Thrust (2 to 30) are in,
    // Poke (to 29) and Storm (from 31) are out.
    EXPECT_EQ(names(ZvSkill::ofPlayer(4, 30)), "Cure0 Thrust0 ");
    // The enemy's list leaves out Cure and gives Thrust the order number 3, where the other lists
    // leave it at 0. It has to be an ASSERT, because front() below needs a list that is not empty.
    ASSERT_EQ(names(ZvSkill::ofEnemy(4, 30)), "Thrust3 ");

    const ZvSkill s = ZvSkill::ofEnemy(4, 30).front();
    EXPECT_THAT((std::array{s.m_nPower, s.m_nSpeedPlus, s.m_nHitRate, s.m_nCritRate, s.m_nColumn8,
                            s.m_nMpCost, s.m_nSkillType, s.m_nEffectNo, s.m_nElement}),
                ElementsAre(40, 5, 90, 7, 8, 9, 1, 12, 3));
    EXPECT_EQ(s.getComment(), "Hard");
}

TEST_F(Records, BossTextsAndTheirFailures) {
    const std::string header = "b1_Chief_10_20_3_5_6_7_Grr_1_1_8";
    const std::string member = "#Bo_8_12_30_40_50_Hey";
    // Each failure has its own number: no member, a header with eleven of its twelve fields, a
    // member that is a single word, and a member one field short. In the last text five members
    // are enough and the sixth part is not looked at.
    const std::pair<std::string, int> cases[] = {
        {header, -1},
        {counting(0, 11) + member, -2},
        {header + member + "#abc", -3},
        {header + "#Bo_8_12_30_40_50", -4},
        {header + "_extra" + member + member + member + member + member + "#x", 0}};
    for (const auto& [text, result] : cases)
        EXPECT_EQ(ZvBossData().createFromString(text), result) << text;

    ZvBossData boss;
    ASSERT_EQ(boss.createFromString(header + member + member + "_1_2_3-4"), 0);
    // The map row is negated when it is read and turned back when it is saved, so the header comes
    // out with 20 again.
    EXPECT_EQ(boss.m_nMapY, -20);
    EXPECT_EQ(boss.members[0].m_nMemberLevel, 12);
    EXPECT_FALSE(boss.members[2].isPresent());
    // The first member had only its seven required fields and is saved with defaults for the rest.
    // The second brought "1_2_3-4", keeps it and gets only the last default.
    const std::string members = member + "_0_0_12-12-2-3-1_200-1000-5000" + member + "_1_2_3-4_200-1000-5000";
    EXPECT_EQ(boss.genSaveString(), header + members);

    // The id and the name in this text are ignored, as is everything from the "#" on. The empty
    // speech is replaced by text row 1270, and the members stay as they were.
    ASSERT_EQ(boss.editCommonInfoFromString("other_Name_1_2_3_4_5_6__7_8_9#x"), 0);
    EXPECT_EQ(boss.genSaveString(), "b1_Chief_1_2_3_4_5_6_1270_7_8_9" + members);
    // The number is too small for an int. It is held at the limit, and since the smallest int has
    // no positive counterpart, negating it must give hugeInt.
    ASSERT_EQ(boss.editCommonInfoFromString("k_n_0_-99999999999_0_0_0_0_t_0_0_0#x"), 0);
    EXPECT_EQ(boss.m_nMapY, hugeInt);
}

TEST_F(Records, GainsAreReportedOnlyWhenThereAreAny) {
    ZvRDataPlus gains;
    gains.setIDInDB(7);
    // An id alone is no gain, so there is nothing to send.
    EXPECT_EQ(gains.genSaveString(), "");
    gains.m_nExpPlus = 120;
    EXPECT_EQ(gains.genSaveString(), "7_0_120_" + StringUtil::join(std::vector(50, 0), '_') + "_e");

    // The numbers are positions again: the nine abilities take 6 to 14, the twelve waza 15 to 26,
    // and the practice points start at 27.
    gains = ZvRDataPlus::fromString(counting(0, 53) + "_e").value();
    EXPECT_THAT((std::array{gains.m_nFailPlus, gains.m_nAbilityPlus[Ability::knowledge],
                            gains.m_nWazaPlus[Waza::attack], gains.m_nSingleExpPlus[Practice::attack],
                            gains.m_nSkillCountPlus.back()}),
                ElementsAre(5, 6, 15, 27, 52));
    EXPECT_EQ(gains.genSaveString(), counting(0, 53) + "_e");
    // One number too few is refused. The next text has the right count of 54 fields, but a number
    // stands where the closing "e" must be.
    EXPECT_FALSE(ZvRDataPlus::fromString(counting(0, 52) + "_e"));
    EXPECT_FALSE(ZvRDataPlus::fromString(counting(0, 54)));
}
