// Bad timing and bad replies of the kinds that the monkeys bring about, each played on purpose.
#include "core/ZvEnv.h"
#include "journeys/fixture/Journey.h"

namespace journey {
namespace {

const Query popUps{.className = "PopMsgLayer"};

using Mishaps = Journey;

// The reply is held until the question is open. The sign-in board must then replace it, and
// closing the board must leave nothing behind.
TEST_F(Mishaps, TheQuestionWhetherToQuitMakesWayForWhatAReplyOpens) {
    arrive();
    wire().holdNext("sign-in");
    walkTo(Place::square);
    use(SceneAction::Kind::signIn);
    back();
    ASSERT_TRUE(has(popUps));
    releaseAndSettle();
    EXPECT_TRUE(has({.className = "ZvSign"}));
    EXPECT_FALSE(has(popUps));
    press(Text::close, "ZvSign");
    EXPECT_TRUE(home().isIdle());
}

TEST_F(Mishaps, ClosingAPanelUnderTheReloginDialogDoesNotFreeTheMap) {
    arrive();
    // The same reply is both held and replaced, which leaves time to open the role list before the
    // session ends.
    wire().holdNext("scene");
    wire().replaceNext("scene", "8055^^e");
    use(SceneAction::Kind::move, Place::meadow);
    tapRole();
    releaseAndSettle();
    back();
    ASSERT_FALSE(has({.className = "ZvRoleList"}));
    // The first back closed the list under the dialog; this one must not remove the dialog itself.
    back();
    EXPECT_EQ(findAll(popUps).size(), 1u);
    answer();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Mishaps, RepliesWithoutUsableCredentialsLeaveTheArmyItsOwn) {
    constexpr int nameField = 2, tableField = 15;
    // The first reply lacks a name, the second has one with a separator in it.
    for (const auto& [name, spelt] : {std::pair{"Oak", ""}, std::pair{"Elm", "E#lm"}}) {
        launch({.home = name});
        wire().editNext("create", [spelt](Fields& reply) { reply[nameField] = spelt; });
        // An empty environment stands in for the table, so the name must survive from the game's
        // own data.
        wire().editNext("sync", [](Fields& reply) { reply[tableField] = ZvEnv().genSaveStringEnv(); });
        foundArmy(name);
        settle();

        restart();
        enterHome();
        settle();
        EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::armyName), name);
        EXPECT_EQ(wire().lastReply("sync").at(0), "0");
    }
}

} // namespace
} // namespace journey
