/*
 * Checks how the server books a reported battle: what it adds to roles, purse and equipment, and
 * what it turns down. The longest test lets the client's own PlayerV2 live through the same
 * battles and compares the saved forms, so that client and server cannot drift apart unnoticed.
 * The others report single battles with chosen gains, survivors or persuaded bosses and compare
 * holdings before and after. Refused and repeated reports are judged by a snapshot of everything
 * the army has, which must stay the same.
 */
#include "core/Setup.h"
#include "model/PlayerV2.h"
#include "server/Fixture.h"
#include "support/FakePlatform.h"

namespace test {
namespace {

using Report = Served;

// Makes the saved form of one role's gains. An identifier below 1 is raised to 1, so gains that
// name nobody go to the main role, while an explicit 2 stays 2.
std::string gainsOf(ZvRDataPlus gains) {
    gains.m_nIDInDB = std::max(gains.m_nIDInDB, 1);
    return gains.genSaveString();
}

TEST_F(Report, TheNextSyncGivesWhatTheClientsOwnUnitHas) {
    FakePlatform platform;
    platform.folder = FIVEBANNERS_PACK_DIR;
    // Role 1 wears the item from the start, so that each battle also gives it experience, which
    // the last check in the loop compares with field 11 of the reply.
    ann.ask("equipment-change", ann.ask("equipment-buy", 101, 1).number(5), 1, 1);

    // Far enough for talents, the experience waza and a rise by practice to come into it.
    for (int battle = 0; battle < 30; ++battle) {
        const Holdings before = ann.sync();
        const ZvBossData boss = ann.bosses(21).at(1);
        const auto unit = engine::make<PlayerV2>();
        // The unit starts each round from the role as the server holds it, so a mismatch belongs
        // to the battle whose number is printed.
        unit->setDataPlayerFromRoleData(before.team[0], false);
        for (const BossMember& enemy : boss.members) {
            unit->plusSkillCount(1, 2);
            unit->plusSingleExp(Practice::attack, 2);
            unit->plusMingSheng(enemy.m_nFameBase);
            unit->plusExp(enemy.m_nExpBase, true);
            // Levels are checked after each enemy, not once at the end, because the gains that
            // follow depend on the level reached by then.
            unit->chkLevelUp();
        }
        unit->plusWin(1);
        unit->checkSingleExp();

        // The gains are written out before the reply's own experience and fame are added to the
        // unit. Adding them earlier would make the client claim rewards that the server grants by
        // itself, and they would count twice.
        const Answer reply =
            ann.report({.opponent = boss.m_strBossKey, .scene = 21, .gains = unit->getPlusString()});
        ASSERT_THAT(reply, Succeeds());
        unit->plusExp(reply.number(2), true);
        unit->plusMingSheng(reply.number(3));

        const Holdings after = ann.sync();
        ASSERT_EQ(after.team[0].genSaveString(), unit->genSaveString()) << battle;
        EXPECT_EQ(after[EnvKey::money], before[EnvKey::money] + reply.number(4));
        EXPECT_EQ(after[EnvKey::heads], before[EnvKey::heads] + 3 + 2 + 2);
        EXPECT_EQ(after[EnvKey::diamonds], before[EnvKey::diamonds] + reply.number(7));
        // The diamonds are a reward for the first victory over this boss; the 29 later ones bring
        // none.
        EXPECT_EQ(reply.number(7) > 0, battle == 0);
        // Field 9 counts the ores from 1, the vector from 0.
        EXPECT_EQ(after.ore.at(reply.number(9) - 1), before.ore.at(reply.number(9) - 1) + reply.number(10));
        EXPECT_EQ(after.items[0][EquKey::exp], before.items[0][EquKey::exp] + reply.number(11));
    }
    EXPECT_GT(ann.sync().team[0].level(), 34);
    ZvFunc::removeGArray();
}

TEST_F(Report, OnlyTheSurvivorsShareAndTheirSharesAreRoundedUp) {
    for (int i = 0; i < 3; ++i)
        ann.ask("join-team", 1, recruit(ann));
    const std::vector<ZvRoleData> before = ann.sync().team;
    // Survivors are named by role identifier. The recruits get 3, 4 and 5, so the team is 1, 3, 4,
    // 5, and "1_3_5" leaves out role 4, which is index 2 below.
    const Answer reply = ann.report({.opponent = "gang", .scene = 26, .team = true, .survivors = "1_3_5"});
    // A total that divides by 3 would not show the rounding, and the formula below would be one
    // too high. With 10, for example, each survivor gets 10 / 3 + 1 = 4.
    ASSERT_NE(reply.number(3) % 3, 0);
    const std::vector<ZvRoleData> after = ann.sync().team;
    for (const int i : {0, 1, 3})
        EXPECT_EQ(after[i].fame() - before[i].fame(), reply.number(3) / 3 + 1);
    EXPECT_EQ(after[2].genSaveString(), before[2].genSaveString());
}

TEST_F(Report, APersuadedBossJoinsTheReserveAndIsPaidEvenAfterADefeat) {
    const BossMember hunter = ann.bosses(5).at(0).members[0];
    const int offer = StringUtil::splitInts(hunter.m_strContractMoney, '-').at(2);
    const Holdings before = ann.sync();
    const Answer reply = ann.report({.opponent = "hunter",
                                     .scene = 5,
                                     .won = false,
                                     .gains = gainsOf({.m_nExpPlus = 9, .m_nFailPlus = 1}),
                                     .persuaded = "7",
                                     .offered = offer});
    const Holdings after = ann.sync();
    // The offer is paid although the battle was lost, and the boss joins all the same; the defeat
    // shows in the heads, which stay at 0.
    EXPECT_EQ(after[EnvKey::money], before[EnvKey::money] + reply.number(4) - offer);
    EXPECT_EQ(after[EnvKey::heads], 0);
    EXPECT_EQ(after.team[0].exp(), 9);
    ASSERT_EQ(ann.reserve().size(), 1u);
    EXPECT_EQ(ann.reserve()[0].oldId(), 7);
    EXPECT_EQ(ann.reserve()[0].level(), hunter.m_nMemberLevel);
}

TEST_F(Report, ARecruitWhoFindsNoRoomGivesTheMoneyBack) {
    // The army starts with two roles, so 97 recruits fill it up to 99.
    for (int roles = 2; roles < 99; ++roles)
        recruit(ann);
    const int plain = ann.report({.opponent = "rascal", .scene = 6}).number(4);
    const int coins = ann.sync()[EnvKey::money];
    // The offered 50 is taken from the purse and returned within the reply's money: -50 + (plain +
    // 50) leaves a gain of plain.
    EXPECT_EQ(ann.report({.opponent = "rascal", .scene = 6, .persuaded = "41", .offered = 50}).number(4),
              plain + 50);
    EXPECT_EQ(ann.sync()[EnvKey::money], coins + plain);
    EXPECT_EQ(ann.sync()[EnvKey::roleCount], 99);
}

TEST_F(Report, OneThatComesTwiceIsBookedOnceEvenAcrossARestart) {
    const std::string line = ann.reportLine({.opponent = "rascal",
                                             .scene = 6,
                                             .gains = gainsOf({.m_nExpPlus = 50}),
                                             .persuaded = "41",
                                             .offered = 50});
    const Answer first = ann.send("report", line);
    ASSERT_THAT(first, Succeeds());
    // Another report comes in between, so the server has to remember more than the latest one.
    // After the restart the answer must come from the database, and the client needs the new
    // server's port.
    ann.report({.opponent = "rascal", .scene = 6});
    const std::string booked = everything(ann);
    ann.port = running.emplace(options()).port();
    EXPECT_EQ(ann.send("report", line).line, first.line);
    EXPECT_EQ(everything(ann), booked);
}

TEST_F(Report, WhatNoBattleCouldGiveIsRefused) {
    const std::string some = gainsOf({.m_nExpPlus = 5});
    // Several entries spoil a report that other tests see accepted: gang is fought there as a
    // team, and the rascal's 41 joins for an offer of 50. An offer of -500 matters because offers
    // are subtracted, so it would fill the purse.
    const std::vector<Battle> battles{
        {.opponent = "nobody", .scene = 6},
        {.opponent = "marshal", .scene = 6, .team = true},
        {.opponent = "gang", .scene = 26},
        {.opponent = "rascal", .scene = 6, .gains = gainsOf({.m_nExpPlus = 999999})},
        {.opponent = "rascal", .scene = 6, .gains = gainsOf({.m_nExpPlus = -5})},
        {.opponent = "rascal", .scene = 6, .gains = gainsOf({.m_nMingShengPlus = 9999})},
        {.opponent = "rascal", .scene = 6, .gains = gainsOf({.m_nIDInDB = 2, .m_nExpPlus = 5})},
        {.opponent = "rascal", .scene = 6, .gains = some + "#" + some},
        {.opponent = "rascal", .scene = 6, .gains = "1_2_3"},
        {.opponent = "rascal", .scene = 6, .survivors = "1_1"},
        {.opponent = "rascal", .scene = 6, .persuaded = "34"},
        {.opponent = "rascal", .scene = 6, .persuaded = "41_41"},
        {.opponent = "rascal", .scene = 6, .persuaded = "41", .offered = -500},
        {.opponent = "bigHu", .scene = 21, .persuaded = "26"},
        {.opponent = "wanderer", .scene = 39, .persuaded = "33"},
        {.opponent = "crow", .scene = 43, .persuaded = "32", .offered = 4200},
    };
    const std::string before = everything(ann);
    for (const Battle& battle : battles)
        EXPECT_THAT(ann.report(battle), IsRefused()) << ann.reportLine(battle);
    EXPECT_EQ(everything(ann), before);
}

TEST_F(Report, LevelsAndAbilitiesGoNoFurtherThanTheExperience) {
    // An exaggerated claim is cut down, not refused: the 120 experience is enough for level 2, and
    // ability and waza may grow no more than that allows, whatever the claim says.
    ZvRDataPlus boast{.m_nLevelPlus = 50, .m_nExpPlus = 120};
    boast.m_nAbilityPlus[Ability::speed] = 500;
    boast.m_nWazaPlus[Waza::hp] = 9;
    const ZvRoleData before = ann.sync().team[0];
    ann.report({.opponent = "rascal", .scene = 6, .gains = gainsOf(boast)});
    const ZvRoleData after = ann.sync().team[0];
    EXPECT_EQ(after.level(), 2);
    EXPECT_LT(after.ability(Ability::speed), before.ability(Ability::speed) + 5);
    EXPECT_EQ(after.waza(Waza::hp), 1);
}

} // namespace
} // namespace test
