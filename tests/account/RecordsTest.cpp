// The records of the rankings and of the camp's log, and the lines that they are shown as.
#include "account/EventRecord.h"
#include "account/ZvRank.h"
#include "ui/Stage.h"

using Records = Stage;

// Records end with '#' and their fields are split by '_'. The third has eight fields where the
// first has nine, so reading stops there and the complete fourth record is lost as well. The
// second shows that a surplus field does no harm and that an army level of "x" reads as 0.
TEST_F(Records, TheRankingsEndAtTheFirstShortRecord) {
    const auto list = ZvRank::readList("7_Oak_3_1_2_0_450_1_Elm#8_Ash_x_0_0_1_9_2_c_more#9_Fir_1_0_0_0_5_3#"
                                       "10_Yew_1_0_0_0_5_4_c");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getName(), "Oak");
    EXPECT_EQ(list[0].getNumPub(ZvRank::armyLevel), 3);
    EXPECT_EQ(list[0].getNumPub(ZvRank::standing), 2);
    EXPECT_EQ(list[0].getNumPri(ZvRank::rankedValue), 450);
    EXPECT_EQ(list[1].getNumPub(ZvRank::armyLevel), 0);
}

TEST_F(Records, ARankedValueIsWordedByItsKindAndItsSize) {
    // Amounts are written in full up to 99,999,999; from 100,000,000 on they are divided by 1000
    // and get a "k". Kinds without wording of their own, here 11 and 18, fall back to points.
    const std::tuple<int, int, const char*> cases[] = {
        {RankKind::money, 99'999'999, "99999999 coins"},
        {RankKind::money, 100'000'000, "100000k coins"},
        {RankKind::trophies, 5, "5 merit"},
        {RankKind::firstCloseness, 5, "Closeness 5"},
        {RankKind::lastCloseness, 200'000'000, "Closeness 200000k"},
        {11, 5, "5 points"},
        {18, -5, "-5 points"},
    };
    for (const auto& [kind, value, words] : cases) {
        ZvRank rank;
        rank.setNumPri(ZvRank::rankedValue, value);
        EXPECT_EQ(rank.valueText(kind), words);
    }
}

TEST_F(Records, TheLogPassesOverShortRecordsAndWordsEachKind) {
    // Forty digits fit no integer type, so the id has to be kept as text.
    const std::string longId(40, '7');
    // The second record lacks its last field and is skipped without ending the list, unlike in the
    // rankings. The last one is complete but exceeds the limit of 3. The name "%s%n" must come out
    // unchanged, which fails if names are ever used as part of a format.
    const auto records = EventRecord::readPage("noon_" + longId +
                                                   "_Oak_Elm_0_0_4_5_6_0_ref_12#"
                                                   "short_1_Oak_Elm_0_0_4_5_6_0_ref#"
                                                   "dusk_1_%s%n_Elm_1_1_4_5_6_1_ref_0#"
                                                   "dawn_1_Oak_Elm_2_7_4_5_6_0_ref_0_more#"
                                                   "surplus_1_Oak_Elm_0_0_4_5_6_0_ref_0",
                                               3);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line(), "noon  Oak of Elm beat your guard. Merit won: 4.");
    EXPECT_EQ(records[1].line(), "dusk  %s%n of Elm attacked and was beaten off. (notice)");
    EXPECT_EQ(records[2].line(), "dawn  Oak of Elm stole 5 coins and 6 ore.");
    EXPECT_EQ(records[0].armyId, longId);
    EXPECT_EQ(records[0].messageId, 12);
    EXPECT_TRUE(records[0].canAvenge);
    EXPECT_FALSE(records[1].canAvenge);
}
