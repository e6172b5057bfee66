// The plain rules. None of these tests has a director, just as the server has none.
#include "model/BattleRules.h"
#include "model/ModelTest.h"

using namespace ZvFunc;

TEST(BattleRules, Damage) {
    // With equal sides the damage is the power, 50. Fifty more attack make it 125, fifty less 25.
    // A higher level and closeness raise it to 57, but the same lead on the other side does not
    // lower it: that row stays at 50. The last two rows check that extreme input ends at the
    // limits of int and does not wrap.
    const struct {
        int attack, defence, power, level, theirLevel, closeness, theirCloseness, damage;
    } cases[] = {
        {100, 100, 50, 10, 10, 0, 0, 50},
        {150, 100, 50, 10, 10, 0, 0, 125},
        {101, 100, 10, 10, 10, 0, 0, 11},
        {100, 150, 50, 10, 10, 0, 0, 25},
        {100, 110, 50, 10, 10, 0, 0, 42},
        {100, 100, 50, 15, 10, 30, 5, 57},
        {100, 100, 50, 10, 15, 5, 30, 50},
        {hugeInt, tinyInt, hugeInt, hugeInt, tinyInt, hugeInt, tinyInt, hugeInt},
        {hugeInt, tinyInt, tinyInt, 0, 0, 0, 0, tinyInt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Fu_getDamage(c.attack, c.defence, c.power, c.level, c.theirLevel, c.closeness, c.theirCloseness),
            c.damage);
    }
}

TEST(BattleRules, ClosenessFollowsElementRoleAndLevel) {
    // The element differs from the role's, 4 against 3, which halves the share: with equal
    // elements level 85 gives 600.
    EXPECT_EQ(Fu_adjustFriendship(1000, 4, 3, 85, 1), 300);
    // The role's row scales the share: rows 1, 35 and 36 keep all 600, rows 2, 37 and 38 keep 80
    // percent, which is 480, and row 50 keeps about a third.
    for (const auto& [row, share] :
         {std::pair{1, 600}, {35, 600}, {36, 600}, {2, 480}, {37, 480}, {38, 480}, {50, 199}})
        EXPECT_EQ(Fu_adjustFriendship(1000, 3, 3, 85, row), share) << row;

    // The share below the first step. Each round checks the level just before a step against the
    // previous share, and then the step itself. Up to level 70 the shares are whole divisions of
    // 1000, by 20, 15, 10, 8, 7, 6, 5, 4 and 3, so 1000 / 15 gives 66. From level 80 on they are
    // percentages, 60 to 100.
    int below = 50;
    for (const auto& [level, share] : {std::pair{5, 66},
                                       {10, 100},
                                       {20, 125},
                                       {30, 142},
                                       {40, 166},
                                       {50, 200},
                                       {60, 250},
                                       {70, 333},
                                       {80, 600},
                                       {100, 700},
                                       {110, 800},
                                       {120, 850},
                                       {130, 900},
                                       {140, 950},
                                       {150, 1000}}) {
        EXPECT_EQ(Fu_adjustFriendship(1000, 3, 3, level - 1, 1), below) << level;
        EXPECT_EQ(Fu_adjustFriendship(1000, 3, 3, level, 1), share) << level;
        below = share;
    }
    // 95 percent of 99999999. Multiplying by 95 before dividing goes beyond an int, so the sum
    // needs a wider type.
    EXPECT_EQ(Fu_adjustFriendship(99999999, 3, 3, 145, 1), 94999999);
    // The lowest step divides hugeInt by 20, which gives 107374182, and row 2 keeps 80 percent of
    // that.
    EXPECT_EQ(Fu_adjustFriendship(hugeInt, 3, 3, tinyInt, 2), 85899345);
}

TEST(BattleRules, AdvantageOfEveryElementAgainstEveryKind) {
    // One string for each kind, one digit for each element. Kinds 1 and 2 meet only the elements 1
    // and 2, kinds 3 to 6 only the elements 3 to 6, and each of these six kinds has one element
    // with a 2 and one with a 1. Kinds and elements 0 and 7 have no advantage at all.
    const std::string byKind[] = {"00000000", "02100000", "01200000", "00002010",
                                  "00010200", "00001020", "00020100", "00000000"};
    for (int kind = 0; kind < 8; ++kind) {
        for (int element = 0; element < 8; ++element)
            EXPECT_EQ(Fu_getKeDi(kind, element), byKind[kind][element] - '0') << kind << " " << element;
    }
}

TEST(BattleRules, LuckBonuses) {
    // Against a luck of 99 the bonus steps up at 101, 120, 151 and 201. The edges differ: 120 is
    // already in the higher step, while 150 and 200 are still in the lower one.
    for (const auto& [luck, bonus] : {std::pair{100, 6},
                                      {101, 8},
                                      {119, 8},
                                      {120, 12},
                                      {121, 12},
                                      {150, 12},
                                      {151, 20},
                                      {200, 20},
                                      {201, 25}})
        EXPECT_EQ(getSuccessPlus(luck, 99), bonus) << luck;
    // Adding one to these second values would give a zero divisor or an overflow. Both must simply
    // give the lowest bonus.
    EXPECT_EQ(getSuccessPlus(0, -1), 6);
    EXPECT_EQ(getSuccessPlus(5, hugeInt), 6);

    // With a last argument of 1 the lead of 500 against 100 does not help by itself: the result is
    // -15 until the third argument passes 20.
    EXPECT_EQ(getBaojiPlus(500, 100, -1, 0, 1), -15);
    EXPECT_EQ(getBaojiPlus(500, 100, 20, 0, 1), -15);
    EXPECT_EQ(getBaojiPlus(500, 100, 21, 0, 1), 20);
    // With a last argument of 0 the two values decide. 39 less costs one point, and the result
    // stays between -15 and 60 even for the extremes of int.
    EXPECT_EQ(getBaojiPlus(100, 139, -1, 0, 0), -1);
    EXPECT_EQ(getBaojiPlus(hugeInt, tinyInt, -1, 0, 0), 60);
    EXPECT_EQ(getBaojiPlus(tinyInt, hugeInt, -1, 0, 0), -15);
}

TEST(BattleRules, HeadsCapsAndCategories) {
    const std::vector army{roleWith({{RoleKey::level, 9}}), roleWith({{RoleKey::level, 99}}),
                           roleWith({{RoleKey::level, 10}})};
    // A role counts as one head plus one for every full ten levels: level 9 gives 1, level 99
    // gives 10 and level 10 gives 2.
    EXPECT_EQ(getTotalHeadNum(army), 1 + 10 + 2);
    EXPECT_EQ(getMaxLvInTeam(army), 99);
    EXPECT_EQ(getMaxLvInTeam({}), 0);

    // A flag that is not known, such as 3, falls back to the cap of flag 0.
    for (const auto& [flag, cap] : {std::pair{0, 99}, {1, 150}, {2, 199}, {3, 99}})
        EXPECT_EQ(Fu_getMaxLv(flag), cap);
    // One digit for each kind from -1 to 10, so the string can be read by position: kind 4 is the
    // sixth digit, a 4. Kinds outside the known ones give 1.
    std::string categories;
    for (int kind = -1; kind <= 10; ++kind)
        categories += std::to_string(getRoleKind(kind));
    EXPECT_EQ(categories, "111234212131");
}

TEST(StatFormula, Caps) {
    // Flag 7 is treated like flag 0, and tier 3 does not matter for either. With flag 2 the tier
    // lowers only the attack and defence caps: 800 and 700 in tier 0, then 100 more in tier 1.
    // Tiers outside 0 to 20 leave them at 9999.
    const struct {
        int vipFlag, tier, attack, defence, mp, speed;
    } cases[] = {
        {0, -1, 500, 500, 999, 500},     {7, 3, 500, 500, 999, 500},     {1, 3, 1500, 1500, 1999, 1500},
        {2, -1, 9999, 9999, 9999, 9999}, {2, 0, 800, 700, 9999, 9999},   {2, 1, 900, 800, 9999, 9999},
        {2, 3, 1100, 1000, 9999, 9999},  {2, 6, 1460, 1360, 9999, 9999}, {2, 20, 5800, 5700, 9999, 9999},
        {2, 21, 9999, 9999, 9999, 9999},
    };
    for (const auto& c : cases) {
        // Asks for the cap of one stat under the current case. One attack and one defence are
        // sampled among the four stats.
        const auto cap = [&](Stat stat) { return StatFormula::cap(stat, c.vipFlag, c.tier); };
        EXPECT_THAT((std::array{cap(Stat::ceAttack), cap(Stat::farDefence), cap(Stat::mp), cap(Stat::speed)}),
                    testing::ElementsAre(c.attack, c.defence, c.mp, c.speed))
            << c.vipFlag << " " << c.tier;
    }
}

TEST(StatFormula, CapsThenAddsTheWazaThenGrows) {
    using enum RoleKey;
    // The order shows in the defence: 600 is cut to 500, its waza makes that 550, and the growth
    // of 115 percent gives 632. Capping last would give 500. A waza level of 10 adds nothing, so
    // the far attack of 100 only grows to 115, just as 20 becomes 23. The speed is cut to 500 and
    // does not grow.
    const auto values = StatFormula::battleValues(roleWith({{oldId, 21},
                                                            {level, 60},
                                                            {attack, 101},
                                                            {keyOf(Waza::attack), 4},
                                                            {defence, 600},
                                                            {keyOf(Waza::defence), 2},
                                                            {farAttack, 100},
                                                            {keyOf(Waza::farAttack), 10},
                                                            {farDefence, 20},
                                                            {ceAttack, 40},
                                                            {ceDefence, 60},
                                                            {speed, 600},
                                                            {luck, 10},
                                                            {keyOf(Waza::luck), 1},
                                                            {knowledge, 2000},
                                                            {keyOf(Waza::mp), 9},
                                                            {keyOf(Waza::hp), 5}}));
    EXPECT_THAT(values.stats.numbers, testing::ElementsAre(999, 140, 632, 115, 23, 46, 69, 500, 11, 863));
    EXPECT_EQ(values.clipCount, 1);

    // Level 59 is the last one at 110 percent for this row; the role above, at level 60, already
    // grows by 115.
    EXPECT_EQ(StatFormula::growthRate(21, 59), 110);
    EXPECT_EQ(StatFormula::growthRate(298, 0), 102);
    EXPECT_EQ(StatFormula::growthRate(282, 99), 100);
    // At level 1 the hit points depend on the kind alone, and a kind without its own figure, such
    // as 9, gets 100.
    for (const auto& [roleKind, hp] :
         {std::pair{1, 100}, {2, 120}, {3, 90}, {4, 80}, {5, 125}, {6, 110}, {9, 100}})
        EXPECT_EQ(StatFormula::battleValues(roleWith({{level, 1}, {kind, roleKind}})).stats[Stat::hp], hp);
}

TEST(Growth, ExperienceCurve) {
    // The kind scales the curve: level 2 takes 108 for kind 1 and 100 for kind 2, and the unknown
    // kind 77 takes 105. Levels above the cap count as the cap, so with flag 0 level 150 costs the
    // same as 99, while flag 2 allows 199.
    const struct {
        int level, kind, vipFlag, exp;
    } cases[] = {
        {1, 1, 0, 0},         {2, 1, 0, 108},        {3, 1, 0, 259},     {4, 1, 0, 470},
        {5, 1, 0, 767},       {2, 2, 0, 100},        {2, 77, 0, 105},    {14, 1, 0, 21160},
        {15, 1, 0, 28187},    {50, 6, 0, 444795},    {51, 6, 0, 474409}, {99, 2, 0, 8931755},
        {150, 2, 0, 8931755}, {199, 9, 2, 70842392},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Growth::levelExp(c.level, c.kind, c.vipFlag), c.exp) << c.level;
}

TEST(Growth, LevelUpAddsTableGainsBonusesAndTalents) {
    // The level is the one reached. Each ability gains 1 from the table, and some levels add a
    // talent: at 20 the seventh ability gets 1 + 1 + 40 = 42, and the first gets 1 + 1 + 1 = 3.
    // Level 34 brings the first talent again, as 17 did, and level 23 brings none.
    const struct {
        int level;
        std::array<int, 9> gains;
    } cases[] = {
        {2, {1, 1, 1, 1, 1, 1, 1, 1, 1}},   {16, {2, 1, 1, 1, 1, 1, 1, 1, 1}},
        {17, {1, 11, 1, 1, 1, 1, 1, 1, 1}}, {18, {1, 1, 21, 1, 1, 1, 1, 1, 1}},
        {19, {1, 1, 1, 1, 1, 31, 1, 1, 1}}, {20, {3, 2, 2, 2, 2, 2, 42, 2, 2}},
        {21, {1, 1, 1, 51, 1, 1, 1, 1, 1}}, {22, {1, 1, 1, 1, 61, 1, 1, 1, 1}},
        {23, {1, 1, 1, 1, 1, 1, 1, 1, 1}},  {34, {1, 11, 1, 1, 1, 1, 1, 1, 1}},
    };
    AbilityPoints perLevel;
    perLevel.numbers.fill(1);
    for (const auto& c : cases) {
        RoleValues role = roleWith({{RoleKey::level, c.level - 1}});
        // The talents are 10, 20, 30 and so on, so the tens of a gain tell which talent was added.
        for (int i = 0; i < talentCount; ++i)
            role[RoleKey::talent1 + i] = 10 * (i + 1);
        // No random function is passed, so no waza is drawn although each has room.
        const auto result = Growth::levelUp(role, 0, perLevel, {}).value();
        EXPECT_EQ(role.level(), c.level);
        EXPECT_EQ(result.gains.numbers, c.gains) << c.level;
        EXPECT_FALSE(result.waza);
        // The abilities began at 0, so after one step they must equal the gains reported.
        for (const Ability ability : allOf<Ability>)
            EXPECT_EQ(role.ability(ability), result.gains[ability]);
    }
    RoleValues capped = roleWith({{RoleKey::level, 99}});
    // At the cap nothing is returned. Flag 1 has a higher cap, and the same role can go on.
    EXPECT_FALSE(Growth::levelUp(capped, 0, perLevel, {}));
    EXPECT_TRUE(Growth::levelUp(capped, 1, perLevel, {}));
}

TEST(Growth, DrawsUntilAWazaHasRoomAndNotAtAllWhenNoneHas) {
    RoleValues role;
    // All waza are full at 9 except the last one, which has room for a single point.
    for (const Waza waza : allOf<Waza>)
        role[keyOf(waza)] = 9;
    role[keyOf(Waza::regeneration)] = 8;
    int draws = 0;
    // Returns 45, 46, 47 and so on, and counts how often it was asked.
    const auto random = [&] { return 45 + draws++; };

    // The draws that land on full waza are repeated until the 45th, with the value 89, finds
    // regeneration.
    EXPECT_EQ(Growth::levelUp(role, 0, {}, random)->waza, Waza::regeneration);
    EXPECT_EQ(role.waza(Waza::regeneration), 9);
    EXPECT_FALSE(Growth::levelUp(role, 0, {}, random)->waza);
    // The second call found all waza full and did not draw at all. Without that check up front it
    // would go on drawing without end.
    EXPECT_EQ(draws, 45);
}

TEST(Growth, PracticeNeedAndSkillLevels) {
    // The same attack of 1200 needs 20250 with tier -1 and only 250 in tier 2. For hugeInt the
    // need stops at the limit of int.
    const struct {
        int attack, vipFlag, tier, need;
    } cases[] = {{1200, 0, -1, 20250}, {1200, 1, 1, 20200}, {1200, 0, 2, 250},
                 {1200, 0, 5, 150},    {9999, 2, 20, 100},  {hugeInt, 0, tinyInt, hugeInt}};
    for (const auto& c : cases) {
        const auto role = roleWith({{RoleKey::attack, c.attack}, {RoleKey::vipFlag, c.vipFlag}});
        EXPECT_EQ(Growth::practiceNeed(role, Practice::attack, c.tier), c.need);
    }

    int level = 1;
    for (const auto& [uses, bonus] : {std::pair{100, 5},
                                      {500, 10},
                                      {2000, 15},
                                      {10000, 20},
                                      {50000, 30},
                                      {200000, 45},
                                      {500000, 60},
                                      {999999, 100}}) {
        // One use less must still be the level before. EXPECT_EQ evaluates its arguments once, so
        // the increment in the next line raises the level by one for each step, from 1 to 9.
        EXPECT_EQ(Growth::skillLevel(uses - 1), level);
        EXPECT_EQ(Growth::skillLevel(uses), ++level);
        EXPECT_EQ(Growth::skillDamagePlus(uses), bonus);
    }
    // A negative count of uses gives no bonus.
    EXPECT_EQ(Growth::skillDamagePlus(tinyInt), 0);
}
