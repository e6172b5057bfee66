/*
 * Follows an attempt at persuasion through its stages. A recruit rate becomes a code, the code and
 * the circumstances either settle the result at once or give a chance, and a draw is then held
 * against that chance.
 */
#include "battle/PersuasionRules.h"

#include <gtest/gtest.h>

namespace {

using enum PersuasionOption;
using enum PersuasionResult;

TEST(PersuasionRules, ARecruitRateBecomesAChanceOrARefusal) {
    EXPECT_EQ(persuasionCode(0, 0), 0);
    EXPECT_EQ(persuasionCode(3000, 0), 3000);
    EXPECT_EQ(persuasionCode(-1, 1), -7);
    EXPECT_EQ(persuasionCode(-10000, 1), -7);
    // The same rate gives a refusal without the flag and a chance with it: 13000 - 10000 = 3000.
    // At exactly -10000 nothing is left over, so the refusal stands.
    EXPECT_EQ(persuasionCode(-13000, 0), -6);
    EXPECT_EQ(persuasionCode(-13000, 1), 3000);
}

TEST(PersuasionRules, SomeAttemptsFailWithoutADraw) {
    // Cases that meet several obstacles fix their order: a full army comes before too many tries,
    // and both come before the code -7. Neighbouring cases mark the limits, such as 197 and 198
    // roles for a vip.
    const std::pair<PersuasionAttempt, std::optional<PersuasionResult>> cases[] = {
        {{.code = 1, .tries = 4, .roleCount = 98, .fighterFame = 5, .enemyFame = 5}, std::nullopt},
        {{.code = -7, .tries = 5, .roleCount = 99}, armyFull},
        {{.code = 1, .roleCount = 197, .vip = true}, std::nullopt},
        {{.code = 1, .roleCount = 198, .vip = true}, armyFull},
        {{.code = -7, .tries = 5}, tooManyTries},
        {{.code = -7, .enemyFame = 1}, never},
        {{.code = -6}, vipOnly},
        {{.option = fortune, .code = 0}, noChance},
        {{.option = fortune, .code = 1, .enemyFame = 1}, tooFamous},
    };
    // The case number is computed from the element's address, so each has to remain a reference
    // into the array.
    for (const auto& each : cases)
        EXPECT_EQ(foregoneResult(each.first), each.second) << "case " << &each - cases;
}

TEST(PersuasionRules, TheChanceGrowsWithTheOfferAndTheEnemysWounds) {
    const auto against = [](PersuasionAttempt attempt, int enemyHp) {
        attempt.fighterHp = 50;
        attempt.enemyHp = enemyHp;
        attempt.enemyMaxHp = 100;
        return persuasionChance(attempt);
    };
    EXPECT_EQ(against({.option = wages, .code = 3000, .vip = true, .closeness = 1000}, 50), 1580);
    EXPECT_EQ(against({.code = 3000, .closeness = 100}, 4), 3100);
    EXPECT_EQ(against({.option = plead, .code = 3000}, 4), 3350);
    EXPECT_EQ(against({.option = gift, .code = 3000}, 4), 3700);
    EXPECT_EQ(against({.code = 3000}, 20), 2400);
    // One hit point more than a fifth of the maximum cuts the chance from 80 % of the code, 2400,
    // to 20 %, 600.
    EXPECT_EQ(against({.code = 3000}, 21), 600);
    EXPECT_EQ(against({.code = 3000}, 51), 200);
    // The code is close to the largest int, so adding to it or multiplying it carelessly would
    // overflow before the cap applies.
    EXPECT_EQ(against({.code = 2000000000, .vip = true, .closeness = 1}, 4), 9999);
    EXPECT_EQ(against({.option = fortune, .code = 1}, 100), certainty);
}

TEST(PersuasionRules, TheDrawMustLieBelowTheChance) {
    EXPECT_EQ(drawnResult(1580, 1578), wonOver);
    // A draw of one less than the chance is already refused. Even certainty loses to the draw
    // 19999 below.
    EXPECT_EQ(drawnResult(1580, 1579), refused);
    EXPECT_EQ(drawnResult(certainty, 19998), wonOver);
    EXPECT_EQ(drawnResult(certainty, 19999), refused);
}

} // namespace
