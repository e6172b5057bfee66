// Replies that end in "^": an empty last field is dropped, so that a reply which stops a field short is short
// however it ends. Only the equipment purchase, the ore list, a page of messages and the tool list may end in
// an empty field (the shop, message and tool journeys show those). The stand-in closes every reply with "e",
// so each row here scripts a reply that it never sends, and plays the real screens to see what comes of it.
#include "account/StartScene.h"
#include "army/EquipmentTab.h"
#include "army/ZvMyEquList.h"
#include "core/StringUtil.h"
#include "core/ZvEnv.h"
#include "journeys/ArmyJourney.h"
#include "model/RecordText.h"
#include "model/ZvBossData.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;

constexpr const char* chooser = "ZvMyEquList";
constexpr int smallTent = 3;
// This is the kind of gear, while the number below it names the one item of that kind that the
// army owns.
constexpr int ironSword = 101;
constexpr int sword = 500;

/// The fields, and a closing "^".
std::string closed(const Fields& fields) {
    // Since the empty field after the last "^" is dropped, the reader counts as many fields as
    // were passed in: {"0", "ok"} becomes "0^ok^" and is read as two.
    return StringUtil::join(fields, fieldSeparator) + fieldSeparator;
}

/// A boss who would stand in the scene if his field counted.
std::string boss() {
    ZvBossData data{.m_strBossKey = "key", .m_strBossName = "Boss", .m_nMapX = 400, .m_nMapY = -300};
    data.members[0] = {.m_strMemberName = "Boss", .m_nMemberRoleId = 5, .m_nMemberLevel = 1};
    return data.genHeaderString() + "#Boss_5_1_0_1_1_Hello";
}

class Replies : public ArmyJourney {
protected:
    bool seesStartButtons() { return has({.kind = Kind::button, .tag = StartScene::agreeOrWatchTag}); }
    // Figures with tags from firstRoleTag upwards are left out, so that they cannot pass for
    // people who came with the scene's reply.
    bool seesFigures() {
        return std::ranges::any_of(findAll({.className = "PlayerV2"}), [](const NodeInfo& figure) {
            return figure.tag < ZvMyHome::firstRoleTag;
        });
    }
    void teleport() {
        use(Do::teleport, smallTent);
        answer(Text::ok);
    }
    // The item is looked up anew at each call because the list may have been replaced since. Keep
    // a copy, not the reference, across anything that fetches equipment; at throws if the index is
    // out of range.
    static ZvEquData& item() { return G_aEquData.at(ZvFunc::getEquIndex(sword)); }
};

// The rows are stages of one game and not separate cases: many start from the place or the open
// panel that the row before left behind.
struct Row {
    const char* reply;
    /// Scripts the reply and plays until it has arrived.
    std::function<void()> play;
    /// What the screens make of it.
    std::function<void()> expect;
};

TEST_F(Replies, AnEmptyLastFieldIsDroppedWhereNoReplyMayEndEmpty) {
    arrive();
    // The store is prepared before the first row plays. Coins and gems are plentiful, so that a
    // purchase or a level-up cannot fail for want of money and hide what the reply does.
    changeStore("DELETE FROM equipment WHERE army = ?");
    changeStore("INSERT INTO equipment (army, id, gear, exp, level) VALUES (?, " + std::to_string(sword) +
                ", " + std::to_string(ironSword) + ", 100, 1)");
    changeArmy([](server::Army& army) {
        army.coins = army.gems = 50'000;
        army.ore.fill(10);
    });

    // These carry a value from a row's play to its expect. They are declared outside the rows
    // because the lambdas refer to them, and a later row may overwrite them.
    int before = 0;
    std::string line;
    ZvEquData gear;
    // Two short replies, so that the one sent again is short too: nothing is bought or paid.
    const auto shortPurchase = [&](const char* reply, int place, Do building, const char* path,
                                   const char* item, int (*balance)()) {
        // The parameters are captured by value since they are gone once this function returns,
        // while both lambdas run later. The balance from before has to be shared between the two,
        // so it goes by reference.
        return Row{reply,
                   [=, &before, this] {
                       openShop(place, building);
                       before = balance();
                       // The counts start anew here, so the 2 expected below stands for this
                       // purchase alone.
                       wire().clear();
                       for (int send = 0; send < 2; ++send)
                           wire().replaceNext(path, closed({"0", "", "123", item}));
                       buyFirst();
                   },
                   [=, &before, this] {
                       EXPECT_EQ(wire().count(path), 2) << "a short reply is sent once more";
                       EXPECT_TRUE(sees(filled(Text::networkFailed)));
                       EXPECT_EQ(balance(), before);
                       back();
                   }};
    };
    const Row rows[] = {
        {"a version check of six fields",
         [&] {
             wire().replaceNext("version", closed({"202", "1", "Update!", "A notice", "0", ""}));
             restart();
             settle();
         },
         [&] {
             // Fewer than seven: the newest version counts as 0, and nothing is demanded.
             EXPECT_FALSE(sees("Update!"));
             EXPECT_TRUE(seesStartButtons());
         }},
        {"a version check of eight fields",
         [&] {
             // Eight fields are enough for the share text at index 6. The text at index 7 is there
             // as well, yet it is not taken over.
             wire().replaceNext("version", closed({"201", "0", "", "", "0", "", "Share", "Seventh"}));
             restart();
             settle();
         },
         [&] {
             EXPECT_EQ(ZvFunc::getGString(TextSlot::shareText), "Share");
             EXPECT_EQ(ZvFunc::getGString(TextSlot::versionField7), "") << "it comes only with nine fields";
             EXPECT_TRUE(seesStartButtons());
         }},
        {"an army sync of 18 fields",
         [&] {
             // The server's own reply is cut to 18 fields, and the empty one added behind them
             // makes it end in "^", so the reader is left with 18.
             wire().editNext("sync", [](Fields& reply) {
                 reply.resize(18);
                 reply.emplace_back();
             });
             enterHome();
             settle();
         },
         [&] {
             EXPECT_TRUE(sees(filled(Text::serverUnreachable)));
             answer();
             EXPECT_TRUE(hasEnded());
             // The failed sync has ended the game. Starting over with a whole reply gives the rows
             // that follow an army to play with.
             comeBack();
         }},
        {"a sign-in of exactly 18 fields",
         [&] {
             jumpTo(Place::square);
             before = ZvFunc::getGInt(Slot::signMsgColour);
             // Indexes 0 to 17 exist, and those not set stay empty. The last one holds a colour
             // that differs from the present one by 1, so taking it over would be noticed.
             Fields reply(18);
             reply[0] = "0";
             reply[2] = "7";
             reply[11] = "2";
             reply[12] = "Gems";
             reply[15] = "Day 1#Day 2";
             reply[16] = "3";
             reply[17] = std::to_string(before + 1);
             wire().replaceNext("sign-in", closed(reply));
             use(Do::signIn);
         },
         [&] {
             EXPECT_TRUE(has({.className = "ZvSign"}));
             EXPECT_EQ(ZvFunc::getGInt(Slot::signDays), 3);
             EXPECT_EQ(ZvFunc::getGString(TextSlot::signRewards), "Day 1#Day 2");
             EXPECT_EQ(ZvFunc::getGInt(Slot::signMsgColour), before) << "the colour needs more than 18";
             press(Tag::closed, "ZvSign");
         }},
        {"the keeper's line, empty",
         [&] {
             // The first visit fetches a proper line to compare with. The line is asked for on
             // entering, so the game has to leave the tent before the scripted reply can be met.
             jumpTo(Place::keepersTent);
             line = ZvFunc::getGString(TextSlot::role2Talk);
             jumpTo(Place::town);
             wire().replaceNext("message", closed({"0", "ok"}));
             jumpTo(Place::keepersTent);
         },
         [&] {
             EXPECT_FALSE(line.empty());
             EXPECT_EQ(ZvFunc::getGString(TextSlot::role2Talk), line) << "no line came";
         }},
        {"a scene role list of four fields",
         [&] {
             jumpTo(Place::town);
             wire().replaceNext("scene", closed({"0", "ok", "", boss()}));
             jumpTo(Place::meadow);
         },
         [&] {
             EXPECT_TRUE(G_aBossData.empty());
             EXPECT_FALSE(seesFigures()) << "the field before the end is no boss";
         }},
        {"a ranking without its subtitle",
         [&] {
             jumpTo(Place::hall);
             wire().replaceNext("rankings", closed({"0", "", "0", ""}));
             wire().replaceNext("rankings", closed({"0", "", "0", ""}));
             use(Do::rankings);
         },
         [&] {
             EXPECT_EQ(wire().count("rankings"), 2) << "a short reply is sent once more";
             EXPECT_TRUE(sees(filled(Text::networkFailed)));
             back();
         }},
        {"a teleport of seven fields",
         [&] {
             jumpTo(Place::portals);
             before = money();
             wire().replaceNext("teleport", closed({"0", "ok", "1", "2", "3", "4", "5"}));
             teleport();
         },
         [&] {
             EXPECT_TRUE(sees(filled(Text::dataUnavailable)));
             answer();
             EXPECT_EQ(scene(), Place::portals);
             EXPECT_EQ(money(), before);
         }},
        {"an enemy army of 16 fields",
         [&] {
             // The row before was refused and stayed at the portals, so this teleport starts there
             // and succeeds. Clearing the closing field then leaves the enemy's army one field
             // short.
             teleport();
             wire().editNext("enemy-army", [](Fields& reply) { reply.back().clear(); });
             tapBoss();
             passBubbles();
         },
         [&] {
             EXPECT_TRUE(sees(filled(Text::dataUnavailable)));
             answer();
             EXPECT_EQ(battle(), nullptr);
             EXPECT_EQ(scene(), Place::enemyCamp);
         }},
        shortPurchase("a shrine purchase of four fields", Place::shrine, Do::nothing, "kami-buy", "Charm",
                      [] { return shZvEvn.getIntegerForKey(EnvKey::diamonds); }),
        shortPurchase("a tool purchase of four fields", Place::town, Do::toolShop, "tool-buy", "Tonic",
                      money),
        {"an equipment sync of four fields",
         [&] {
             jumpTo(Place::camp);
             openFighter();
             turnTo(Tab::equipment);
             before = static_cast<int>(G_aEquData.size());
             // Read, the lists would hold the sword twice.
             wire().editNext("equipment-sync", [](Fields& reply) {
                 // The record is doubled so that a reply taken in by mistake would show in the
                 // length of the list, which an exact copy of the same data would not.
                 reply.at(3) += recordSeparator + reply.at(3);
                 reply.back().clear();
             });
             pressAndSettle(EquipmentTab::tagOf(EquipmentTab::Place::weapon), "EquipmentTab");
         },
         [&] {
             EXPECT_EQ(static_cast<int>(G_aEquData.size()), before) << "both lists stay as they are";
             EXPECT_TRUE(canPress(ZvMyEquList::firstRowTag, chooser));
         }},
        {"the chooser's advice of two fields",
         [&] {
             wire().replaceNext("message", closed({"0", "ok"}));
             pressAndSettle(ZvMyEquList::adviceTag, chooser);
         },
         [&] {
             EXPECT_TRUE(sees(filled(Text::messageFailed)));
             answer();
         }},
        {"the level-up information of four fields",
         [&] {
             pressAndSettle(ZvMyEquList::firstRowTag, chooser);
             // This is a copy, because item() refers to the list, where the level-up changes the
             // sword itself.
             gear = item();
             wire().replaceNext("equipment-level-info", closed({"0", "ok", "10", "1_0_0_0_0_0_0_0"}));
             pressAndSettle(ZvMyEquList::levelUpTag, chooser);
         },
         [&] {
             EXPECT_TRUE(has({.text = filled(Text::networkFailed), .within = chooser}));
             EXPECT_FALSE(has({.className = "PopMsgLayer"})) << "no level-up is offered";
             checkLayout("chooser-level-info-short");
             // Without bonuses to level to, a level-up would have left the sword with none.
             pressAndSettle(ZvMyEquList::levelUpTag, chooser);
             // The short reply was used up by the first press, so the second one got the server's
             // own and with it the question answered here.
             answer(Text::yes);
             EXPECT_EQ(item()[EquKey::level], gear[EquKey::level] + 1);
             EXPECT_GT(item().bonus(Bonus::attack), gear.bonus(Bonus::attack));
         }},
    };
    // A row's expectations come directly after its play, as the next row changes the screens and
    // the shared values.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        row.play();
        row.expect();
    }
}

} // namespace
} // namespace journey
