/*
 * Arranges roles in teams and reserve and checks who stands where, as told by sync and the paged
 * roles request. An arrangement is a list of five places separated by #, with -1 for an empty one.
 * Recruits are numbered from 3, after the two roles an army starts with, and the expected lists
 * rely on that. Refused requests must leave the whole army as it was.
 */
#include "server/Fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

using Teams = Served;

std::vector<int> column(const std::vector<ZvRoleData>& roles, RoleKey key) {
    std::vector<int> values;
    for (const ZvRoleData& role : roles)
        values.push_back(role[key]);
    return values;
}

TEST_F(Teams, ANewcomerTakesTheFirstEmptyPlaceAndTheMainRoleIsSentFirst) {
    for (int i = 0; i < 5; ++i)
        recruit(ann);
    ann.ask("join-team", 1, "3_-1");
    // Role 3 stands first and role 1 fourth, so places 2, 3 and 5 are free. Roles 6, 4 and 5 fill
    // them in the order of asking, which gives the fightNo list below, read for roles 1, 3, 4, 5
    // and 6.
    ASSERT_THAT(ann.ask("save-team", 1, "3#-1#-1#1#-1", -1), Succeeds());
    for (const char* role : {"6_-1", "4_-1", "5_-1"})
        EXPECT_THAT(ann.ask("join-team", 1, role), Succeeds());
    EXPECT_THAT(ann.ask("join-team", 1, "7_-1"), IsRefused());
    EXPECT_THAT(ann.ask("join-team", 1, "6_-1"), Succeeds()) << "asked again after a lost reply";
    EXPECT_THAT(column(ann.sync().team, RoleKey::id), ElementsAre(1, 3, 4, 5, 6));
    EXPECT_THAT(column(ann.sync().team, RoleKey::fightNo), ElementsAre(4, 1, 3, 5, 2));

    // Those left out of the new arrangement go back to the reserve, where 7 has been all along.
    ann.ask("save-team", 1, "1#3#-1#-1#-1", -1);
    EXPECT_THAT(column(ann.reserve(), RoleKey::id), ElementsAre(4, 5, 6, 7));
    ann.ask("join-team", 2, "4_-1");
    // With -1 as the team and no places, only the tactic changes.
    ann.ask("save-team", -1, "", 7);
    EXPECT_THAT(column(ann.ask("roles", 2, 0, 0, 1).roles(3), RoleKey::id), ElementsAre(2, 4));
    EXPECT_EQ(ann.sync()[EnvKey::tactic], 7);
}

TEST_F(Teams, ImpossibleArrangementsAreRefusedWhole) {
    recruit(ann);
    ann.ask("join-team", 2, "3_-1");
    Client bob = join("Bob");
    recruit(bob);
    const int bobsOnly = recruit(bob);
    const std::string before = everything(ann);
    // Role 3 already serves in team 2, and role 4 exists in Bob's army but not in Ann's.
    for (const char* ids :
         {"-1#-1#-1#-1#-1", "1#1#-1#-1#-1", "1#2#-1#-1#-1", "1#3#-1#-1#-1", "1#4#-1#-1#-1", "1"})
        EXPECT_THAT(ann.ask("save-team", 1, ids, 3), IsRefused()) << ids;
    for (const Answer& answer :
         {ann.ask("save-team", 2, "3#2#-1#-1#-1", 9), ann.ask("join-team", 1, "2_-1"),
          ann.ask("delete-role", 1), ann.ask("delete-role", 3), ann.ask("delete-role", bobsOnly),
          ann.ask("skill-setup", 1, ""), ann.ask("skill-setup", 1, "1-2-3-4-5-6-7-8#9_9")})
        EXPECT_THAT(answer, IsRefused());
    EXPECT_EQ(everything(ann), before);
}

TEST_F(Teams, TheReserveIsSortedAndPaged) {
    ann.report({.opponent = "hunter", .scene = 5, .persuaded = "7"});
    ann.report({.opponent = "monk", .scene = 10, .persuaded = "11"});
    for (int i = 0; i < 9; ++i)
        recruit(ann);
    constexpr int byLevel = 4;
    const Answer strongest = ann.ask("roles", 0, 1, byLevel, 1);
    EXPECT_EQ(strongest.number(2), 11);
    // Two persuaded bosses and nine recruits make 11 roles, ten to a page. The second argument 1
    // sorts downwards; with 0 the strongest role is alone on page 2.
    EXPECT_THAT(column(strongest.roles(3), RoleKey::level), ElementsAre(6, 4, 1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(column(ann.ask("roles", 0, 0, byLevel, 2).roles(3), RoleKey::level), ElementsAre(6));
    EXPECT_THAT(column(ann.ask("roles", 0, 1, 0, 2).roles(3), RoleKey::id), ElementsAre(3));
}

TEST_F(Teams, ADeletionMayBeAskedForTwiceAndItsIdentifierIsNotReused) {
    const int id = recruit(ann);
    EXPECT_THAT(ann.ask("delete-role", id), Succeeds());
    EXPECT_NE(recruit(ann), id);
    EXPECT_THAT(ann.ask("delete-role", id), Succeeds());
    // Two roles at the start and two recruits, less one deletion: the repeated request succeeds
    // but removes nobody else.
    EXPECT_EQ(ann.sync()[EnvKey::roleCount], 3);
}

} // namespace
} // namespace test
