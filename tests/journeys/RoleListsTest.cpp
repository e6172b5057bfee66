// The three lists of roles: the fighting team, the reserve, and the defence team with its tactic.
#include "army/RoleCard.h"
#include "army/ZvDeRoleList.h"
#include "army/ZvYobiRoleList.h"
#include "core/ZvEnv.h"
#include "journeys/ArmyJourney.h"
#include "model/PlayerV2.h"
#include "ui/Pager.h"

namespace journey {
namespace {

using server::Team;
using testing::ElementsAre;
using testing::IsEmpty;

// These names tell isOpen and canPress which list is meant, since the tags below may be asked for
// on any of the three.
constexpr const char* teamList = "ZvRoleList";
constexpr const char* reserveList = "ZvYobiRoleList";
constexpr const char* defenceList = "ZvDeRoleList";

// Each first tag belongs to slot 0 and the slot is added to it, so toLeft + 1 is the left button
// of the second card. The sort tags count on the same way, by date first and by level next.
constexpr int card = RoleList::firstCardTag;
constexpr int toLeft = TeamList::firstPreviousTag;
constexpr int toRight = TeamList::firstNextTag;
constexpr int toReserve = TeamList::firstToReserveTag;
constexpr int sortByDate = ZvYobiRoleList::firstSortTag;
constexpr int sortByLevel = sortByDate + 1;
constexpr int nextTactic = ZvDeRoleList::nextTacticTag;

// Slots and card positions count from 0 here, while recruit() takes places from 1. After arrive()
// the identifiers 1 and 2 are taken, by the leader and the keeper, so whoever is recruited next
// gets 3.
class RoleLists : public ArmyJourney {
protected:
    /// With four more in the team, whose identifiers are 3 to 6, in slot order.
    void arriveWithTeam(Team team, Launch how = {}) {
        // The recruits are added after the game has started, so a team already loaded does not
        // show them until comeBack().
        arrive(std::move(how));
        // Place 1 is left to the role that heads the team. Place 2 gets identifier 3 and level 20,
        // and place 5 gets identifier 6 and level 50, so a level on a card tells which role it is.
        for (int place = 2; place <= fightSlotCount; ++place)
            recruit(team, place, {.row = place + 1, .level = 10 * place});
    }
    /// Roles of different types, with the levels 1, 4, 7 and so on.
    void fillReserve(int count) {
        // Later roles have higher levels, so newest first and highest first give the same order
        // until another role joins them. Eleven roles end at level 31.
        for (int i = 0; i < count; ++i)
            recruit(Team::reserve, 0, {.row = 3 + i, .level = 1 + 3 * i});
    }

    /// No figure offers this list to a player who keeps watch, so there is no way by taps in both modes.
    void openDefence() {
        // Calls the home screen directly inside the game and then waits for the list to settle.
        inGame([this] { home().showDeRoleList(); });
        settle();
    }
    // Pressing only raises a question, and the OK makes the edit. It stays within the open list
    // until Done is pressed.
    void sendToReserve(int slot) {
        press(toReserve + slot);
        answer(Text::ok);
    }
    // Joining goes through the property panel that the card opens, and there is no question to
    // answer. The position counts on the page on show, not in the whole reserve.
    void join(int position) {
        openCard(position);
        pressAndSettle(Text::joinTeam, panel);
    }
    void dismiss(int position) {
        openCard(position);
        press(Text::dismissRole, panel);
        answer(Text::ok);
    }

    /// What the cards say, with 0 for a blank one.
    std::vector<int> levelsOnShow() {
        std::vector<int> levels;
        for (const NodeInfo& info : findAll({.className = "RoleCard"})) {
            // The search for a digit from 1 to 9 skips the caption and any leading zeros. If there
            // is none, find_first_of gives npos, and std::min turns that into the length of the
            // text, because substr throws for a start beyond the end.
            const std::string& text = info.node->childByTag<Label>(RoleCard::levelTag)->text();
            levels.push_back(
                StringUtil::toInt(text.substr(std::min(text.find_first_of("123456789"), text.size()))));
        }
        return levels;
    }
    // Reads the team the game holds, not the cards, so edits that are not yet saved do not show
    // here. An empty slot gives -1.
    static std::vector<int> fighters() {
        std::vector<int> ids;
        for (int slot = 0; slot < fightSlotCount; ++slot)
            ids.push_back(ZvFunc::G_getRoleIDFromFighterID(slot));
        return ids;
    }
    /// Of the last request, between its head and its tail.
    Fields sent(const std::string& path) {
        // What is left for save-team is the team, its identifiers joined by #, and the tactic. The
        // request must have at least ten fields, or the two iterators would cross.
        constexpr int headFields = 6, tailFields = 4;
        const Fields fields = wire().lastRequest(path);
        return {fields.begin() + headFields, fields.end() - tailFields};
    }
};

// The parameter is the language, so each TEST_P of this suite runs once in Chinese and once in
// English. It has to be handed to arrive() through Launch.
class RoleListsIn : public RoleLists, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(BothLanguages, RoleListsIn, testing::Values(chinese, english));

TEST_P(RoleListsIn, TheFightingTeamIsReorderedAndStaysSo) {
    arriveWithTeam(Team::campaign, {.language = GetParam()});
    // The game still knows only the leader here, which gives the layout of a team of one before
    // comeBack() loads the rest.
    tapRole();
    checkLayout("team-alone");
    comeBack();
    tapRole();
    EXPECT_THAT(levelsOnShow(), ElementsAre(1, 20, 30, 40, 50));
    checkLayout("team-full");

    pressAndSettle(toReserve + 0);
    EXPECT_TRUE(sees(Text::mainRoleStays));
    checkLayout("team-leader-stays");
    back();
    answer(Text::cancel);
    pressAndSettle(toReserve + 2);
    checkLayout("team-to-reserve");
    answer(Text::cancel);
    EXPECT_THAT(levelsOnShow(), ElementsAre(1, 20, 30, 40, 50));

    // Moving swaps two slots. From 1 20 30 40 50 the wrap gives 50 20 30 40 1, emptying slot 2
    // gives 50 20 0 40 1, and the move to the right swaps 20 with the gap.
    press(toLeft + 0); // round to the far end
    sendToReserve(2);
    press(toRight + 1); // into the gap
    EXPECT_THAT(levelsOnShow(), ElementsAre(50, 0, 20, 40, 1));
    // Slot 1 is the gap now, and a blank card must offer no button at all.
    for (const int button : {card, toLeft, toReserve, toRight})
        EXPECT_FALSE(canPress(button + 1, teamList));
    EXPECT_THAT(fighters(), ElementsAre(1, 3, 4, 5, 6)) << "nothing is saved yet";

    pressAndSettle(Tag::done);
    EXPECT_FALSE(isOpen(teamList));
    // Levels 50, 20, 40 and 1 are the identifiers 6, 3, 5 and 1, with -1 for the gap. The last
    // field is -1 because this list does not set a tactic.
    EXPECT_THAT(sent("save-team"), ElementsAre("1", "6#-1#3#5#1", "-1"));
    // The first run checks what the game holds right after the save, the second what it loads
    // again from the server.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(fighters(), ElementsAre(6, -1, 3, 5, 1));
        ASSERT_EQ(G_aRoleData.size(), 4u);
        // The leader now fights in slot 4 but still comes first in the data, so an index into
        // G_aRoleData is not a slot.
        EXPECT_EQ(G_aRoleData[0].roleId(), leaderRoleId);
        comeBack();
    }
}

TEST_F(RoleLists, NothingIsSentForATeamThatIsLeftAsItWas) {
    arrive();
    // The first two ways leave with an edit pending, which must be dropped. The third takes the
    // edit back first: the leader went from slot 0 round to slot 4, and one more step to the right
    // brings him home, so Done finds nothing to save.
    const std::function<void()> waysOut[] = {
        [this] { back(); },
        [this] { press(Tag::closed); },
        [this] {
            press(toRight + 4);
            press(Tag::done);
        },
    };
    for (const auto& leave : waysOut) {
        tapRole();
        press(toLeft + 0);
        // The leader stands in slot 4 after the wrap, so this is his card. The panel takes the
        // place of the list, and closing it must bring the list back with its edits, or the third
        // way out would have nothing to undo.
        pressAndSettle(card + 4);
        EXPECT_FALSE(isOpen(teamList));
        back(); // closes the property panel only
        leave();
        EXPECT_FALSE(isOpen(teamList));
        EXPECT_THAT(fighters(), ElementsAre(1, -1, -1, -1, -1));
    }
    EXPECT_EQ(wire().count("save-team"), 0);
}

TEST_F(RoleLists, ASaveThatFailsKeepsTheEditsAndCanBeUndone) {
    arrive();
    tapRole();
    press(toRight + 0);
    // One press of Done leads to two sends, the second being the game's own retry. Between them
    // they meet a lost reply and an error, and the hold gives the test time to look at the list
    // while it waits.
    wire().replaceNext("save-team", "8001^No");
    wire().loseNext("save-team");
    wire().holdNext("save-team");
    pressAndSettle(Tag::done);
    // Going back during the wait must not close the list or stop the save.
    back();
    EXPECT_TRUE(sees(Text::loading));
    EXPECT_FALSE(canPress(Tag::closed, teamList) || canPress(card + 1, teamList));
    releaseAndSettle();
    EXPECT_EQ(wire().count("save-team"), 2);
    EXPECT_TRUE(sees(Text::networkFailed));
    // The cards keep the move to slot 1 while the game's own team stays as it was, because only a
    // confirmed save may change it.
    EXPECT_THAT(levelsOnShow(), ElementsAre(0, 1, 0, 0, 0));
    EXPECT_THAT(fighters(), ElementsAre(1, -1, -1, -1, -1));

    // The server has booked the move, so moving back is a change too.
    press(toLeft + 1);
    // comeBack() loads the team from the server, so slot 0 proves that the second save was sent.
    // Had the list compared only with the team it opened with, it would have seen no change and
    // left the leader in slot 1.
    pressAndSettle(Tag::done);
    comeBack();
    EXPECT_THAT(fighters(), ElementsAre(1, -1, -1, -1, -1));
}

TEST_P(RoleListsIn, ARoleIsSentToTheReserveFoundThereAndBroughtBack) {
    arriveWithTeam(Team::campaign, {.language = GetParam()});
    openReserve();
    EXPECT_TRUE(sees(Text::reserveEmpty) && sees("0/0"));
    for (const int button : {card, Tag::listPages.previous, Tag::listPages.next})
        EXPECT_FALSE(canPress(button, reserveList));
    checkLayout("reserve-empty");

    // With the team at five, joining is refused by the game itself and no request goes out.
    // comeBack() is needed first, as the game has not loaded the recruits yet.
    fillReserve(11);
    comeBack();
    openReserve();
    join(0);
    EXPECT_TRUE(sees(Text::teamFull));
    EXPECT_EQ(wire().count("join-team"), 0);
    checkLayout("reserve-full");
    back();
    // Closing the list also empties its data, so nothing may rely on G_aRoleDataYobi after that.
    EXPECT_THAT(G_aRoleDataYobi, IsEmpty());

    tapRole();
    // Slot 3 holds identifier 5 with level 40. With him the reserve has twelve roles, ten on the
    // first page and two on the second.
    sendToReserve(3);
    pressAndSettle(Tag::done);
    comeBack();
    openReserve();
    pressAndSettle(sortByLevel);
    EXPECT_THAT(levelsOnShow(), ElementsAre(40, 31, 28, 25, 22, 19, 16, 13, 10, 7));
    // A second press on the same sort button turns the order round. Ascending, the first page runs
    // from 1 to 28, which leaves 31 and 40 for the last one.
    pressAndSettle(sortByLevel);
    EXPECT_FALSE(canPress(Tag::listPages.previous, reserveList));
    pressAndSettle(Tag::listPages.next);
    EXPECT_THAT(levelsOnShow(), ElementsAre(31, 40, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(sees("2/2") && sees(Text::sortDirectionFirst));
    EXPECT_FALSE(canPress(Tag::listPages.next, reserveList));
    checkLayout("reserve-last-page");

    // Position 1 of the last page is level 40, identifier 5. He lands in slot 3, the only gap, so
    // the team is the same as before he left.
    join(1);
    EXPECT_THAT(sent("join-team"), ElementsAre("1", "5_-1"));
    EXPECT_FALSE(isOpen(reserveList));
    EXPECT_THAT(fighters(), ElementsAre(1, 3, 4, 5, 6));
    comeBack();
    EXPECT_THAT(fighters(), ElementsAre(1, 3, 4, 5, 6));
}

TEST_F(RoleLists, EachSortButtonSortsByWhatItSays) {
    using enum RoleKey;
    const std::pair<Text, RoleKey> buttons[] = {
        {Text::sortKeyLevel, level},
        {Text::sortKeyAttack, attack},
        {Text::sortKeyRangedAttack, farAttack},
        {Text::sortKeyMagicAttack, ceAttack},
        {Text::sortKeyDefence, defence},
        {Text::sortKeyRangedDefence, farDefence},
        {Text::sortKeyMagicDefence, ceDefence},
        {Text::sortKeySpeed, speed},
        {Text::sortKeyLuck, luck},
        {Text::sortKeyExperience, exp},
        {Text::sortKeyFame, fame},
    };
    arrive();
    // One role more than there are buttons, so that the newest excels in nothing and can come
    // first only when sorting by date.
    fillReserve(std::size(buttons) + 1);
    // Each role but the newest excels in one thing.
    changeArmy([&](server::Database& db, const server::World&, server::Army& army) {
        std::vector<ZvRoleData> roles = server::loadRoles(db, army.id, Team::reserve);
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            // The levels given by fillReserve() end at 34 here, so 99 is enough to lead.
            roles[i][buttons[i].second] = buttons[i].second == level ? 99 : 9'000'000;
            server::saveRole(db, army.id, roles[i]);
        }
    });
    openReserve();
    // Without any press the newest role comes first.
    EXPECT_EQ(G_aRoleDataYobi.at(0).roleId(), storedArmy().lastRole);

    // Role i excels in what button i sorts by, and the identifiers follow on from the keeper's.
    // Each button must therefore bring up the next identifier, and a button wired to the wrong key
    // brings up another role.
    int best = keeperRoleId;
    for (const auto& [caption, key] : buttons) {
        pressAndSettle(caption);
        EXPECT_EQ(G_aRoleDataYobi.at(0).roleId(), ++best) << Words(caption);
        EXPECT_TRUE(sees(Words(caption) + Words(Text::sortDescending)));
    }
    // The first press sorts by date with the newest first and the second turns it round, which
    // puts the oldest recruit on top.
    pressAndSettle(sortByDate);
    pressAndSettle(sortByDate);
    EXPECT_EQ(G_aRoleDataYobi.at(0).roleId(), keeperRoleId + 1);
}

TEST_F(RoleLists, ADeletedRoleLeavesItsEquipment) {
    constexpr int sword = 500;
    arrive();
    fillReserve(2);
    // The link is stored on both sides, in the equipment row and in the role's weapon, so both
    // must name 500 and 4. Role 4 is the second recruit and, being the newest, stands at position
    // 0.
    changeStore("INSERT INTO equipment (army, id, gear, role) VALUES (?, 500, 101, 4)");
    changeStore("UPDATE roles SET m_nWeaponID = 500 WHERE army = ? AND m_nID = 4");
    // Looks the sword up anew on each call, since comeBack() loads the equipment again and an old
    // index might not hold.
    const auto wearer = [] { return G_aEquData.at(ZvFunc::getEquIndex(sword))[EquKey::roleId]; };
    comeBack();
    openReserve();

    // Two failures use up the first send and its retry. The role has not been deleted then, so the
    // sword must stay with him.
    wire().failNext("delete-role", 2);
    dismiss(0);
    EXPECT_TRUE(sees(Text::networkFailed));
    EXPECT_EQ(wearer(), 4);

    // The server has deleted the role but its reply is lost, so the retry asks for a role that is
    // gone. That must still count as success.
    wire().loseNext("delete-role");
    dismiss(0);
    EXPECT_FALSE(isOpen(reserveList));
    EXPECT_EQ(wearer(), 0);
    // The first check saw the game's own data, and this one sees what the server stored.
    comeBack();
    EXPECT_EQ(wearer(), 0);
    openReserve();
    EXPECT_THAT(levelsOnShow(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(RoleLists, AJoinThatFailsIsNotSentAgainAndChangesNothing) {
    arrive();
    fillReserve(1);
    openReserve();
    // Only the first reply has its text shown to the player. Its %s must appear as it stands and
    // not be taken for a format, and its 300 letters try the layout. The other two end in the
    // general network message.
    const std::pair<std::string, Words> replies[] = {
        {"8000^Sick %s " + std::string(300, 'w'), "Sick %s w"},
        {"7999^Not for players", Text::networkFailed},
        {"0", Text::networkFailed},
    };
    for (const auto& [reply, status] : replies) {
        // Clears the record of requests so that the count below is for this reply alone. One send
        // is expected, where a failed save or deletion is tried twice.
        wire().clear();
        wire().replaceNext("join-team", reply);
        join(0);
        EXPECT_TRUE(sees(status)) << reply;
        EXPECT_EQ(wire().count("join-team"), 1);
        EXPECT_EQ(G_aRoleData.size(), 1u);
        checkLayout("reserve-refused");
    }
}

TEST_F(RoleLists, TheReserveSurvivesBadPages) {
    arrive();
    fillReserve(11);
    // The first request fails and the retry gets a reply that promises eleven roles but brings
    // none, which must count as a failure too.
    wire().failNext("roles");
    wire().replaceNext("roles", "0^^11");
    openReserve();
    EXPECT_TRUE(sees(Text::networkFailed));
    pressAndSettle(Tag::listPages.previous); // tries again
    const std::vector<int> firstPage = levelsOnShow();
    EXPECT_EQ(firstPage[0], 31);
    ZvRoleData role = G_aRoleDataYobi.at(0);

    // When the next page cannot be loaded, the one on show must stay.
    wire().failNext("roles", 2);
    pressAndSettle(Tag::listPages.next);
    EXPECT_TRUE(sees(Text::networkFailed));
    EXPECT_EQ(levelsOnShow(), firstPage);

    // Only the role ahead of the broken record is shown. The copy behind it is left out as well,
    // and not for being a repeat, as the twelve equal records further down are all kept.
    const std::string sound = role.toRoleSaveString();
    wire().replaceNext("roles", "0^^3^" + sound + "#1_2_3#" + sound);
    pressAndSettle(sortByLevel);
    EXPECT_THAT(levelsOnShow(), ElementsAre(31, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    // Widest numbers, an overlong date, more roles than the ten cards of a page and a total too
    // large for a 32-bit int, all in one reply.
    role.numbers.fill(std::numeric_limits<int>::max());
    role.setRegDate(std::string(200, '9'));
    const std::vector extremes(12, role.toRoleSaveString());
    wire().replaceNext("roles", "0^^99999999999^" + StringUtil::join(extremes, '#'));
    pressAndSettle(sortByLevel);
    EXPECT_EQ(G_aRoleDataYobi.size(), 12u);
    checkLayout("reserve-extreme");

    wire().replaceNext("roles", loginEnded);
    pressAndSettle(Tag::listPages.next);
    answer();
    EXPECT_TRUE(hasEnded());
}

TEST_P(RoleListsIn, OnCampaignOnlyTheTacticOfTheDefenceCanBeChanged) {
    arriveWithTeam(Team::defence, {.language = GetParam()});
    walkTo(Place::keepersTent);
    tapRole(1);
    passBubbles();
    EXPECT_THAT(levelsOnShow(), ElementsAre(1, 20, 30, 40, 50));
    // On campaign the cards are there to be looked at: each of the four kinds of button on slot 1
    // must answer with a message and leave the team alone.
    for (const int button : {card, toLeft, toReserve, toRight}) {
        pressAndSettle(button + 1);
        EXPECT_TRUE(has({.className = "PopMsgLayer"}));
        checkLayout("defence-refused");
        answer(Text::cancel);
    }
    EXPECT_THAT(levelsOnShow(), ElementsAre(1, 20, 30, 40, 50));

    // The tactics run from 0 to lastTactic, so lastTactic + 1 presses end where they began.
    for (int step = 0; step <= server::lastTactic; ++step)
        press(nextTactic);
    pressAndSettle(Tag::done);
    EXPECT_EQ(wire().count("save-team"), 0) << "the tactic went all the way round";

    openDefence();
    for (int step = 0; step < 7; ++step)
        press(nextTactic);
    checkLayout("defence-full");
    pressAndSettle(Tag::done);
    // The team is given as -1 with no identifiers, so this save touches nothing but the tactic.
    EXPECT_THAT(sent("save-team"), ElementsAre("-1", "", "7"));
    EXPECT_EQ(shZvEvn.getIntegerForKey(EnvKey::tactic), 7);
    comeBack();
    openDefence();
    EXPECT_TRUE(sees(Text::tacticLeastRangedDefence));

    back();
    // A proper reply with no roles, which must read as an empty team and not as a network failure.
    wire().replaceNext("roles", "0^^0");
    openDefence();
    EXPECT_TRUE(sees(Text::defenceTeamEmpty));
    checkLayout("defence-empty");
}

TEST_F(RoleLists, OnWatchTheDefenceTeamIsArrangedAndNobodyIsDeleted) {
    arriveWithTeam(Team::defence);
    comeBack(PlayMode::watch);
    openDefence();
    press(toReserve + 0);
    EXPECT_TRUE(sees(Text::mainRoleStays));
    answer(Text::cancel);
    // The team starts as 2 3 4 5 6. Sending slot 1 away gives 2 -1 4 5 6, and the step to the
    // right from slot 4 wraps round and swaps 2 with 6.
    sendToReserve(1);
    press(toRight + 4);
    press(nextTactic);
    pressAndSettle(card + 0);
    EXPECT_EQ(shown<ZvPropertyV2>()->role().roleId(), 6);
    back();
    pressAndSettle(Tag::done);
    // On watch the team and the tactic go out in one request, the defence team as 2.
    EXPECT_THAT(sent("save-team"), ElementsAre("2", "6#-1#4#5#2", "1"));

    comeBack(PlayMode::watch);
    EXPECT_THAT(fighters(), ElementsAre(6, -1, 4, 5, 2));
    EXPECT_EQ(shZvEvn.getIntegerForKey(EnvKey::tactic), 1);
    openReserve();
    pressAndSettle(card + 0);
    press(Text::dismissRole, panel);
    answer(Text::cancel);
    EXPECT_EQ(wire().count("delete-role"), 0);

    // Here the defence team is the one that fights, so the other two lists work on it too.
    pressAndSettle(Text::joinTeam, panel);
    tapRole();
    EXPECT_TRUE(sees(Text::defenceTeamTitle));
    // Role 3 has filled the gap in slot 1, giving 6 3 4 5 2, and this swaps him with 6. His level
    // is 20 and that of 6 is 50, which is how the last line begins.
    press(toLeft + 1);
    pressAndSettle(Tag::done);
    comeBack();
    // Back on campaign the fighting team is the leader alone again, so none of the edits reached
    // it.
    EXPECT_THAT(fighters(), ElementsAre(1, -1, -1, -1, -1));
    openDefence();
    EXPECT_THAT(levelsOnShow(), ElementsAre(20, 50, 30, 40, 1));
}

TEST_F(RoleLists, TheDefenceListSurvivesBadReplies) {
    arrive();
    // A stored tactic far out of range must not break the list, and the next press has to land on
    // the first tactic.
    shZvEvn.setIntegerForKey(EnvKey::tactic, std::numeric_limits<int>::max());
    wire().failNext("roles", 2);
    openDefence();
    EXPECT_TRUE(sees(Text::networkFailed));
    press(nextTactic);
    wire().failNext("save-team", 2);
    pressAndSettle(Tag::done);
    EXPECT_TRUE(sees(Text::tacticFirst));
    // The save failed both times, so the stored tactic must not have changed yet, although the
    // list already shows the new one.
    EXPECT_NE(shZvEvn.getIntegerForKey(EnvKey::tactic), 0);
    pressAndSettle(Tag::done);
    EXPECT_THAT(sent("save-team"), ElementsAre("-1", "", "0")) << "a team that never came is not saved";

    std::vector<std::string> roles;
    // Pairs of team and place. Places count from 1 to 5, so 0 and 6 have no card, and team 1 is
    // not the defence team. Only the last pair is shown, on the fifth card, while all four records
    // stay in the data.
    for (const auto& [team, place] : {std::pair{2, 0}, {2, 6}, {1, 1}, {2, 5}}) {
        ZvRoleData role = record();
        role[RoleKey::fightFlag] = team;
        role[RoleKey::fightNo] = place;
        roles.push_back(role.toRoleSaveString());
    }
    wire().replaceNext("roles", "0^^4^" + StringUtil::join(roles, '#'));
    openDefence();
    EXPECT_THAT(levelsOnShow(), ElementsAre(0, 0, 0, 0, 1));
    back();
    EXPECT_FALSE(isOpen(defenceList));
    EXPECT_EQ(G_aRoleDataDef.size(), 4u);
}

} // namespace
} // namespace journey
