// A new army's first hour, played by taps alone and with nothing arranged on the server. It fails when the
// world's tables leave a sensible player stuck, poor or bored, and then shows the diary. To see the curve:
//
//     export FIVEBANNERS_PLAY_SEED=7 FIVEBANNERS_PLAY_HOURS=5
//     build/release/tests/journeys-tests --gtest_filter='FirstHour.*/0'
//
// The seed also picks the leader and the keeper.
#include "journeys/newcomer/Newcomer.h"
#include "model/BattleRules.h"
#include "model/Lists.h"

namespace journey {
namespace {

using namespace std::chrono_literals;

class FirstHour : public Newcomer, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        if (HasFailure() || setting("FIVEBANNERS_PLAY_HOURS", 0) > 0)
            std::fputs(diary().c_str(), stdout);
    }
};
INSTANTIATE_TEST_SUITE_P(, FirstHour, testing::Values(english, chinese));

TEST_P(FirstHour, ASensiblePlayerGetsOnAndTriesEverything) {
    constexpr int candidates = 3;
    const int seed = setting("FIVEBANNERS_PLAY_SEED", GetParam() == english ? 9 : 4);
    begin({.language = GetParam(), .seed = static_cast<std::uint32_t>(seed)}, seed % candidates,
          seed / candidates % candidates);
    playUntil(40min);
    const auto beforeBreak = standing();
    takeABreak();
    EXPECT_THAT(standing(), testing::ContainerEq(beforeBreak));
    playUntil(1h);

    EXPECT_GE(ZvFunc::getMaxLvInTeam(G_aRoleData), 10);
    EXPECT_EQ(G_aRoleData.size(), std::size_t{fightSlotCount}) << "the team is full";
    EXPECT_GE(foesBeaten(), 10);
    EXPECT_LE(tally().longestRerun, 5) << "there is always somebody new to meet";
    EXPECT_GE(tally().won, 3 * tally().lost);
    EXPECT_GE(tally().teamBattlesWon, 1);
    EXPECT_GE(tally().raidsWon, 1);
    EXPECT_GE(tally().rests, 1);
    EXPECT_GE(tally().toolsUsed, 1);
    EXPECT_GE(tally().itemsWorn, fightSlotCount);
    EXPECT_GE(tally().upgrades, 1);

    playUntil(std::chrono::hours(setting("FIVEBANNERS_PLAY_HOURS", 1)));
}

} // namespace
} // namespace journey
