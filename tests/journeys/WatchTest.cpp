// Keeping watch, from both sides: a player builds up the defence team by taps alone, and a neighbour raids
// it.
#include "army/SkillSetupTab.h"
#include "army/ZvDeRoleList.h"
#include "army/ZvPropertyV2.h"
#include "battle/BattleLayer.h"
#include "journeys/newcomer/Newcomer.h"
#include "model/Lists.h"
#include "server/Roles.h"
#include "ui/Dialogs.h"

namespace journey {
namespace {

using namespace std::chrono_literals;

// The two sides share nothing but the stored armies. prepareKeeper and chooseTactic shape the
// defence through the player's own screens, while beginRaid steps into a neighbour's home and
// leaves the battle at its first choice.
class Watch : public Newcomer {
protected:
    // Counted from 0, whereas fightNo and the recruiting places count from 1, so this raider is
    // recruited to place 3.
    static constexpr int frailSlot = 2;

    /// The keeper steps into the second place, and plans these skills, counted from 1.
    void prepareKeeper(const std::array<int, SkillSetupTab::slotCount>& plan) {
        // Read before the first tap, because the buttons move a skill by single steps and the
        // number of presses is the distance from the old plan.
        const auto oldPlan = StringUtil::splitInts(ZvFunc::getFighter(0)->getSkillList(), '-');
        tapRole();
        pressAndSettle(RoleList::firstCardTag, "ZvRoleList");
        pressAndSettle(ZvPropertyV2::tagOf(ZvPropertyV2::Tab::skillSetup), "ZvPropertyV2");
        for (int slot = 0; slot < SkillSetupTab::slotCount; ++slot) {
            // From 0 to 2 takes two presses on next, from 3 to 2 one press on previous, and an
            // unchanged slot takes none. Adding the slot to the first tag picks that slot's
            // button.
            const int steps = plan[slot] - oldPlan.at(slot);
            for (int step = 0; step < std::abs(steps); ++step)
                press((steps > 0 ? SkillSetupTab::firstNextTag : SkillSetupTab::firstPreviousTag) + slot);
        }
        pressAndSettle(SkillSetupTab::saveTag, "ZvPropertyV2");
        back();
        settle();
        // One step down the list brings the keeper from the first place to the second, where the
        // raid later looks for defenders[1].
        pressAndSettle(TeamList::firstNextTag, "ZvRoleList");
        pressAndSettle(Tag::done, "ZvRoleList");
    }

    /// On campaign, where the keeper waits in the tent.
    void chooseTactic(const Words& tactic) {
        walkTo(Place::keepersTent);
        tapRole(1);
        passBubbles();
        // The number of presses is bounded, so a tactic whose text never shows up ends the loop
        // instead of hanging the test.
        for (int step = 0; step < server::lastTactic && !sees(tactic); ++step)
            press(ZvDeRoleList::nextTacticTag);
        pressAndSettle(Tag::done, "ZvDeRoleList");
    }

    /// By three who hardly hurt and are hardly hurt, so that it lasts. One has the least ranged defence.
    void beginRaid() {
        constexpr int smallTent = 3;
        // Taken before the neighbour arrives, since the raid must find this very army.
        const std::string target = storedArmy().name;
        arrive({.home = "neighbour"}, "Elm");
        // Fills places 2 and 3 next to the first fighter, which makes the three raiders.
        for (int slot = 1; slot <= frailSlot; ++slot)
            recruit(server::Team::campaign, slot + 1, {.row = 3, .level = 30});
        changeArmy([](server::Database& db, const server::World&, server::Army& army) {
            army.coins = 100000;
            for (ZvRoleData& role : loadRoles(db, army.id, server::Team::campaign)) {
                role[RoleKey::attack] = role[RoleKey::farAttack] = role[RoleKey::ceAttack] = 1;
                role[RoleKey::defence] = role[RoleKey::ceDefence] = 500;
                // fightNo 3 gets 200 against 500 for the others, so the tactic has a single right
                // answer and no tie to break.
                role[RoleKey::farDefence] = role[RoleKey::fightNo] == frailSlot + 1 ? 200 : 500;
                saveRole(db, army.id, role);
            }
        });
        comeBack();
        jumpTo(Place::portals);
        use(SceneAction::Kind::teleport, smallTent);
        pressAndSettle(Answer::yes, "PopMsgLayer");
        // A fatal failure leaves just this helper, so the caller has to wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(ZvFunc::getGString(TextSlot::targetArmyName), target);
        challenge();
        watchUntilChoice();
    }
};

TEST_F(Watch, TheDefenceFightsInItsOrderByItsPlanAndTactic) {
    begin({}, 0, 0);
    chooseTactic(Text::tacticLeastRangedDefence);
    takeABreak(PlayMode::watch);
    playUntil(15min);
    prepareKeeper({1, 0, 2, 1});
    // Noted before the trip to the campaign and back, which must bring the defence back unchanged.
    const auto beforeCampaign = standing();
    takeABreak(PlayMode::campaign);
    takeABreak(PlayMode::watch);
    EXPECT_THAT(standing(), testing::ContainerEq(beforeCampaign));

    std::vector<std::pair<int, int>> idsAndLevels;
    for (int slot = 0; slot < fightSlotCount; ++slot) {
        const ZvRoleData* role = ZvFunc::getFighter(slot);
        ASSERT_TRUE(role) << diary();
        idsAndLevels.emplace_back(role->roleId(), role->level());
    }

    // The ids and levels had to be gathered before this call, as the neighbour plays from here on.
    ASSERT_NO_FATAL_FAILURE(beginRaid());
    const Team& defenders = battle()->enemies();
    for (const Combatant& defender : defenders) {
        ASSERT_TRUE(defender.unit);
        EXPECT_EQ(std::pair(defender.unit->roleId(), defender.unit->level()), idsAndLevels[defender.slot]);
    }
    const Combatant& keeper = defenders[1];
    ASSERT_EQ(keeper.unit->roleId(), keeperRoleId);
    // The plan is 1, 0, 2, 1. The empty second slot is passed over, so three rounds show 1, 2 and
    // 1.
    for (const int planned : {1, 2, 1}) {
        giveOrders();
        EXPECT_EQ(keeper.skill().m_nOrderNo, planned);
        for (const Combatant& defender : defenders)
            EXPECT_TRUE(!defender.isAlive() || defender.m_nTarget == frailSlot) << defender.slot;
        // Another choice must follow each round, which is why the raiders' attacks were set to 1.
        ASSERT_TRUE(watchUntilChoice());
    }
}

} // namespace
} // namespace journey
