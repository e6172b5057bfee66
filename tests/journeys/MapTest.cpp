// Walking the map: every scene, what bars the way, and the figures that the server sends.
#include "core/Format.h"
#include "core/ZvEnv.h"
#include "engine/Director.h"
#include "journeys/fixture/Journey.h"
#include "journeys/fixture/Layout.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;

// One boss as the scene reply carries him: a header, then after # his only member. Role 5 gives
// "#Boss_5_1_0_1_1_Hello". Tests that place several bosses vary x to keep them apart, since the
// height is fixed.
std::string boss(const std::string& talk, int role, int x) {
    ZvBossData data{
        .m_strBossKey = "key", .m_strBossName = "Boss", .m_strTalkMsg = talk, .m_nMapX = x, .m_nMapY = -300};
    data.members[0] = {.m_strMemberName = "Boss", .m_nMemberRoleId = role, .m_nMemberLevel = 1};
    return data.genHeaderString() + "#Boss_" + std::to_string(role) + "_1_0_1_1_Hello";
}

// Scenes are changed through signposts, and the tests rewrite the server's "scene" reply to choose
// which figures wait there.
class Map : public Journey {
protected:
    std::vector<NodeInfo> bosses() {
        std::vector<NodeInfo> figures = findAll({.className = "PlayerV2"});
        // The story's figures are PlayerV2 nodes too, but are tagged from firstRoleTag up. What
        // lies below that is a boss.
        std::erase_if(figures, [](const NodeInfo& figure) { return figure.tag >= ZvMyHome::firstRoleTag; });
        return figures;
    }
};

// A window to tour in. The name becomes part of the test's name and of each layout's.
struct Screen {
    const char* name;
    engine::Size window;
    int language;
};

// Visits the whole map in one window and looks each scene over twice, before and after the bars
// are toggled.
class Tour : public Map, public testing::WithParamInterface<Screen> {
protected:
    // The order matters: the checks for bars and figures in reach run between the two toggles, and
    // the second toggle puts the bars back as the next scene expects them. Scene 1 in the first
    // window is named "scene-wide-01".
    void look() {
        const std::string name = ZvFunc::format("scene-%s-%02d", std::string(GetParam().name), scene());
        SCOPED_TRACE(name);
        EXPECT_TRUE(home().isIdle());
        EXPECT_EQ(bosses().size(), G_aBossData.size());
        expectOnlyThisSceneLoaded();
        checkLayout(name);
        toggleBars();
        checkLayout(name + "-bars");
        expectClearOfBars();
        expectEveryFigureInReach();
        toggleBars();
    }

    void toggleBars() {
        press(ZvMyHome::headToggleTag);
        press(ZvMyHome::footToggleTag);
    }

    void expectOnlyThisSceneLoaded() {
        for (int other = 1; other <= Place::last; ++other) {
            const std::string picture = getSceneBgPic(other);
            // Compared by picture and not by number, so that a scene which shares the present
            // one's picture may count as loaded too. Any other picture still in memory means that
            // leaving a scene did not free it.
            EXPECT_EQ(driver().director().textures().find(picture) != nullptr,
                      picture == getSceneBgPic(scene()));
            EXPECT_EQ(home().childByTag(ZvMyHome::firstMenuTag + other) != nullptr, other == scene());
        }
    }

    /// The bars stay up from scene to scene, so no signpost, object or caption of the scene may lie under
    /// one of them or under a toggle, where it can be neither read nor pressed.
    void expectClearOfBars() {
        // If this were null nothing below would match it and the check would pass empty-handed,
        // but expectOnlyThisSceneLoaded has then already failed the test.
        const engine::Node* menu = home().childByTag(ZvMyHome::firstMenuTag + scene());
        // A menu or a layer spans the screen whatever it shows; only what it draws covers anything.
        const auto isDrawn = [](const NodeInfo& node) {
            return node.kind == Kind::button || node.kind == Kind::label || node.kind == Kind::sprite;
        };
        const std::vector<NodeInfo> nodes = findAll();
        const std::vector<NodeInfo> bars = barPieces(nodes, true);
        // Takes only what is drawn and hangs somewhere below the scene's menu, then compares its
        // box with each piece of the bars.
        for (const NodeInfo& thing : nodes) {
            if (!isDrawn(thing) ||
                !upFrom(thing.node, [&](const engine::Node& node) { return &node == menu; }))
                continue;
            for (const NodeInfo& part : bars)
                if (thing.box.overlaps(part.box)) {
                    ADD_FAILURE() << (thing.text ? *thing.text : *thing.picture) << " " << toString(thing.box)
                                  << " under " << part.text.value_or(part.picture.value_or(part.className))
                                  << " " << toString(part.box);
                    // One piece in the way is enough to report; the rest would only repeat the
                    // failure.
                    break;
                }
        }
    }

    // Size, then the lower left corner, in whole numbers: "120x40 at 10,20".
    static std::string toString(engine::Rect box) {
        return ZvFunc::format("%.0fx%.0f at %.0f,%.0f", box.size.width, box.size.height, box.left(),
                              box.bottom());
    }

    /// A touch on the middle of a boss must reach neither a button nor another figure.
    void expectEveryFigureInReach() {
        // Figures may overlap at the edges. Only the centre of a boss has to be free, and the boss
        // himself is left out by his id.
        for (const NodeInfo& boss : bosses())
            for (const NodeInfo& other : findAll())
                if (other.id != boss.id && (other.kind == Kind::button || other.className == "PlayerV2")) {
                    EXPECT_FALSE(other.box.contains(boss.box.centre())) << boss.tag << " under " << other.tag;
                }
    }
};

// Goes through the places by number. Most are walked to, and the ones that no signpost leads to
// are reached in other ways first.
TEST_P(Tour, EverySceneIsReachedBySignpostsAndLooksRight) {
    arrive({.language = GetParam().language, .window = GetParam().window});
    openAllWays();
    press(ZvMyHome::footToggleTag);
    for (int place = 1; place <= Place::last; ++place) {
        // The way into the enemy's land is a teleport, which asks before it acts.
        if (place == Place::enemyCamp) {
            use(Do::teleport, 3);
            answer(Text::ok);
        }
        // No signpost shows the way to the first two, and the guard stands before the third.
        if (place == Place::enemyBarracks || place == Place::oldGarden || place == Place::enemyHall)
            jumpTo(place);
        walkTo(place);
        look();
        // The last step on the enemy's side: going home brings the tour back to where the
        // signposts lead on.
        if (place == Place::enemyPortals)
            use(Do::goHome);
    }
}

// Four windows are 720 high and grow from 960 to 1560 in width, while 1024x768 has the proportions
// of 960x720 but is taller. The name given to each run must be unique and made of letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Map, Tour,
                         testing::Values(Screen{"wide", {1280, 720}, english},
                                         Screen{"square", {1024, 768}, chinese},
                                         Screen{"fourThirds", {960, 720}, english},
                                         Screen{"threeHalves", {1080, 720}, chinese},
                                         Screen{"long", {1560, 720}, english}),
                         [](const auto& screen) { return screen.param.name; });

TEST_F(Map, BossesBarTheWayOnButNotTheWayBack) {
    arrive();
    // Carets part the fields of a scene reply. The bosses begin at the fourth field, and "e"
    // closes it.
    wire().replaceNext("scene", "0^ok^10_11^" + boss("Halt", 5, 400) + "^e");
    walkTo(Place::meadow);
    use(Do::move, Place::river);
    EXPECT_TRUE(sees(withLineBreaks(Text::wayBlocked)));
    checkLayout("map-blocked");
    answer();
    EXPECT_EQ(scene(), Place::meadow);
    walkTo(Place::camp);
    EXPECT_TRUE(bosses().empty());
}

TEST_F(Map, ABeatenBossLeavesAndABeatenGuardOpensTheHallUntilTheRaidEnds) {
    arrive();
    // Strong enough to win the fights below, which the test needs as a means and does not examine.
    constexpr server::Fighter champion{.row = 40, .level = 60};
    recruit(server::Team::campaign, 2, champion);
    comeBack();
    walkTo(Place::meadow);
    // Counted on arrival, because the server decides how many stand here. Fleeing must leave the
    // number alone, and a victory takes exactly one away.
    const std::size_t standing = bosses().size();
    challenge();
    watchUntilChoice();
    flee();
    EXPECT_EQ(bosses().size(), standing);
    challenge();
    ASSERT_TRUE(fight());
    EXPECT_EQ(bosses().size(), standing - 1);

    walkTo(Place::portals);
    use(Do::teleport, 3);
    answer(Text::ok);
    challenge();
    ASSERT_TRUE(fight());
    EXPECT_EQ(ZvFunc::getGInt(Slot::battleKind), BattleKind::over);
    walkTo(Place::enemyHall);
    // Back in the camp within the same raid, the beaten guard must not have returned.
    walkTo(Place::enemyCamp);
    EXPECT_TRUE(bosses().empty());

    walkTo(Place::enemyPortals);
    // Teleporting again begins a new raid, and its guard is back at his post.
    use(Do::teleport, 3);
    answer(Text::ok);
    EXPECT_EQ(bosses().size(), 1u);
}

// When the reply is an error or missing, the army stands in a scene about which nothing is known.
// The way on and the things to pick up are then refused, while the way back stays open. Each round
// ends in the camp, where the next one starts.
TEST_F(Map, ASceneThatWasNotScoutedLeadsOnlyBackAndGivesNothing) {
    arrive();
    for (const char* reply : {"8001^Closed^e", "0"}) {
        wire().replaceNext("scene", reply);
        use(Do::move, Place::meadow);
        EXPECT_TRUE(sees(withLineBreaks(Text::serverUnreachable)));
        answer();
        use(Do::move, Place::bamboo);
        EXPECT_TRUE(sees(withLineBreaks(Text::wayUnknown)));
        checkLayout("map-unscouted");
        answer();
        walkTo(Place::camp);
    }
    wire().failNext("scene");
    jumpTo(Place::stelePeak);
    answer();
    use(Do::pick, Pick::stele);
    // The stele must be refused before any request goes out.
    EXPECT_EQ(wire().count("pick"), 0);
}

// Two requests for the same meadow are under way at once. The first is held until the army has
// left and come back, so its reply arrives late, in a scene with the right number but from an
// earlier visit.
TEST_F(Map, AReplyForASceneThatWasLeftPlacesNothing) {
    arrive();
    wire().holdNext("scene");
    use(Do::move, Place::meadow);
    EXPECT_TRUE(sees(Text::loading));
    use(Do::move, Place::camp);
    EXPECT_FALSE(sees(Text::loading));

    wire().replaceNext("scene", "0^ok^^" + boss("Halt", 5, 400) + "^e");
    use(Do::move, Place::meadow);
    releaseAndSettle();
    // One boss is what the second reply holds. Figures from the late one would add to the count or
    // replace him.
    EXPECT_EQ(bosses().size(), 1u);
    EXPECT_EQ(G_aBossData.size(), 1u);
}

TEST_F(Map, ALateFailureDoesNotHideADialogUnderAPanel) {
    arrive();
    // Both apply to the same request: its failure is held back until a panel has been opened over
    // the map.
    wire().holdNext("scene");
    wire().failNext("scene");
    use(Do::move, Place::meadow);
    tapRole();
    releaseAndSettle();
    EXPECT_FALSE(has({.className = "PopMsgLayer"}));
    back();
    // Walking on shows that no unseen dialog is left to block the map once the panel is closed.
    walkTo(Place::camp);
}

TEST_F(Map, EachPanelCoversTheMapAndGivesItBack) {
    // The place, the object to use there and the class of the panel that it opens.
    const std::tuple<int, Do, const char*> objects[] = {{Place::hall, Do::ownInformation, "ZvMyInfoSceneV2"},
                                                        {Place::hall, Do::rankings, "ZvInfoRank"},
                                                        {Place::barracks, Do::reserveList, "ZvYobiRoleList"},
                                                        {Place::town, Do::oreShop, "ZvOreShopV2"},
                                                        {Place::town, Do::toolShop, "ZvToolShopV2"}};
    arrive();
    for (const auto& [place, object, panel] : objects) {
        walkTo(place);
        use(object);
        EXPECT_TRUE(has({.className = panel}));
        // While a panel is up the toggles beneath it must not answer. Once it is closed the home
        // has to be idle again, or the next walk would fail.
        EXPECT_FALSE(*find({.tag = ZvMyHome::headToggleTag}).enabled);
        EXPECT_EQ(has({.className = "ZvHead"}), place == Place::town) << "only a shop brings the bars up";
        back();
        EXPECT_TRUE(home().isIdle()) << describeScreen();
        EXPECT_FALSE(has({.className = "ZvHead"}));
    }
}

TEST_F(Map, RecordsWithoutAFigureDoNotPutTheOthersOutOfStep) {
    arrive();
    // Of four records only the last can be shown: role 0 and role 9999 have no figure, and the
    // second is no record at all.
    wire().replaceNext("scene", "0^ok^^" + boss("Nobody", 0, 200) + "^rubbish^" +
                                    boss("Stranger", 9999, 300) + "^" + boss("Halt", 5, 400) + "^e");
    walkTo(Place::meadow);
    ASSERT_EQ(bosses().size(), 1u);
    // The only figure on the map belongs to the fourth record. If figures were matched to records
    // by their order alone, this tap would bring up "Nobody".
    tap(bosses().front());
    runUntilShown({.text = "Halt"});
}

TEST_F(Map, ABeatenArmyIsSentToBedAndWakesFit) {
    arrive();
    // With nobody left standing, a tap on a boss leads to talk instead of a battle.
    for (ZvRoleData& role : G_aRoleData)
        role.m_nCurHp = 0;
    walkTo(Place::meadow);
    tapBoss();
    passBubbles();
    EXPECT_TRUE(home().isIdle());

    walkTo(Place::keepersTent);
    use(Do::rest);
    EXPECT_TRUE(sees(withLineBreaks(Text::restNotKeepersBed)));
    checkLayout("map-wrong-bed");
    answer(Text::cancel);
    // A negative result means that no fighter is fit. Cancelling at the wrong bed must not heal
    // anyone.
    EXPECT_LT(ZvFunc::getLiveFightRole(), 0);

    walkTo(Place::hall);
    use(Do::rest);
    // The frames are awaited in this order, and the menus stay locked through each, since walking
    // off in mid-rest would leave the scene under the sleeper.
    for (const char* frame : {"k17_02.png", "k18_02.png", "k12_02.png"}) {
        runUntilShown({.picture = frame});
        EXPECT_FALSE(*find({.tag = ZvMyHome::headToggleTag}).enabled);
        checkLayout(std::string("map-rest-") + frame);
    }
    runUntil([&] { return home().isIdle(); });
    EXPECT_GE(ZvFunc::getLiveFightRole(), 0);
    walkTo(Place::camp);
}

TEST_F(Map, ARestWithoutAFigureIsSkipped) {
    arrive();
    // A stage that the story lacks puts nobody up, and neither does a role that the table lacks.
    changeArmy([](server::Army& army) { army.stage = 999; });
    comeBack();
    // Set after coming back, because that takes the army over from the server and would undo the
    // change.
    G_aRoleData.front()[RoleKey::oldId] = 9999;
    walkTo(Place::hall);
    use(Do::rest);
    EXPECT_FALSE(has({.className = "PlayerV2"}));
    walkTo(Place::camp);
}

// In the campaign the keeper waits in the tent and talks. On watch the tent is empty and the beds
// change places: resting there works, and the hall's bed is refused.
TEST_F(Map, TheKeeperIsInTheTentUnlessOnWatch) {
    const Query keeper{.tag = ZvMyHome::firstRoleTag + 1};
    arrive();
    // The first tap fetches this message from the server. The second has him offer the defence,
    // whose list opens when his bubbles have passed.
    wire().replaceNext("message", "0^ok^Tea is ready.^e");
    walkTo(Place::keepersTent);
    tapRole(1);
    runUntilShown({.text = "Tea is ready."});
    tick(10);
    tap(find(keeper));
    runUntilShown({.text = Text::keeperShowsDefence});
    checkLayout("map-keeper");
    passBubbles();
    EXPECT_TRUE(has({.className = "ZvDeRoleList"}));

    comeBack(PlayMode::watch);
    wire().replaceNext("message", "8055^^e");
    walkTo(Place::keepersTent);
    EXPECT_FALSE(has(keeper));
    use(Do::rest);
    // The rest has to run to its end before walking, since the menus are locked during it.
    runUntil([&] { return home().isIdle(); });
    walkTo(Place::hall);
    use(Do::rest);
    EXPECT_TRUE(sees(withLineBreaks(Text::restNotLeadersBed)));
}

} // namespace
} // namespace journey
