#include "battle/StrikeRules.h"

#include <gtest/gtest.h>

namespace {

using enum StrikeOutcome::Kind;

// Draws: for a spread of 100 %, and for a test that passes or fails at the rates below.
constexpr int even = 5;
constexpr int yes = 0;
constexpr int no = 99;

constexpr int fire = 3, wind = 4, water = 6;

/// Between equals, so that the base damage is the skill's power of 100.
Strike plainStrike() {
    return {.skill = {.m_nPower = 100, .m_nHitRate = 80, .m_nCritRate = 10, .m_nSkillType = SkillType::close},
            .struck = {.kind = fire, .hp = 500}};
}

struct Case {
    const char* name;
    std::function<void(Strike&)> change;
    std::vector<int> draws;
    StrikeOutcome outcome;
};

void asItIs(Strike&) {}

auto ofElement(int element) {
    return [=](Strike& strike) { strike.skill.m_nElement = element; };
}

auto ofType(int type, int struckHp = 500) {
    return [=](Strike& strike) {
        strike.skill.m_nSkillType = type;
        strike.struck.hp = struckHp;
    };
}

auto ofPower(int power, DamageScale scale = {}) {
    return [=](Strike& strike) {
        strike.skill.m_nPower = power;
        strike.scale = scale;
    };
}

void capped(Strike& strike) {
    strike.striker.capTier = 20;
    strike.striker.clipCount = 1;
}

void closeToTheElement(Strike& strike) {
    strike.skill.m_nElement = strike.striker.kind = 1;
    strike.striker.oldId = 1;
    strike.striker.level = strike.struck.level = 150;
    strike.striker.closeness = 300;
}

TEST(StrikeRules, AStrikeUsesExactlyItsDrawsInOrder) {
    constexpr int huge = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"lowest spread", asItIs, {0, yes, no}, {plain, 95}},
        {"highest spread", asItIs, {10, yes, no}, {plain, 105}},
        {"equal luck adds 6 to the hit rate", asItIs, {even, 85, no}, {plain, 100}},
        {"a miss has no critical test", asItIs, {even, 86}, {missed, 0}},
        {"last critical draw", asItIs, {even, yes, 9}, {critical, 250}},
        {"first draw that is not critical", asItIs, {even, yes, 10}, {plain, 100}},
        {"capped stats cost the critical", capped, {even, yes, yes}, {plain, 100}},
        {"advantage", ofElement(water), {even, yes, no}, {strong, 200}},
        {"a critical ignores the advantage", ofElement(water), {even, yes, yes}, {critical, 250}},
        {"disadvantage", ofElement(wind), {even, yes, no}, {resisted, 50}},
        {"resisted critical", ofElement(wind), {even, yes, yes}, {critical, 175}},
        {"closeness", closeToTheElement, {even, yes, no}, {plain, 130}},
        {"top skill level", [](Strike& strike) { strike.skillBonus = 100; }, {0, yes, no}, {plain, 190}},
        {"mercy", ofType(SkillType::merciful, 30), {even, yes, no}, {plain, 29}},
        {"critical mercy", ofType(SkillType::merciful, 200), {even, yes, yes}, {critical, 199}},
        {"a trick has no critical test", ofType(SkillType::lowerDefence), {even, yes}, {trick, 100}},
        {"a trick can miss", ofType(SkillType::cure), {even, no}, {missed, 0}},
        {"at least 1", ofPower(0), {even, yes, no}, {plain, 1}},
        {"at most 9999", ofPower(huge, {huge, 1}), {10, yes, yes}, {critical, 9999}},
        {"team bonus and distance", ofPower(100, {120, 2}), {even, yes, no}, {plain, 60}},
        {"team bonus against an enemy", ofPower(100, {80, 1}), {even, yes, no}, {plain, 80}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Strike strike = plainStrike();
        each.change(strike);
        std::size_t drawn = 0;
        const StrikeOutcome outcome = resolveStrike(strike, [&] { return each.draws.at(drawn++); });
        EXPECT_EQ(outcome.kind, each.outcome.kind);
        EXPECT_EQ(outcome.damage, each.outcome.damage);
        EXPECT_EQ(drawn, each.draws.size());
    }
}

TEST(StrikeRules, OneStrikeWorkedOutByHand) {
    // A blow at close quarters between two quite different units, each close to the skill's element in its
    // own way. The hit bonus of luck 50 against 40 is 12, so the hit rate is 102 and any draw hits; the
    // critical bonus is (50 - 40) / 20 = 0, so the critical rate stays 5.
    const Strike strike{
        .skill = {.m_nPower = 120,
                  .m_nHitRate = 90,
                  .m_nCritRate = 5,
                  .m_nSkillType = SkillType::close,
                  .m_nElement = fire},
        .skillBonus = 20,
        .striker =
            {.power = 181, .luck = 50, .level = 45, .kind = fire, .oldId = 2, .hp = 400, .closeness = 2000},
        .struck = {
            .power = 150, .luck = 40, .level = 30, .kind = 1, .oldId = 50, .hp = 900, .closeness = 900}};
    // Closeness. The striker is of the skill's element and a second main role at level 45:
    //     2000 * 4 / 5 = 1600, / 6 = 266.
    // The struck unit is of another element, no main role, at level 30:
    //     900 / 2 = 450, / 3 = 150, / 7 = 21.
    // Base damage. The higher level adds 45 - 30 to the power: 135. The attack exceeds the defence by 31:
    //     135 + ceil(135 * 31 * 0.02) + 31 * 0.5 = 135 + ceil(83.7) + 15.5 = 234.5, cut to 234;
    //     the closer side adds (266 - 21) / 10 = 24: 258.
    // Draws: 18 % 11 = 7 gives a spread of 102 %; 101 % 100 = 1 hits; 150 % 100 = 50 is no critical, and fire
    // has no advantage over kind 1:
    //     258 * 102 / 100 = 263, * (100 + 20) / 100 = 315.
    const std::vector<int> draws{18, 101, 150};
    std::size_t drawn = 0;
    EXPECT_EQ(resolveStrike(strike, [&] { return draws.at(drawn++); }), (StrikeOutcome{plain, 315}));
    EXPECT_EQ(drawn, draws.size());
}

TEST(StrikeRules, TheTypeOfSkillChoosesTheStats) {
    EXPECT_EQ(clashOf(2).attack, Stat::farAttack);
    for (const int type : {3, 4, 5, 101, 102, 103, 201})
        EXPECT_EQ(clashOf(type).defence, Stat::ceDefence) << type;
    for (const int type : {0, 1, 6, 104, 200})
        EXPECT_EQ(clashOf(type).attack, Stat::attack) << type;
}

TEST(StrikeRules, ExperienceAndCures) {
    EXPECT_EQ(experienceForHit(2), std::nullopt);
    EXPECT_EQ(experienceForHit(3), 1);
    EXPECT_EQ(experienceForHit(2399), 48);
    EXPECT_EQ(experienceForHit(9999), 49);
    EXPECT_EQ(curedHp(100, 1000, 0), 200);
    EXPECT_EQ(curedHp(100, 1000, 2), 400);
    EXPECT_EQ(curedHp(100, 1000, 9), 1000);
}

} // namespace
