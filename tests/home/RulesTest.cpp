// What the home decides without a screen: its prices and the reading of a stage.
#include "core/CsvUtil.h"
#include "home/ZvScript.h"
#include "model/Prices.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Prices, AnArmyLevelCostsItsSquareTimesARisingRate) {
    constexpr int rates[] = {1000, 1000, 1000, 1000, 2000, 2000, 3000, 5000, 9000};
    for (int level = 1; level <= highestArmyLevel; ++level)
        EXPECT_EQ(armyLevelCost(level), level * level * rates[level - 1]);
    // A level outside the table costs nothing, and must not be used to look up a rate.
    EXPECT_EQ(armyLevelCost(INT_MIN), 0);
}

TEST(Prices, ATeleportCostsByTheTentAndTheHead) {
    EXPECT_EQ(teleportCost(1, 1, 8), 80);
    EXPECT_EQ(teleportCost(2, 5, 8), 120);
    EXPECT_EQ(teleportCost(3, 5, 8), 40);
    // A product too large for an int stops at the largest one instead of wrapping round.
    EXPECT_EQ(teleportCost(1, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(teleportCost(9, 1, 8), std::nullopt);
}

TEST(Prices, ADearerTentLeadsToAFullerBed) {
    // The last type is not one of the three known tents, and gives the same range as the third.
    for (const auto& [type, least, most] : {std::tuple{1, 50, 70}, {2, 40, 50}, {3, 21, 40}, {9, 21, 40}}) {
        std::set<int> found;
        // Goes through all hundred chances, so the ordered set shows the true least and greatest
        // amounts.
        for (int chance = 0; chance < 100; ++chance)
            found.insert(moneyInBed(type, chance));
        EXPECT_EQ(*found.begin(), least);
        EXPECT_EQ(*found.rbegin(), most);
    }
}

TEST(Script, AStageIsItsOwnRowsInOrderAndNeverTheHeader) {
    const CsvTable table({"stage,slot,role,step,x,y,facing,text", "5,1,-16,1,320,-386,2,", "0,0,0,8,0,0,0,",
                          "5,1,0,2,0,0,0,One#Two"});
    const auto steps = ZvScript::readStage(table, 5);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].m_nStepType, ZvScript::Step::create);
    EXPECT_EQ(steps[0].m_nRoleCode, -16);
    EXPECT_EQ(steps[0].m_nPosY, -386);
    EXPECT_EQ(steps[1].m_strMsg, "One#Two");
    // The header's "stage" is no number and could pass for 0, but only the real row of stage 0 may
    // come back.
    EXPECT_EQ(ZvScript::readStage(table, 0).size(), 1u);
}

} // namespace
