/*
 * Checks what an army can do in the scenes of the map: beat bosses to open a way, pick finds, sign
 * in, tip characters and raise its level. The tests send requests as Ann and compare the fields of
 * the answer with a later sync, so that reply and stored state must agree. Time passes only when a
 * test moves `now`, and money comes from `makeRich` where the starting purse is too small.
 */
#include "server/Fixture.h"

namespace test {
namespace {

using Map = Served;

TEST_F(Map, TheSevenCharactersStandInTheirScenes) {
    for (const auto& [scene, row] :
         {std::pair{7, 16}, {20, 17}, {21, 26}, {22, 20}, {24, 21}, {25, 22}, {39, 29}})
        EXPECT_EQ(std::ranges::count(ann.bosses(scene), row,
                                     [](const ZvBossData& boss) { return boss.members[0].m_nMemberRoleId; }),
                  1)
            << scene;
}

TEST_F(Map, AWayStaysLockedUntilEveryBossBeforeItHasBeenBeaten) {
    for (const ZvBossData& boss : ann.bosses(10)) {
        // Asked before each victory, so the way must still be closed when a single boss is left.
        EXPECT_EQ(ann.ask("scene", 10).text(2), "31");
        ASSERT_THAT(ann.report({.opponent = boss.m_strBossKey, .scene = 10}), Succeeds());
    }
    EXPECT_EQ(ann.ask("scene", 10).text(2), "");
    // Ann's victories open the way for her alone.
    EXPECT_EQ(join("Bob").ask("scene", 10).text(2), "31");
}

TEST_F(Map, AFindGrowsBackOvernightOrAfterAVictory) {
    const auto pickStele = [&] { return ann.ask("pick", "", 20, 3, 1); };
    const Answer first = pickStele();
    ASSERT_THAT(first, Succeeds());
    // The answer numbers the ores from 1, but the list starts at 0.
    EXPECT_EQ(ann.sync().ore.at(first.number(2) - 1), first.number(3));
    EXPECT_THAT(pickStele(), IsRefused());
    ann.report({.opponent = "oldShi", .scene = 20});
    EXPECT_THAT(pickStele(), Succeeds());
    now += day;
    // Asked after the new day has begun, so these are refused for their arguments and not because
    // the find is gone. The last pick shows that they didn't use it up.
    EXPECT_THAT(ann.ask("pick", "", 20, 3, 50), IsRefused());
    EXPECT_THAT(ann.ask("pick", "", 20, 5, 1), IsRefused());
    EXPECT_THAT(pickStele(), Succeeds());
}

TEST_F(Map, SigningInPaysOnceADayAndGoesRoundItsCycle) {
    const Holdings before = ann.sync();
    int coins = 0;
    int gems = 0;
    for (int i = 0; i < 31; ++i, now += day) {
        const Answer answer = ann.ask("sign-in");
        ASSERT_GE(answer.size(), 19);
        // The day counts from 1 and starts again after the last record: with a cycle of 7, the
        // eighth sign-in would be day 1.
        EXPECT_EQ(answer.number(16), i % std::ssize(answer.records(15)) + 1);
        coins += answer.number(2);
        gems += answer.number(11);
        // The clock hasn't moved yet, so this is still the same day.
        EXPECT_THAT(ann.ask("sign-in"), IsRefused());
    }
    EXPECT_GT(gems, 0);
    EXPECT_EQ(ann.sync()[EnvKey::money], before[EnvKey::money] + coins);
    EXPECT_EQ(ann.sync()[EnvKey::diamonds], before[EnvKey::diamonds] + gems);
}

TEST_F(Map, ATipBuysClosenessToTheElementThatTheClientNames) {
    // The sum must be the one that the scene asks for, and scene 6 has nobody to tip.
    EXPECT_THAT(ann.ask("tip", 1, 7), IsRefused());
    EXPECT_THAT(ann.ask("tip", 500, 6), IsRefused());
    makeRich();
    int coins = ann.sync()[EnvKey::money];
    for (const auto& [scene, element] : {std::pair{7, 3}, {20, 1}, {21, 2}, {22, 6}, {24, 4}, {25, 5}}) {
        const int cost = scene == 7 ? 300 : 500;
        const Answer answer = ann.ask("tip", cost, scene);
        EXPECT_EQ(answer.number(2), element);
        EXPECT_GT(answer.number(3), 0);
        EXPECT_EQ(answer.number(3), ann.sync()[EnvKey::closeness(element)]);
        EXPECT_EQ(answer.number(4), coins -= cost);
    }
    EXPECT_THAT(ann.ask("tip", 500, 39), Succeeds());
}

TEST_F(Map, ArmyLevelsCostWhatTheClientQuotes) {
    EXPECT_THAT(ann.ask("army-level"), IsRefused());
    makeRich();
    int coins = ann.sync()[EnvKey::money];
    int level = 1;
    // These add up to 1347000, well below the 5000000 granted, so the refusal after the loop comes
    // from the highest level and not from an empty purse.
    for (const int cost : {4000, 9000, 16000, 50000, 72000, 147000, 320000, 729000}) {
        const Answer answer = ann.ask("army-level");
        EXPECT_EQ(answer.number(2), coins -= cost);
        EXPECT_EQ(answer.number(4), ++level);
    }
    EXPECT_THAT(ann.ask("army-level"), IsRefused());
}

TEST_F(Map, EveryTopicHasSomethingToSayAndEveryCountedPageExists) {
    for (const int topic : {29, 30, 32, 33, 34})
        EXPECT_NE(ann.ask("message", topic).text(2), "") << topic;
    for (const int topic : {15, 16}) {
        // Five entries fill a page, rounded up: 10 entries make 2 pages and 11 make 3. The page
        // after the last must be empty.
        const int pages = (ann.ask("message", topic, 1).number(3) - 1) / 5 + 1;
        EXPECT_GT(pages, 1);
        EXPECT_THAT(ann.ask("message", topic, pages).text(2), testing::HasSubstr("."));
        EXPECT_EQ(ann.ask("message", topic, pages + 1).text(2), "");
    }
}

} // namespace
} // namespace test
