// The property panel: what each type of it offers, the tools tab and the skill set-up.
#include "army/RoleCard.h"
#include "army/SkillSetupTab.h"
#include "army/SkillsTab.h"
#include "army/ToolsTab.h"
#include "core/ZvEnv.h"
#include "journeys/ArmyJourney.h"
#include "journeys/fixture/Layout.h"
#include "model/PlayerV2.h"
#include "ui/ZvInputNum.h"

namespace journey {
namespace {

using server::Team;
using testing::HasSubstr;
using testing::Not;

// Tags of the tool cards count up from this one on the page that is open, so firstTool + 2 is the
// third card in sight and not a fixed tool.
constexpr int firstTool = ToolsTab::firstCardTag;

// The helpers change either the server's store or the running game. The tools tab fetches its list
// when it is turned to, so stock has to be in place before that turn, while changes to the roles
// table need comeBack before the game knows them.
class Property : public ArmyJourney {
protected:
    /// Leaves the army with these tools alone, which the server lists by their number.
    void stockTools(const std::vector<int>& tools, int count = 1) {
        // Clearing first makes the position of each card predictable. The question mark is the
        // only value left open, and the rest is joined as text: tool 7 with a count of 2 gives
        // "VALUES (?, 7,2)".
        changeStore("DELETE FROM tools WHERE army = ?");
        for (const int tool : tools)
            changeStore("INSERT INTO tools VALUES (?, " + StringUtil::join(std::array{tool, count}, ',') +
                        ")");
    }
    /// Up to the pop-up with the result.
    void useTool(int cardTag = firstTool) {
        // The card opens the quantity dialog and its OK sends the request. The result stays open
        // on return, so the caller has to answer it before touching the panel again.
        pressAndSettle(cardTag, "ToolsTab");
        pressAndSettle(Tag::ok, "ZvInputNum");
    }
    void openTools(int slot = 0) {
        openFighter(slot);
        turnTo(Tab::tools);
    }
    // The plan is offered in watch mode alone, hence the return in that mode. It also makes the
    // game read the roles afresh, so a plan written to the store beforehand is the one on show.
    void openSkillSetup() {
        comeBack(PlayMode::watch);
        openFighter();
        turnTo(Tab::skillSetup);
    }
    void openOverTheMap(ZvPropertyV2::Type type, const std::function<void(PlayerV2&)>& fill) {
        // This builds the panel by hand for units that no role list leads to. The unit is moved
        // into the panel, so fill has to complete it first, and nothing may use the local pointer
        // afterwards.
        inGame([&] {
            auto unit = make<PlayerV2>();
            fill(*unit);
            auto view = make<ZvPropertyV2>();
            view->type = type;
            view->setRole(std::move(unit));
            home().addChild(std::move(view), ZvMyHome::Depth::battle);
        });
        settle();
    }
};

class PropertyIn : public Property, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(BothLanguages, PropertyIn, testing::Values(chinese, english));

TEST_P(PropertyIn, EveryTabOfAFighterFits) {
    arrive({.language = GetParam()});
    openSkillSetup();
    checkLayout("property-plan");
    turnTo(Tab::talents);
    checkLayout("property-talents");

    turnTo(Tab::skills);
    checkLayout("property-skills");
    // The cost is a number of its own, as the other figures are.
    const auto cost =
        testing::MatchesRegex(GetParam() == chinese ? "[^ ]+ [^ ]+ 法力[0-9]+" : "[^ ]+ [^ ]+ [0-9]+ MP");
    // Without this count the loop would pass if no label held a cost at all.
    int summaries = 0;
    for (const NodeInfo& label : findAll({.kind = Kind::label, .within = "SkillsTab"}))
        if (label.text->find(GetParam() == chinese ? "法力" : "MP") != std::string::npos) {
            EXPECT_THAT(*label.text, cost);
            ++summaries;
        }
    EXPECT_GT(summaries, 0);
    // Going to the last page here sets up the later check that the skills tab remembers its page
    // while other tabs are open.
    while (canPress(Tag::textPages.next))
        press(Tag::textPages.next, panel);
    checkLayout("property-skills-last");

    stockTools({});
    turnTo(Tab::tools);
    EXPECT_FALSE(canPress(firstTool));
    EXPECT_TRUE(sees("0/0"));
    checkLayout("property-tools-empty");

    // A stock of 1234 of every tool in the world fills as many pages as there can be, and is more
    // than a card can write: it shows x999.
    changeArmy([](server::Database& db, const server::World& world, server::Army& army) {
        for (const auto& [id, tool] : world.tools)
            db.run("INSERT INTO tools VALUES (?, ?, 1234)", army.id, id);
    });
    // The tools tab still shows the empty list. Leaving it and coming back is what makes it ask
    // the server again.
    turnTo(Tab::skills);
    EXPECT_FALSE(canPress(Tag::textPages.next)) << "the skills keep their page";
    turnTo(Tab::tools);
    EXPECT_TRUE(sees("x999"));
    // The layout is checked before the page is turned, so with three pages this stores 1 and 2,
    // and the third is the one on which the quantity dialog opens next.
    for (int page = 1; canPress(Tag::textPages.next); ++page) {
        checkLayout("property-tools-" + std::to_string(page));
        pressAndSettle(Tag::textPages.next, panel);
    }
    pressAndSettle(firstTool, panel);
    checkLayout("property-tool-quantity");
    back();

    // The buttons of the special abilities carry the number of the ability itself as their tag.
    pressAndSettle(static_cast<int>(Waza::regeneration), panel);
    checkLayout("property-special");
}

TEST_P(PropertyIn, ABattleOnlyShowsTheUnit) {
    arrive({.language = GetParam()});
    // An enemy's hit points are a single figure, where the player's own roles show the current
    // value and the maximum with a slash between.
    openOverTheMap(ZvPropertyV2::Type::viewOnly, [](PlayerV2& unit) { unit.setDataEnemy(20, 199, false); });
    EXPECT_FALSE(sees(Text::talentsTab));
    EXPECT_THAT(valueOf(Attribute::hp).text(), Not(HasSubstr("/")));
    EXPECT_TRUE(has({.tag = SkillsTab::firstCardTag, .within = panel}));
    checkLayout("property-enemy");
    press(Text::close, panel);

    openOverTheMap(ZvPropertyV2::Type::viewOnly, [](PlayerV2& unit) {
        unit.setDataEnemy(20, 1, false);
        // A skill kind of -1 leaves the unit without skills, so the pager reads 0/0. The largest
        // int and the long name put the layout under the greatest strain.
        unit[RoleKey::skillKind] = -1;
        unit[RoleKey::exp] = unit[RoleKey::waza1] = std::numeric_limits<int>::max();
        unit.setName("A name that is far too long");
    });
    EXPECT_FALSE(has({.tag = SkillsTab::firstCardTag, .within = panel}));
    EXPECT_TRUE(sees("0/0"));
    checkLayout("property-no-skills");
}

TEST_F(Property, ADefenderIsOfferedNeitherToolsNorAPlanAndTheServerCanSwitchGearOff) {
    arrive();
    comeBack(PlayMode::watch);
    ZvFunc::setGInt(Slot::equipTabOn, 0);
    openOverTheMap(ZvPropertyV2::Type::defence, [](PlayerV2& unit) { unit.setDataPlayerFromMem(0, false); });
    turnTo(Tab::talents);
    // Talents belongs in this list because it has just been turned to: the chosen tab does not
    // count as offered. The other three are missing for a defender, the equipment because its
    // switch was set to 0 above.
    for (const Tab tab : {Tab::tools, Tab::skillSetup, Tab::equipment, Tab::talents})
        EXPECT_FALSE(offers(tab)) << static_cast<int>(tab);
    EXPECT_FALSE(sees(Text::joinTeam));
    checkLayout("property-defence");
}

TEST_P(PropertyIn, OnlyTheCampaignDismissesAndOnlyTheWatchPlans) {
    arrive({.language = GetParam()});
    recruit(Team::reserve, 0);
    openFighter();
    EXPECT_TRUE(offers(Tab::tools));
    EXPECT_FALSE(offers(Tab::skillSetup));
    EXPECT_FALSE(sees(Text::dismissRole));

    comeBack();
    openReserveRole();
    EXPECT_FALSE(offers(Tab::tools));
    EXPECT_TRUE(offers(Tab::equipment));
    checkLayout("property-reserve");
    pressAndSettle(Text::dismissRole, panel);
    checkLayout("property-dismiss");
    // The question outlasts both back keys: it can still be cancelled afterwards, and the panel is
    // still there below it.
    back();
    back();
    answer(Text::cancel);
    EXPECT_TRUE(offers(Tab::talents));

    comeBack(PlayMode::watch);
    openReserveRole();
    EXPECT_FALSE(offers(Tab::skillSetup));
    pressAndSettle(Text::dismissRole, panel);
    EXPECT_TRUE(sees(withLineBreaks(Text::dismissNeedsCampaign)));
    checkLayout("property-dismiss-refused");
    answer(Text::cancel);
    EXPECT_TRUE(offers(Tab::talents));
    // Neither the cancelled dismissal nor the one refused in watch mode may reach the server,
    // since a deleted role would be gone for good.
    EXPECT_EQ(wire().count("delete-role"), 0);
}

TEST_F(Property, TheChosenTabIsLitWhereATabThatIsNotOfferedIsGrey) {
    const auto look = [&](Tab tab) {
        return choiceLook(find({.kind = Kind::button, .tag = ZvPropertyV2::tagOf(tab), .within = panel}));
    };
    arrive();
    recruit(Team::reserve, 0);
    openReserveRole();
    const Tab offered[] = {Tab::skills, Tab::equipment, Tab::talents};
    // The order matters: each turn goes to a tab that is not lit yet, so each press is one that
    // the panel accepts.
    for (const Tab chosen : {Tab::equipment, Tab::talents, Tab::skills}) {
        turnTo(chosen);
        for (const Tab tab : offered)
            EXPECT_EQ(look(tab), tab == chosen ? "chosen" : "offered") << static_cast<int>(tab);
        EXPECT_EQ(look(Tab::tools), "grey");
    }
    checkLayout("property-tabs");
}

// The role list lies at the bottom, then the panel, then a pop-up or the quantity dialog. Each
// back key has to take off the top one and leave the rest usable.
TEST_F(Property, TheBackKeyClosesOneThingAtATime) {
    arrive();
    openTools();
    pressAndSettle(static_cast<int>(Waza::attack), panel);
    back();
    EXPECT_FALSE(isOpen("PopMsgLayer"));

    pressAndSettle(firstTool, panel);
    EXPECT_FALSE(canPress(firstTool)) << "the cards would take touches through the dialog";
    back();
    EXPECT_FALSE(isOpen("ZvInputNum"));
    EXPECT_TRUE(canPress(firstTool));

    back();
    EXPECT_FALSE(isOpen(panel));
    EXPECT_TRUE(isOpen("ZvRoleList"));
}

// The rows name the number that changes in the record and the figure that shows it, which may
// differ: tool 18 adds 2 to knowledge, and the panel shows it in the magic points.
TEST_F(Property, ToolsRaiseWhatTheyShouldAndItLasts) {
    const struct {
        int tool;
        RoleKey key;
        int gain;
        Attribute shownAs;
    } uses[] = {
        {7, RoleKey::exp, 500, Attribute::exp},
        {11, RoleKey::attack, 1, Attribute::attack},
        {12, RoleKey::defence, 1, Attribute::defence},
        {13, RoleKey::farAttack, 1, Attribute::farAttack},
        {14, RoleKey::farDefence, 1, Attribute::farDefence},
        {15, RoleKey::ceAttack, 1, Attribute::ceAttack},
        {16, RoleKey::ceDefence, 1, Attribute::ceDefence},
        {17, RoleKey::speed, 1, Attribute::speed},
        {18, RoleKey::knowledge, 2, Attribute::mp},
        {19, RoleKey::luck, 1, Attribute::luck},
        {28, RoleKey::vipFlag, 1, Attribute::level},
        {29, RoleKey::vipFlag, 1, Attribute::level},
    };
    arrive();
    std::vector<int> tools;
    for (const auto& each : uses)
        tools.push_back(each.tool);
    stockTools(tools);
    openTools();

    // A copy of the whole record takes on each gain in turn, so a tool that also changed some
    // other number would fail. Gains add up: after tools 28 and 29 vipFlag is 2 higher.
    ZvRoleData expected = record();
    // There is one of each tool, so a used card vanishes and the next tool moves up to the first
    // place. This works because the table is sorted by tool number, as the server's list is.
    for (const auto& [tool, key, gain, shownAs] : uses) {
        SCOPED_TRACE(tool);
        const std::string before = valueOf(shownAs).text();
        useTool();
        answer();
        expected[key] += gain;
        EXPECT_EQ(record().numbers, expected.numbers);
        EXPECT_NE(valueOf(shownAs).text(), before);
        EXPECT_EQ(valueOf(shownAs).color(), Ink::red);
    }
    EXPECT_FALSE(canPress(firstTool));
    EXPECT_EQ(ZvFunc::getGInt(Slot::toolRestored), 0);

    // Up to here only the running game was compared. Coming back loads the record from the server
    // and shows that the gains were stored.
    comeBack();
    EXPECT_EQ(record().numbers, expected.numbers);
}

TEST_F(Property, ToolsForTheArmyChangeItsBalances) {
    // In the order of their numbers these are cards 0 to 3, which the offsets from firstTool below
    // rely on.
    enum { ballad = 8, pouch = 23, coinCharm = 25, goldBanner = 27 };
    const auto balances = [] {
        return std::array{shZvEvn.getIntegerForKey(EnvKey::money),
                          shZvEvn.getIntegerForKey(EnvKey::secondCurrency), ZvFunc::getVipLevel()};
    };
    arrive();
    stockTools({ballad, pouch, coinCharm, goldBanner}, 2);
    const auto [money, favour, vip] = balances();
    const ZvRoleData before = record();
    showBars();
    openTools();

    pressAndSettle(firstTool + 3, panel);
    EXPECT_FALSE(canPress(ZvInputNum::plusTag)) << "one banner at a time";
    back();
    // With two of each in stock, using one leaves its card in place, so the offsets stay valid
    // throughout the loop.
    for (const int card : {0, 2, 3}) {
        useTool(firstTool + card);
        answer();
    }
    pressAndSettle(firstTool + 1, panel);
    press(ZvInputNum::plusTag);
    pressAndSettle(Tag::ok, "ZvInputNum");
    checkLayout("property-tool-used");
    answer();

    // The pouch alone was used twice, for 1500 each, so the money grows by 3000. The last value is
    // the VIP level that the banner grants.
    const std::array expected{money + 2 * 1500, favour + 50, 1};
    EXPECT_EQ(balances(), expected);
    back(); // the head bar stands aside for the panel
    EXPECT_TRUE(has({.text = std::to_string(expected[0]), .within = "ZvHead"}));
    EXPECT_EQ(record().numbers, before.numbers) << "the ballad's fame comes with the next sync";
    comeBack();
    EXPECT_EQ(balances(), expected);
    EXPECT_EQ(record().fame(), before.fame() + 50);
}

TEST_F(Property, FoodRestoresUpToTheMaximumAndAnEmptiedPageTurnsBack) {
    enum { bun = 1, soup, elixir, tea, wine };
    arrive();
    stockTools({bun, soup, elixir, tea, wine});
    // Setting all four to 1 leaves the role nearly spent. The maximum that counts is the one the
    // panel works out for its own role, not the 1 written here.
    record().m_nCurHp = record().m_nCurMp = record().m_nMaxHp = record().m_nMaxMp = 1;
    openTools();

    // Five tools make two pages, and the wine is alone on the second. Using it up empties that
    // page, so the pager has to fall back to 1/1.
    pressAndSettle(Tag::textPages.next, panel);
    useTool();
    answer();
    EXPECT_TRUE(has({.text = "1/1", .within = "Pager"}));
    EXPECT_EQ(record().m_nCurMp, shown<ZvPropertyV2>()->role().m_nMaxMp);

    useTool();
    answer();
    // The bun adds 80 to the 1 that was left, which gives 81 unless the maximum is lower. The card
    // in the role list is expected to show the same 81.
    EXPECT_EQ(record().m_nCurHp, std::min(1 + 80, shown<ZvPropertyV2>()->role().m_nMaxHp));
    EXPECT_THAT(valueOf(Attribute::hp).text(), testing::StartsWith(std::to_string(record().m_nCurHp) + "/"));
    EXPECT_EQ(ZvFunc::getGInt(Slot::toolRestored), 1);
    back();
    EXPECT_TRUE(has({.text = "H81/", .within = "ZvRoleList"})) << "the card follows";
}

TEST_F(Property, AChangeOfKindFindsItsRoleByIdentifier) {
    enum { sagesWay = 30, herosWay = 31, sage = 8, hero = 9 };
    arrive();
    const int guard = recruit(Team::defence, 2);
    stockTools({sagesWay, herosWay});
    comeBack(PlayMode::watch);
    // The keeper's identifier is 2, and the guard stands at that position of the list.
    ASSERT_EQ(G_aRoleData.at(keeperRoleId - 1).roleId(), guard);
    const ZvRoleData guardBefore = record(guard);

    // Each round uses up the first card, so the second round finds the other tool there. The panel
    // closes with the change of kind and has to be opened again.
    for (const int kind : {sage, hero}) {
        openTools();
        useTool();
        answer();
        EXPECT_FALSE(isOpen(panel));
        const ZvRoleData changed = record(keeperRoleId);
        EXPECT_EQ(changed.kind(), kind);
        EXPECT_TRUE(has({.picture = headPicture(changed), .within = "RoleCard"}));
        EXPECT_EQ(record(guard).numbers, guardBefore.numbers);
        comeBack(PlayMode::watch);
        EXPECT_EQ(record(keeperRoleId).numbers, changed.numbers);
    }
}

TEST_F(Property, BadToolRepliesChangeNothingAndLeaveAWayOn) {
    arrive();
    openFighter();
    const std::string failed = Words(Text::networkFailed);
    // An empty reply, one that breaks off early, and a refusal by the server. Only the refusal
    // brings a text of its own to show.
    const std::pair<const char*, std::string> badReplies[] = {
        {"", failed}, {"0^^0^1", failed}, {"8001^The storeroom is locked", "The storeroom is locked"}};

    for (const auto& [reply, message] : badReplies) {
        // A scripted reply serves one request. Turning to the skills at the end of the round makes
        // the next turn to the tools send a new one.
        wire().replaceNext("tools", reply);
        turnTo(Tab::tools);
        EXPECT_TRUE(sees(message)) << reply;
        EXPECT_FALSE(canPress(firstTool));
        checkLayout("property-tools-refused");
        turnTo(Tab::skills);
    }

    wire().replaceNext("tools", "0^^0^0^");
    turnTo(Tab::tools);
    EXPECT_FALSE(sees(failed)) << "an army without tools";
    turnTo(Tab::skills);

    // The first record breaks off after its name, so its card stays dead, but it keeps its place:
    // the complete second record is at firstTool + 1.
    wire().replaceNext("tools", "0^^0^2147483647^1_Short#2_Odd_0_0_none.png_Rare_0_5_0_0");
    turnTo(Tab::tools);
    EXPECT_FALSE(canPress(firstTool));
    const ZvRoleData before = record();
    for (const auto& [reply, message] : badReplies) {
        wire().replaceNext("use-tool", reply);
        useTool(firstTool + 1);
        EXPECT_TRUE(sees(message)) << reply;
        answer();
    }
    wire().replaceNext("use-tool", "0^^Nothing happens^77^5^0");
    useTool(firstTool + 1);
    answer();
    EXPECT_EQ(record().numbers, before.numbers);
    // Three bad replies and the harmless one make four requests. A use that was sent again by
    // itself could spend a second tool.
    EXPECT_EQ(wire().count("use-tool"), 4) << "none is sent twice";
    back();
    EXPECT_FALSE(isOpen(panel));
}

TEST_F(Property, ASkillPlanIsSavedOnlyByTheServerAndLasts) {
    constexpr int save = SkillSetupTab::saveTag;
    arrive();
    changeStore("UPDATE roles SET skills = '1-2-0-0-0-0-0-0' WHERE army = ?");
    openSkillSetup();
    // Skills are numbered from 1 and 0 is an empty slot, so the size of the kind's list is also
    // the number of its last skill.
    const std::string lastSkill = std::to_string(ZvSkill::ofKind(record(keeperRoleId).skillKind()).size());

    // One step forward and one back lead to the stored plan again, so saving reports success
    // without asking the server.
    press(SkillSetupTab::firstNextTag);
    press(SkillSetupTab::firstPreviousTag);
    press(save);
    EXPECT_TRUE(sees(Text::skillSetupSaved));
    EXPECT_EQ(wire().count("skill-setup"), 0) << "nothing has changed";

    // From 1-2-0-0-0-0-0-0 the first slot steps back from 1 to 0, the second forward from 2 to 3,
    // and the eighth back from 0, which wraps round to the last skill.
    press(SkillSetupTab::firstPreviousTag);
    press(SkillSetupTab::firstNextTag + 1);
    press(SkillSetupTab::firstPreviousTag + 7);
    for (const char* reply : {"", "0", "8001^No"}) {
        wire().replaceNext("skill-setup", reply);
        pressAndSettle(save);
        EXPECT_TRUE(sees(Text::networkFailed));
        EXPECT_EQ(record(keeperRoleId).getSkillList(), "1-2-0-0-0-0-0-0");
    }
    // The choices that could not be saved have to survive a visit to another tab, since the save
    // below sends them without any further press.
    turnTo(Tab::talents);
    turnTo(Tab::skillSetup);
    pressAndSettle(save);
    EXPECT_TRUE(sees(Text::skillSetupSaved));
    const std::string plan = "0-3-0-0-0-0-0-" + lastSkill;
    EXPECT_EQ(record(keeperRoleId).getSkillList(), plan);
    comeBack(PlayMode::watch);
    EXPECT_EQ(record(keeperRoleId).getSkillList(), plan);
}

TEST_F(Property, RepliesThatOutliveThePanelStillCount) {
    arrive();
    // Three entries are too few. The plan is filled up to eight slots, and 999 becomes 0: 2-999-1
    // turns into 2-0-1-0-0-0-0-0.
    changeStore("UPDATE roles SET skills = '2-999-1' WHERE army = ?");
    openSkillSetup();
    wire().holdNext("skill-setup");
    press(SkillSetupTab::saveTag);
    back();
    ASSERT_FALSE(isOpen(panel));
    releaseAndSettle();
    EXPECT_EQ(record(keeperRoleId).getSkillList(), "2-0-1-0-0-0-0-0") << "an unknown skill is an empty slot";

    openCard(0);
    // Both calls concern the same request: its reply is exchanged and also held back until the
    // panel has been closed.
    wire().replaceNext("tools", loginEnded);
    wire().holdNext("tools");
    turnTo(Tab::tools);
    EXPECT_TRUE(sees(Text::working));
    back();
    ASSERT_FALSE(isOpen(panel));
    releaseAndSettle();
    answer();
    EXPECT_TRUE(hasEnded());
}

} // namespace
} // namespace journey
