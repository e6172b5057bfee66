/*
 * Checks the life of an account from outside, by sending requests to a running server and reading
 * the numbered fields of its answers. The fixture gives each test a fresh server on which Ann
 * already has an army; tests of creation use clients that have not joined yet. A request carries
 * the client's name, password, session and language, and the server judges these before the path's
 * own arguments. A sync claims the session and brings back the stored state, so tests use it to
 * see what an earlier request really changed.
 */
#include "server/Fixture.h"
#include "server/Sheet.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

using Account = Served;

TEST_F(Account, TheVersionCheckNeedsNoArmyAndAsksForNoUpdate) {
    const Answer answer = Client(ann.port, "").ask("version");
    EXPECT_EQ(answer.number(0), 201);
    EXPECT_EQ(answer.text(3), "");
    EXPECT_EQ(answer.number(10), 1);
    EXPECT_GE(answer.size(), 12);
}

// Built directly and not with `join`, because the test needs the answer to the creation itself.
TEST_F(Account, TheSyncBringsTheNewArmyAndEchoesItsCredentials) {
    Client lan(ann.port, "岚家军");
    const Answer created = lan.ask("create", 35, 38, "小院");
    ASSERT_THAT(created, Succeeds());
    EXPECT_EQ(created.text(2), "岚家军");
    EXPECT_GE(created.size(), 14);

    const Holdings held = lan.sync();
    EXPECT_EQ(held.table.getStringForKey(EnvKey::armyName), "岚家军");
    EXPECT_EQ(held.table.getStringForKey(EnvKey::homeName), "小院");
    EXPECT_EQ(held.table.getStringForKey(EnvKey::password), lan.password);
    EXPECT_EQ(held.table.getStringForKey(EnvKey::email), "player@example.org");
    EXPECT_EQ(held[EnvKey::money], created.number(5));
    EXPECT_EQ(held[EnvKey::diamonds], created.number(10));
    EXPECT_EQ(held[EnvKey::roleCount], 2);
    EXPECT_EQ(held[EnvKey::secondRoleId], 38);
    EXPECT_EQ(held[EnvKey::enemyBaseOpen], 0);

    // The mode picks which of the two roles a sync returns: 0 brings the leader with id 1, and 1
    // the keeper with id 2.
    for (const auto& [mode, row] : {std::pair{0, 35}, {1, 38}}) {
        lan.mode = mode;
        const std::vector<ZvRoleData> team = lan.sync().team;
        ASSERT_EQ(team.size(), 1u);
        EXPECT_EQ(team[0].roleId(), mode + 1);
        EXPECT_EQ(team[0].oldId(), row);
        EXPECT_EQ(team[0][RoleKey::fightFlag], mode + 1);
        EXPECT_EQ(team[0][RoleKey::fightNo], 1);
    }
}

TEST_F(Account, CreationRefusesBadNamesTakenNamesAndOtherRoles) {
    // "Ann" is taken whatever its case. The last name is a UTF-8 character cut off after two of
    // its three bytes.
    for (const char* name :
         {"Ann", "aNN", "Ducks", "鸭子军", "", "  ", "Sixsix", "a#b", "a_b", "a-b", "a\nb", "\xE4\xB8"})
        EXPECT_THAT(Client(ann.port, name).ask("create", 1, 2, "Home"), IsRefused()) << name;

    Client bob(ann.port, "Bob");
    EXPECT_THAT(bob.ask("create", 1, 2, "a#b"), IsRefused());
    // The order matters: 1 and 2 are accepted below, but 2 and 1 are not.
    for (const auto& [leader, keeper] : {std::pair{34, 2}, {1, 34}, {2, 1}, {1, 999}})
        EXPECT_THAT(bob.ask("create", leader, keeper, "Home"), IsRefused());
    EXPECT_THAT(bob.ask("create", 1, 2, "Home"), Succeeds()) << "a refused attempt must not keep the name";
}

TEST_F(Account, EveryPathButTwoChecksThePasswordAndTheSession) {
    // The thief has the right session but a wrong password; `replaced` has the right password but
    // the session from before Ann's new sync. Each client thus fails one check only.
    Client thief = ann;
    thief.password = "B12345678b";
    Client replaced = ann;
    ann.session = "later";
    ann.sync();

    // Pins the number of paths, so that adding one makes somebody look at this test.
    ASSERT_EQ(Client::paths().size(), 38u);
    for (const std::string& path : Client::paths()) {
        if (path == "version" || path == "create")
            continue;
        thief.session = ann.session;
        EXPECT_THAT(thief.ask(path), AsksForLogin()) << path;
        // These two accept an old session. A sync would even claim it and lock Ann out for the
        // rest of the loop.
        if (path != "login" && path != "sync") {
            EXPECT_THAT(replaced.ask(path), AsksForLogin()) << path;
        }
        // The paths get no arguments, so a refusal is fine here; only being sent back to the login
        // would be wrong.
        EXPECT_THAT(ann.ask(path), testing::AnyOf(Succeeds(), IsRefused())) << path;
    }
    EXPECT_THAT(replaced.ask("login"), Succeeds());
    EXPECT_THAT(ann.ask("ore-list"), Succeeds()) << "a login alone does not claim the session";
    EXPECT_THAT(Client(ann.port, "@ducks").ask("login"), AsksForLogin());
}

TEST_F(Account, ANewPasswordReplacesTheOldAndIsStoredOnlyAsAHash) {
    EXPECT_THAT(ann.ask("settings", "short", ""), IsRefused());
    EXPECT_THAT(ann.ask("settings", "Secret123", "a#b"), IsRefused());
    ASSERT_THAT(ann.ask("settings", "Secret123", "ann@example.org"), Succeeds());
    EXPECT_THAT(ann.ask("login"), AsksForLogin());
    ann.password = "Secret123";
    EXPECT_EQ(ann.sync().table.getStringForKey(EnvKey::playerEmail), "ann@example.org");

    // The server is shut down first, so that it has finished with the file before its raw bytes
    // are searched.
    running.reset();
    const std::string file = server::readFile(folder / "server.db");
    EXPECT_THAT(file, HasSubstr("$argon2id$"));
    EXPECT_THAT(file, Not(HasSubstr("Secret123")));
}

TEST_F(Account, TheStageNeverGoesBack) {
    EXPECT_THAT(ann.ask("progress", "10_2"), Succeeds());
    // A lower stage is accepted but changes nothing, so the sync still shows 2.
    EXPECT_THAT(ann.ask("progress", "10_1"), Succeeds());
    EXPECT_THAT(ann.ask("progress", "10_-4"), IsRefused());
    EXPECT_EQ(ann.sync()[EnvKey::stage], 2);
}

TEST_F(Account, RepliesAreInTheLanguageOfTheirRequest) {
    EXPECT_EQ(ann.bosses(6).at(0).m_strBossName, "Rascal");
    // Only the client's field changes, with no request to announce it, so the next answer must
    // follow the language sent along.
    ann.language = 1;
    EXPECT_EQ(ann.bosses(6).at(0).m_strBossName, "小毛贼");
    EXPECT_THAT(ann.ask("rankings", 10, 2).line, HasSubstr("鸭子军"));
    ann.password = "wrong";
    EXPECT_THAT(ann.ask("login").serverText(), HasSubstr("密码"));
}

} // namespace
} // namespace test
