// The five-against-five battle, played against the stand-in.
#include "journeys/Battlefield.h"

namespace journey {
namespace {

using testing::ElementsAre;
using ZvFunc::format;

// Plays team battles through the real screens and checks the order marks, the result texts and the
// report that is sent. A test raises an army, goes to a foe with engage, or to the enemy camp and
// calls challenge, then stops at a chosen BattleState with fightUntilShown or plays to the end
// with fight. Some tests write hit points directly to force an outcome, which has to happen after
// the battle has set up its units. nextArmyIs must come before the fight is asked for, as it edits
// the reply that brings the defenders.
class TeamBattle : public Battlefield {
protected:
    /// By the middle tent, up to where its guard waits.
    void reachEnemyCamp() {
        jumpTo(Place::portals);
        use(SceneAction::Kind::teleport, 2);
        pressAndSettle(Query{.tag = Answer::yes, .within = "PopMsgLayer"});
        ASSERT_EQ(scene(), Place::enemyCamp);
    }

    /// Has the next army that is raided defend itself with these entries, each of which begins with "#".
    void nextArmyIs(const std::string& entries) {
        wire().editNext("enemy-army", [=](Fields& reply) {
            // Keeps what stands before the first "#" and replaces the rest: "x#a#b" with "#c"
            // becomes "x#c". Without a "#" the whole field stays and the entries are added to it.
            reply.at(3) = reply.at(3).substr(0, reply.at(3).find('#')) + entries;
        });
    }
};

class TeamScreens : public BattlefieldInBoth {};
INSTANTIATE_TEST_SUITE_P(, TeamScreens, testing::Values(english, chinese));

const std::vector<server::Fighter> fourVeterans{{18, 55}, {28, 55}, {19, 55}, {25, 55}};
// Tags are a base plus the slot, so the target button of slot 4 is 6004.
constexpr int firstTarget = 6000;
constexpr int firstEnemyInfo = 2000;
constexpr int firstSkill = 0;
const Query firstSkillButton{.tag = firstSkill, .picture = "btnskill.png"};

TEST_P(TeamScreens, OrdersGoFighterByFighterAndCanBeTakenBack) {
    raiseArmy(fourVeterans, true, GetParam());
    engage(Place::pass, "garrison");
    checkLayout("team-orders");
    // The prompt contains the name of the fighter whose order is due, which tells both the step
    // and the slot.
    const auto asks = [this](int slot, Text prompt) { return sees(format(prompt, fighter(slot).getName())); };
    const auto marks = [this] {
        std::vector<std::string> pictures;
        // The nearest and the farthest of the compared slots are enough to see the marks change
        // with the fighter who is choosing.
        for (const int slot : {0, 4})
            pictures.push_back(*find({.kind = Kind::button, .tag = firstTarget + slot}).picture);
        return pictures;
    };
    EXPECT_EQ(find({.kind = Kind::button, .caption = Text::persuade}).enabled, false);

    press(firstSkillButton);
    checkLayout("team-targets");
    EXPECT_TRUE(asks(0, Text::orderTarget));
    EXPECT_THAT(marks(), ElementsAre("targetmark.png", "targetmark_2.png"));
    // Each pass gives the current fighter his target and picks the skill of the next. Fighters 0
    // to 2 then have their orders, and fighter 3 is choosing a target.
    for (int slot = 1; slot <= 3; ++slot) {
        press(firstTarget + 1);
        press(firstSkillButton);
    }
    EXPECT_THAT(marks(), ElementsAre("targetmark_2.png", "targetmark_4.png"));
    checkLayout("team-targets-far");

    // The marks stay under a unit's panel, but take no touch there.
    const NodeInfo mark = find({.kind = Kind::button, .tag = firstTarget + 4});
    pressAndSettle(firstEnemyInfo + 10);
    checkLayout("team-property");
    EXPECT_EQ(find({.kind = Kind::button, .tag = mark.tag}).enabled, false);
    back();
    EXPECT_TRUE(asks(3, Text::orderTarget));

    // Cancelling goes back one step at a time: from fighter 3's target to his skill, and from
    // there to fighter 2, whose finished order is withdrawn.
    press(Text::cancel);
    EXPECT_TRUE(asks(3, Text::orderSkill));
    press(Text::cancel);
    EXPECT_TRUE(asks(2, Text::orderSkill));
    press(Text::restartOrders);
    // After the restart there is nothing left to take back, so cancelling stays with fighter 0.
    press(Text::cancel);
    EXPECT_TRUE(asks(0, Text::orderSkill));

    pressAndSettle(Text::battleHelp);
    checkLayout("team-help");
    back();
    // The mark was noted while targets were being chosen. Touching its old place now must give no
    // order, so the battle is still waiting for a choice.
    tap(mark);
    EXPECT_TRUE(battle()->isChoosing());
    giveOrders();
    tick(210);
    checkLayout("team-strike");
    fightUntilShown(BattleState::playerHitShown);
    checkLayout("team-damage");
    fightUntilShown(BattleState::turnBox);
    // One of the twenty turns is over, which makes 19 in the box for turn 2.
    EXPECT_TRUE(sees(filled(Text::turnBox, 2, 19)));
    checkLayout("team-turn");
    watchUntilChoice();
    // The checks below depend on this enemy having fallen: the unit is hidden and its button is
    // gone.
    ASSERT_EQ(enemy(0).m_nCurHp, 0);
    EXPECT_FALSE(enemy(0).isVisible());
    EXPECT_FALSE(has({.kind = Kind::button, .tag = firstEnemyInfo}));

    fightUntilShown(BattleState::resultBox);
    checkLayout("team-victory");
    EXPECT_TRUE(fight());
    EXPECT_EQ(wire().lastRequest("report").size(), 29u);
    EXPECT_EQ(reported(Report::heads), "16");
    EXPECT_EQ(ZvFunc::getGInt(Slot::battleKind), BattleKind::over);
    expectArmyKept();
}

TEST_F(TeamBattle, TheFallenStayOutAndTwentyTurnsAreTheLimit) {
    raiseArmy({{5, 1}});
    // The leader enters with no hit points, so his slot in the battle holds no unit.
    G_aRoleData[0].m_nCurHp = G_aRoleData[0].m_nMaxHp = 0;
    engage(Place::meadowFromBamboo, "gang");
    EXPECT_EQ(battle()->players()[0].unit, nullptr);
    // Both sides get more than they can lose in twenty turns, so the battle ends by the limit.
    // That does not count as a victory.
    fighter(1).m_nCurHp = enemy().m_nCurHp = plenty;
    EXPECT_FALSE(fight());
    EXPECT_EQ(reported(Report::result), "2");
    EXPECT_EQ(reported(Report::turns), "20");
}

TEST_F(TeamBattle, TheRewardIsSharedRoundedUpAmongThoseWhoStand) {
    raiseArmy({{18, 30}, {28, 30}, {5, 1}}, true, english);
    engage(Place::meadowFromBamboo, "gang");
    // Four went in and one has fallen, so three share. 100 / 3 gives 34 and 10 / 3 gives 4, both
    // rounded up, and the leader's fame rises by that 4. The 30 coins are not divided.
    fighter(3).m_nCurHp = 0;
    // The 8 names an ore that does not exist, so its amount of 5 is left out of the text while the
    // 7 after it is still shown.
    wire().replaceNext("report", "0^^100^10^30^0^0^6^Well done^8^5^7");
    fightUntilShown(BattleState::resultBox);
    EXPECT_TRUE(sees(filled(Text::victoryShared, 3, 100, 10, 34, 4)));
    EXPECT_TRUE(sees("Coins +30\nGems +6\nWell done\nGear exp +7")) << "there is no eighth ore";
    EXPECT_EQ(reported(Report::victors), "1_3_4");
    EXPECT_EQ(G_aRoleData[0].fame(), plenty + 4);
    EXPECT_EQ(money(), plenty + 30);
}

TEST_F(TeamBattle, ADamageNumberThatClosesAfterTheEndSendsNoSecondReport) {
    raiseArmy({}, true);
    engage(Place::meadowFromBamboo, "gang");
    fightUntilShown(BattleState::resultBox);
    // Called by hand once the result is up, as a late damage number would do. The state must not
    // move, and the whole battle must still come to one report.
    battle()->bloodShowEnd();
    wait();
    EXPECT_EQ(battle()->state(), BattleState::resultBox);
    EXPECT_TRUE(fight());
    EXPECT_EQ(wire().count("report"), 1);
}

TEST_F(TeamBattle, AnotherPlayersDefenceTeamIsBeaten) {
    // Elm has to exist before the raid so that there is another player's army to meet. The army
    // raised next does the raiding.
    arrive({.home = "neighbour"}, "Elm");
    raiseArmy({}, true);
    reachEnemyCamp();
    challenge();
    EXPECT_TRUE(sees(filled(Text::raidTitle, "Oak", "Elm")));
    watchUntilChoice();
    EXPECT_EQ(enemy().getName(), "Acorn") << "a keeper goes by the name of the home";
    checkLayout("team-raid");
    // Noted before the fight because a new reference replaces it afterwards. The report must carry
    // the old one.
    const std::string fightRef = ZvFunc::getGString(TextSlot::fightRef);
    EXPECT_TRUE(fight());
    EXPECT_EQ(wire().lastRequest("report-army").size(), 30u);
    EXPECT_EQ(reported(Report::opponent, "report-army"), std::to_string(storedArmy("Elm").id));
    EXPECT_EQ(reported(Report::fightRef, "report-army"), fightRef);
    EXPECT_NE(ZvFunc::getGString(TextSlot::fightRef), fightRef);
    expectArmyKept();
}

TEST_F(TeamBattle, ARaidThatIsRefusedTwiceShowsTheServersReason) {
    raiseArmy({}, true);
    reachEnemyCamp();
    challenge();
    // A code of 0 with twelve fields is enough for "report" but not for "report-army", so the
    // request is sent again. The text shown is the one from the second refusal.
    wire().replaceNext("report-army", "0^^1^1^1^0^0^0^^0^0^0");
    wire().replaceNext("report-army", "8001^They have moved away.");
    fightUntilShown(BattleState::resultBox);
    EXPECT_TRUE(sees("They have moved away."));
}

TEST_F(TeamBattle, AnArmysEntriesArePlacedOrSkipped) {
    raiseArmy({});
    reachEnemyCamp();
    // Raids an army made of these entries and returns the level found in each slot, 0 for an empty
    // one. Fleeing at the end leaves the camp ready for the next raid.
    const auto levelsAgainst = [this](const std::string& entries) {
        nextArmyIs(entries);
        challenge();
        watchUntilChoice();
        std::vector<int> levels;
        for (const Combatant& each : battle()->enemies())
            levels.push_back(each.unit ? each.unit->level() : 0);
        for (const RoleV2* unit : battle()->enemies().units())
            EXPECT_TRUE(sees(unit->getLvKindName())) << "the stars of a high level stay on its button";
        // The first slot's level is 100 in one raid and 0 in the other, which keeps the two
        // picture names apart.
        checkLayout("team-entries-" + std::to_string(levels[0]));
        flee();
        return levels;
    };
    const auto savedRole = [](int place, int level) {
        // Works on a copy, so the leader himself keeps his place and level.
        ZvRoleData role = G_aRoleData[0];
        role[RoleKey::fightNo] = place;
        role[RoleKey::level] = level;
        return "#" + role.toRoleSaveString();
    };
    // Short entries carry no place. The first goes to slot 2, the next two to slots 0 and 1, so
    // the levels 199, 100 and 99 are read back as 100, 99, 199.
    EXPECT_THAT(levelsAgainst("#Chief_26_199_0_1_1#Left_9999_100_0_1_1#Right_4_99_0_1_1"),
                ElementsAre(100, 99, 199, 0, 0));
    EXPECT_THAT(
        levelsAgainst(savedRole(6, 2) + savedRole(4, 3) + savedRole(4, 4) + savedRole(0, 5) + "#junk"),
        ElementsAre(0, 0, 0, 3, 0));

    // Place 9 does not exist, just as 6 and 0 above were skipped while 4 filled slot 3 and kept
    // its first comer. With no entry left to place, no battle starts, and the challenge below
    // shows that the guard can be asked again.
    nextArmyIs(savedRole(9, 1));
    tapBoss();
    passBubbles();
    tick(2);
    EXPECT_EQ(battle(), nullptr);
    challenge();
}

} // namespace
} // namespace journey
