// The equipment tab and the chooser: putting items on, levelling them and taking them off.
#include "army/EquipmentTab.h"
#include "army/ZvMyEquList.h"
#include "core/Format.h"
#include "journeys/ArmyJourney.h"

namespace journey {
namespace {

using server::Team;
using testing::EndsWith;
using Where = EquipmentTab::Place;

constexpr const char* chooser = "ZvMyEquList";
constexpr int firstRow = ZvMyEquList::firstRowTag;
constexpr int ironSword = 101; ///< attack +6
/// The number of the first item that a journey is given.
constexpr int sword = 500;

// Changes go straight into the server's store, and the game learns of them through comeBack or
// when the chooser fetches the items. The helpers then work the panel, its equipment tab and the
// chooser as a player would.
class Equipment : public ArmyJourney {
protected:
    // The question mark is left for changeStore, which puts in the army. The four numbers are
    // written into the statement itself.
    void give(int eaid, int gear, int exp = 0, int level = 1) {
        changeStore("INSERT INTO equipment (army, id, gear, exp, level) VALUES (?, " +
                    StringUtil::join(std::array{eaid, gear, exp, level}, ',') + ")");
    }
    /// With a sword that has the experience for some levels, and ore for them.
    void arriveArmed(Launch how = {}) {
        // The army must exist before its store can be changed. Its own items are removed so that
        // the sword is sure to be in the first row, and comeBack then loads the new state.
        arrive(std::move(how));
        changeStore("DELETE FROM equipment WHERE army = ?");
        give(sword, ironSword, 100);
        changeArmy([](server::Army& army) { army.ore.fill(10); });
        comeBack();
    }
    void openGear(int slot = 0) {
        openFighter(slot);
        turnTo(Tab::equipment);
    }
    void openChooser(Where where = Where::weapon) {
        pressAndSettle(EquipmentTab::tagOf(where), "EquipmentTab");
    }
    void pressInChooser(int tag) { pressAndSettle(tag, chooser); }
    // Pressing a row only makes the choice. Saving sends it to the server and closes the chooser.
    void putOnFirst(Where where = Where::weapon) {
        openChooser(where);
        pressInChooser(firstRow);
        pressInChooser(ZvMyEquList::saveTag);
    }
    // Works inside an open chooser and leaves it open. The press brings up a question, and nothing
    // is levelled until it is answered with yes.
    void levelUp() {
        pressInChooser(ZvMyEquList::levelUpTag);
        answer(Text::yes);
    }
    // Looks the item up anew at each call, because a restart loads the list again. Don't keep the
    // reference across comeBack.
    static ZvEquData& item(int eaid = sword) { return G_aEquData.at(ZvFunc::getEquIndex(eaid)); }
};

// Tests on this fixture run in both languages, for pictures and words. Those on Equipment run
// once.
class EquipmentIn : public Equipment, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(BothLanguages, EquipmentIn, testing::Values(chinese, english));

TEST_F(Equipment, AnItemIsPutOnLevelledAndTakenOffAndEachLasts) {
    arriveArmed();
    // The first check sees what the game holds after the reply, the second what the server has
    // stored. The tab is opened again in between because the checks read its texts.
    const auto expectBeforeAndAfterARestart = [this](const std::function<void()>& check) {
        check();
        comeBack();
        openGear();
        check();
    };
    openGear();
    const std::string bareAttack = valueOf(Attribute::attack).text();
    putOnFirst();
    expectBeforeAndAfterARestart([&] {
        // The link is kept on both sides: the role holds the number of the item, and the item
        // holds the number of the role. Both must be set here and cleared when the item is taken
        // off.
        EXPECT_EQ(record()[RoleKey::weapon], sword);
        EXPECT_EQ(item()[EquKey::roleId], leaderRoleId);
        EXPECT_EQ(valueOf(Attribute::attack).text(), bareAttack + "+6");
    });

    openChooser();
    // The first press fetches what the next level needs, and the answer no spends nothing. The
    // second press uses what was fetched, so one request is enough for both.
    pressInChooser(ZvMyEquList::levelUpTag);
    answer(Text::no);
    levelUp();
    EXPECT_EQ(wire().count("equipment-level-info"), 1) << "the needs were known";
    EXPECT_FALSE(has({.text = ZvFunc::format(Text::level, 1), .within = chooser}));
    pressInChooser(ZvMyEquList::saveTag);
    const int bonus = item().bonus(Bonus::attack);
    EXPECT_GT(bonus, 6);
    expectBeforeAndAfterARestart([&] {
        EXPECT_TRUE(has({.text = ZvFunc::format(Text::level, 2), .within = "EquipmentTab"}));
        // The army began with 10 of this ore and the level cost 1.
        EXPECT_EQ(ZvFunc::G_getOreNum(0), 9);
        EXPECT_EQ(valueOf(Attribute::attack).text(), bareAttack + "+" + std::to_string(bonus));
    });

    openChooser();
    pressInChooser(ZvMyEquList::takeOffTag);
    // With the item taken off nothing is chosen, so there is nothing to level.
    EXPECT_FALSE(canPress(ZvMyEquList::levelUpTag, chooser));
    pressInChooser(ZvMyEquList::saveTag);
    expectBeforeAndAfterARestart([&] {
        EXPECT_EQ(record()[RoleKey::weapon], 0);
        EXPECT_EQ(item()[EquKey::roleId], 0);
        EXPECT_EQ(valueOf(Attribute::attack).text(), bareAttack);
        EXPECT_TRUE(sees(Text::slotWeapon));
    });
    // The chooser was saved three times: with the sword put on, levelled and taken off. The second
    // time the choice was the same as before, so no change was sent.
    EXPECT_EQ(wire().count("equipment-change"), 2);

    putOnFirst();
    back();
    EXPECT_FALSE(isOpen(panel)) << "a chooser that has closed does not swallow the key";
}

TEST_P(EquipmentIn, EmptyAndFullScreensFit) {
    arrive({.language = GetParam()});
    changeStore("DELETE FROM equipment WHERE army = ?");
    openGear();
    checkLayout("gear-empty");
    openChooser(Where::accessory2);
    EXPECT_FALSE(canPress(firstRow, chooser));
    checkLayout("chooser-empty");
    pressInChooser(ZvMyEquList::adviceTag);
    checkLayout("chooser-advice");
    // A tap in the corner, outside the advice, closes it and leaves the chooser open.
    tap(Point{5, 5});
    pressInChooser(Tag::closed);

    changeArmy([](server::Database& db, const server::World& world, server::Army& army) {
        // The finest come first, led by the one fine weapon that this leader may wield.
        constexpr int starSword = 301;
        // A higher gear number gets a lower item number: gear 101 becomes item 899 and gear 201
        // would become 799. The star sword gets 1 and so comes before them all.
        for (const auto& [id, gear] : world.gear)
            db.run("INSERT INTO equipment (id, army, gear, level, exp) VALUES (?, ?, ?, 9, 123456)",
                   id == starSword ? 1 : 1000 - id, army.id, id);
    });
    for (const Where where : allOf<Where>)
        putOnFirst(where);
    checkLayout("gear-full");
    openChooser();
    pressInChooser(ZvMyEquList::levelUpTag);
    EXPECT_FALSE(sees(Text::yes)) << "there is too little ore";
    checkLayout("chooser-needs");
    // The back key does not close the dialog, which is still there for the answer on the next
    // line.
    back();
    answer();
    // Walks through the pages until the button for the next one is off, so the test does not
    // depend on how many items the world has.
    for (int page = 1; canPress(Tag::textPages.next, chooser); ++page) {
        checkLayout("chooser-" + std::to_string(page));
        pressInChooser(Tag::textPages.next);
    }
}

TEST_P(EquipmentIn, TheChooserNamesTheBonusesAsThePropertyPanelNamesTheAttributes) {
    arriveArmed({.language = GetParam()});
    openGear();
    openChooser();
    pressInChooser(firstRow);
    // Read after a row is chosen, since the bonuses shown are those of the chosen item. An
    // attribute must be found as a whole text, not as part of a longer one.
    const std::vector<std::string> shown = texts(chooser);
    for (const Text attribute :
         {Text::attributeAttack, Text::attributeRangedAttack, Text::attributeMagicAttack,
          Text::attributeSpeed, Text::attributeExperience, Text::attributeDefence,
          Text::attributeRangedDefence, Text::attributeMagicDefence, Text::attributeLuck})
        EXPECT_THAT(shown, testing::Contains(Words(attribute)));
    checkLayout("chooser-bonuses");
}

TEST_F(Equipment, WhatAnotherRoleWearsIsMarkedAndFilteredOut) {
    arriveArmed();
    // A second sword of the same gear, so that something usable is left for the reservist once the
    // leader wears the first.
    give(sword + 1, ironSword);
    const int reservist = recruit(Team::reserve, 0);
    openGear();
    putOnFirst();
    comeBack();

    openReserveRole();
    turnTo(Tab::equipment);
    openChooser();
    EXPECT_TRUE(sees(ZvFunc::format(Text::wornBy, usualArmyName)));
    EXPECT_FALSE(canPress(firstRow, chooser));
    checkLayout("chooser-worn");
    // With the filter on, the worn sword leaves the list and the free one, number 501, moves up
    // into the first row.
    pressInChooser(ZvMyEquList::usableTag);
    EXPECT_FALSE(sees(ZvFunc::format(Text::wornBy, usualArmyName)));
    pressInChooser(firstRow);
    pressInChooser(ZvMyEquList::saveTag);
    EXPECT_EQ(G_aRoleDataYobi.at(0)[RoleKey::weapon], sword + 1);
    EXPECT_EQ(item(sword + 1)[EquKey::roleId], reservist);
    EXPECT_EQ(record()[RoleKey::weapon], sword);
}

TEST_F(Equipment, BadRepliesKeepTheChoiceAndChangeNothing) {
    arriveArmed({.language = english});
    openGear();
    // When the items can't be fetched the chooser does not open. The message outlasts the back key
    // and has to be answered.
    wire().failNext("equipment-sync");
    openChooser();
    back();
    EXPECT_TRUE(sees("did not arrive"));
    answer();
    EXPECT_FALSE(isOpen(chooser));

    // This reply starts with 0 but is too short to hold items. The chooser opens all the same,
    // with the items that the game already knows.
    wire().replaceNext("equipment-sync", "0^^short");
    openChooser();
    pressInChooser(firstRow);
    const ZvEquData before = item();
    const std::string failed = Words(Text::networkFailed);
    // Tries an empty reply, one with nothing after the 0, and a refusal, which is shown in the
    // server's own words. No row is chosen again in between, so the choice must outlast each
    // failure.
    const auto expectEachToShow = [&](const char* path, const std::function<void()>& ask) {
        for (const auto& [reply, message] :
             {std::pair{"", failed}, {"0", failed}, {"8001^Refused", "Refused"}}) {
            wire().replaceNext(path, reply);
            ask();
            EXPECT_TRUE(sees(message)) << path << ": " << reply;
        }
    };
    expectEachToShow("equipment-change", [&] { pressInChooser(ZvMyEquList::saveTag); });
    expectEachToShow("equipment-level-info", [&] { pressInChooser(ZvMyEquList::levelUpTag); });
    // The needs could not be learned above, so the first levelUp here fetches them with a proper
    // reply before the level itself fails.
    expectEachToShow("equipment-level", [&] { levelUp(); });
    // For advice even the reply of an ended login is no more than a message. The chooser goes on
    // working afterwards.
    for (const auto& [reply, message] :
         {std::pair{"0^Short", Words(Text::messageFailed)}, {loginEnded, "elsewhere"}}) {
        wire().replaceNext("message", reply);
        pressInChooser(ZvMyEquList::adviceTag);
        EXPECT_TRUE(sees(message));
        answer();
    }
    EXPECT_EQ(item().numbers, before.numbers);
    EXPECT_EQ(ZvFunc::G_getOreNum(0), 10);
    EXPECT_EQ(record()[RoleKey::weapon], 0);

    // Saves without choosing again, which shows that the row chosen before all the failures still
    // counts.
    pressInChooser(ZvMyEquList::saveTag);
    EXPECT_EQ(record()[RoleKey::weapon], sword);
}

TEST_F(Equipment, AChangeThatOutlivesItsScreensReachesTheRightRoleAndSlot) {
    arriveArmed();
    const int other = recruit(Team::campaign, 2);
    comeBack();
    openGear();
    openChooser();
    pressInChooser(firstRow);
    // The reply is held while the chooser and the panel are closed and the card of another role is
    // opened. It must be booked for the role that asked, not for the one on the screen.
    wire().holdNext("equipment-change");
    press(ZvMyEquList::saveTag, chooser);
    back();
    back();
    ASSERT_FALSE(isOpen(panel));
    openCard(1);
    releaseAndSettle();
    EXPECT_EQ(record()[RoleKey::weapon], sword);
    EXPECT_EQ(record(other)[RoleKey::weapon], 0);
    EXPECT_EQ(item()[EquKey::roleId], leaderRoleId);

    // The panel stays this time, and has the next chooser open when the reply comes.
    back();
    openCard(0);
    turnTo(Tab::equipment);
    openChooser();
    pressInChooser(ZvMyEquList::takeOffTag);
    wire().holdNext("equipment-change");
    press(ZvMyEquList::saveTag, chooser);
    back();
    // Another slot is open when the reply about the weapon comes. The weapon must be cleared, and
    // the reply must not switch the menus back on beneath the chooser.
    openChooser(Where::helmet);
    releaseAndSettle();
    EXPECT_EQ(record()[RoleKey::weapon], 0);
    EXPECT_FALSE(offers(Tab::talents)) << "the menus stay off under the open chooser";
}

TEST_F(Equipment, ALevelUpThatOutlivesTheChooserIsBooked) {
    arriveArmed();
    openGear();
    // The sword has to be worn first, as otherwise its new bonus would not show in the attack on
    // the tab.
    putOnFirst();
    openChooser();
    // The chooser is gone when the reply comes, so the item, the ore and the tab must be brought
    // up to date without it.
    wire().holdNext("equipment-level");
    levelUp();
    back();
    ASSERT_FALSE(isOpen(chooser));
    releaseAndSettle();
    EXPECT_EQ(item()[EquKey::level], 2);
    EXPECT_EQ(ZvFunc::G_getOreNum(0), 9);
    EXPECT_THAT(valueOf(Attribute::attack).text(),
                EndsWith("+" + std::to_string(item().bonus(Bonus::attack))));
}

TEST_F(Equipment, TheBackKeyDoesNotTakeThePanelFromUnderTheChooser) {
    arriveArmed();
    openGear();
    openChooser();
    pressInChooser(firstRow);
    pressInChooser(ZvMyEquList::levelUpTag);
    // The question about the level is open, and all three presses stop at it. Neither the chooser
    // nor the panel beneath may close, and the question must still take its answer.
    back();
    back();
    back();
    ASSERT_TRUE(isOpen(panel));
    answer(Text::yes);
    pressInChooser(ZvMyEquList::saveTag);
    EXPECT_EQ(record()[RoleKey::weapon], sword);
    EXPECT_EQ(item()[EquKey::level], 2);

    wire().replaceNext("equipment-sync", loginEnded);
    // The same reply is both replaced and held, so the back key is pressed while the chooser waits
    // for its items. The message about the login must still come up afterwards and end the game.
    wire().holdNext("equipment-sync");
    openChooser();
    back();
    back();
    releaseAndSettle();
    answer();
    EXPECT_TRUE(hasEnded());
}

} // namespace
} // namespace journey
