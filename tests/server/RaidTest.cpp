/*
 * Plays raids against a running server as its clients would and checks what both armies hold
 * afterwards. A raid is a chain of requests: teleport names a target, enemy-army gives a fight
 * reference for it, the report spends that reference, and a victory opens the way to the loot. The
 * victim then finds the events in its log, whose items are the keys to a message left behind and
 * to a journey of revenge. Where a test needs a purse or a level at once, grant writes it into the
 * database.
 */
#include "server/Fixture.h"

#include <set>

namespace test {
namespace {

using testing::HasSubstr;

// Ways to travel, sent as the first argument of teleport. The tents leave the next two arguments
// empty, while revenge fills them with items 1 and 10 of a log event.
constexpr int greatTent = 1;
constexpr int smallTent = 3;
constexpr int revenge = 9;
constexpr int campLog = 31;

class Raid : public Served {
protected:
    /// Returns the identifier of the army that the teleport led to.
    static std::string travel(const Client& client, int way = smallTent) {
        return client.ask("teleport", way, "", "").text(3);
    }

    // Fetches a fight reference from field 4 of enemy-army and spends it in the report, so the
    // client must already have travelled to the target.
    static Answer fight(Client& client, const std::string& target, bool won) {
        return client.report(
            {.opponent = target, .won = won, .fightRef = client.ask("enemy-army", target).text(4)});
    }

    static Answer loot(const Client& client, const std::string& target, int amount) {
        return client.ask("pick", target, 15, 0, amount);
    }

    // Splits each record of the page into its items. Fetching the log also counts as reading it:
    // sync stops mentioning raiders afterwards, so check that notice before calling this.
    static std::vector<std::vector<std::string>> logOf(const Client& client, int page = 1) {
        std::vector<std::vector<std::string>> events;
        for (const std::string& record : client.ask("message", campLog, page).records(2))
            events.push_back(StringUtil::split(record, itemSeparator));
        return events;
    }
};

TEST_F(Raid, TwoArmiesMeetRobWriteAndTakeRevenge) {
    Client bob = join("Bob");
    // The five places are separated by #, and -1 marks an empty one. Role 2 stands third, hence
    // the fightNo of 3 expected below, and the closing 4 is the tactic.
    bob.ask("save-team", 2, "-1#-1#2#-1#-1", 4);
    bob.ask("skill-setup", 2, "2-1-0-0-0-0-0-0");
    bob.ask("tip", 300, 7);
    bob.ask("ore-buy", 1, 3);
    const Holdings bobBefore = bob.sync();
    const Holdings annBefore = ann.sync();

    const Answer arrival = ann.ask("teleport", smallTent, "", "");
    ASSERT_EQ(arrival.text(4), "Bob");
    EXPECT_GE(arrival.size(), 8);
    EXPECT_EQ(arrival.number(2), annBefore[EnvKey::money] - ann.ask("sync").number(17));
    EXPECT_EQ(ZvBossData().createFromString(arrival.text(6)), 0);
    const std::string target = arrival.text(3);

    const Answer enemy = ann.ask("enemy-army", target);
    ASSERT_GE(enemy.size(), 17);
    EXPECT_THAT(enemy.records(3).at(0), testing::EndsWith("_1_1_4")) << "a team battle, with Bob's tactic";
    EXPECT_EQ(enemy.roles(3).at(0)[RoleKey::fightNo], 3);
    EXPECT_EQ(enemy.roles(3).at(0).getSkillList(), "2-1-0-0-0-0-0-0");
    EXPECT_EQ(enemy.text(14), joinItems(0, 0, bobBefore[EnvKey::closeness(3)], 0, 0, 0));

    EXPECT_GE(fight(ann, target, false).size(), 13);
    const Answer victory = fight(ann, target, true);
    EXPECT_THAT(loot(ann, target, 40), Succeeds());
    for (int sends = 0; sends < 2; ++sends)
        EXPECT_THAT(ann.ask("write-message", target, "Nice pillow, 谢谢"), Succeeds());

    // The arrival's purse already has the fare taken out. The lost fight adds nothing, the victory
    // adds field 4 of its reply, and the loot adds 40.
    EXPECT_EQ(ann.sync()[EnvKey::money], arrival.number(2) + victory.number(4) + 40);
    EXPECT_EQ(ann.sync()[EnvKey::heads], 1);
    EXPECT_EQ(ann.sync().ore[1], 2);
    EXPECT_EQ(bob.sync()[EnvKey::money], bobBefore[EnvKey::money] - 40);
    EXPECT_EQ(bob.sync().ore[1], 1);
    EXPECT_THAT(bob.ask("sync").text(9), HasSubstr("Raiders"));

    const auto events = logOf(bob);
    ASSERT_EQ(events.size(), 3u);
    // Keeps items 2 to 9, whose values can be foretold. Items 1, 10 and 11 fall outside; the test
    // sends them back as keys instead.
    const auto middle = [](const std::vector<std::string>& items) {
        return joinItems(std::span(items).subspan(2, 8));
    };
    EXPECT_EQ(middle(events[0]), "Ann_Home_0_2_0_40_2_0");
    EXPECT_EQ(middle(events[1]), "Ann_Home_0_0_1_0_0_0");
    EXPECT_EQ(middle(events[2]), "Ann_Home_0_1_0_0_0_0");
    EXPECT_THAT(bob.ask("sync").text(9), testing::Not(HasSubstr("Raiders")));

    const Answer message = bob.ask("read-message", events[0].at(11));
    EXPECT_EQ(message.text(2), "Ann");
    EXPECT_EQ(message.text(4), "Nice pillow, 谢谢");
    const Client eve = join("Eve");
    // Eve sends the very values that work for Bob, so the refusal must depend on who is asking.
    EXPECT_THAT(eve.ask("read-message", events[0][11]), IsRefused());
    EXPECT_THAT(eve.ask("teleport", revenge, events[0][1], events[0][10]), IsRefused());

    const Answer returned = bob.ask("teleport", revenge, events[0][1], events[0][10]);
    EXPECT_EQ(returned.text(4), "Ann");
    EXPECT_THAT(fight(bob, returned.text(3), true), Succeeds());
    EXPECT_EQ(logOf(ann).at(0).at(2), "Bob");
    // Item 9 was 0 in the events compared above. Once the revenge is won it is set, and the same
    // event cannot be used for another journey.
    EXPECT_NE(logOf(bob)[1][9], "0");
    EXPECT_THAT(bob.ask("teleport", revenge, events[0][1], events[0][10]), IsRefused());
}

TEST_F(Raid, EachStepNeedsTheOneBeforeAndPaysOnce) {
    join("Bob");
    EXPECT_THAT(ann.ask("enemy-army", 1), IsRefused());
    const std::string target = travel(ann);
    EXPECT_THAT(ann.ask("enemy-army", 1), IsRefused());
    EXPECT_THAT(ann.ask("write-message", 1, "hello"), IsRefused());
    EXPECT_THAT(loot(ann, target, 30), IsRefused());
    EXPECT_THAT(ann.report({.opponent = target, .fightRef = "made up"}), IsRefused());

    // The line is built once so that it can be sent twice unchanged: the repeat gets the first
    // answer again, and the heads stay at 1.
    const std::string line =
        ann.reportLine({.opponent = target, .fightRef = ann.ask("enemy-army", target).text(4)});
    const Answer victory = ann.send("report-army", line);
    EXPECT_EQ(ann.send("report-army", line).line, victory.line);
    EXPECT_THAT(ann.report({.opponent = target, .fightRef = victory.text(12)}), IsRefused());
    EXPECT_EQ(ann.sync()[EnvKey::heads], 1);

    for (const int amount : {0, -30, 41})
        EXPECT_THAT(loot(ann, target, amount), IsRefused()) << amount;
    // A victim cannot lose more than it has: asked for 30, Bob with his 7 coins yields 7. He is
    // then made rich again, so that the next refusal cannot come from an empty purse.
    grant("UPDATE armies SET coins = 7 WHERE name = 'Bob'");
    const int coins = ann.sync()[EnvKey::money];
    EXPECT_EQ(loot(ann, target, 30).number(4), coins + 7);
    grant("UPDATE armies SET coins = 500 WHERE name = 'Bob'");
    EXPECT_THAT(loot(ann, target, 30), IsRefused());

    for (const std::string& text : {std::string("a#b"), {"a_b"}, {""}, {"a\tb"}, std::string(91, 'a')})
        EXPECT_THAT(ann.ask("write-message", target, text), IsRefused()) << text;
    EXPECT_THAT(ann.ask("write-message", target, "a^b"), IsRefused());
}

TEST_F(Raid, ALonePlayerFindsComputerArmiesThatFitTheTent) {
    makeRich();
    grant("UPDATE roles SET m_nLevel = 40 WHERE m_nID = 1");
    // Travels first, because enemy-army answers for the army just reached, then adds up the levels
    // of its roles. The yardstick is the level 40 given to role 1: the great tent must lead to
    // more, the small one to less.
    const auto strength = [&](int way) {
        int levels = 0;
        for (const ZvRoleData& role : ann.ask("enemy-army", travel(ann, way)).roles(3))
            levels += role.level();
        return levels;
    };
    EXPECT_GT(strength(greatTent), 40);
    EXPECT_LT(strength(smallTent), 40);
    EXPECT_NE(travel(ann), travel(ann));

    grant("UPDATE armies SET coins = 10");
    EXPECT_THAT(ann.ask("teleport", smallTent, "", ""), IsRefused());
}

TEST_F(Raid, TheRankingsListEveryArmyOnceInOrder) {
    join("Bob").ask("tip", 300, 7);
    for (const int kind : {1, 10, 12, 13, 14, 15, 16, 17}) {
        std::vector<int> values;
        std::set<std::string> players;
        for (const int page : {1, 2}) {
            for (const std::string& record : ann.ask("rankings", kind, page).records(3)) {
                const std::vector<std::string> items = StringUtil::split(record, itemSeparator);
                ASSERT_GE(items.size(), 9u);
                values.push_back(StringUtil::toInt(items[6]));
                if (items[5] != "0")
                    players.insert(items[1]);
            }
        }
        // Both pages together must hold as many records as field 2 announces. Equal values may
        // follow each other, since the order is merely forbidden to rise.
        EXPECT_EQ(std::ssize(values), ann.ask("rankings", kind, 1).number(2));
        EXPECT_GE(values.size(), 14u);
        EXPECT_TRUE(std::ranges::is_sorted(values, std::greater())) << kind;
        EXPECT_THAT(players, testing::ElementsAre("Ann", "Bob"));
    }
    EXPECT_THAT(ann.ask("rankings", 2, 1), IsRefused());
}

} // namespace
} // namespace test
