// Every request that the game sends, field by field, as the screens build it while the game is played. The
// stand-in server reads only some fields of each, so this is where the rest are held to what they must be.
#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "account/ZvInfoSceneV2.h"
#include "account/ZvMyInfoSceneV2.h"
#include "army/EquipmentTab.h"
#include "army/SkillSetupTab.h"
#include "army/TeamList.h"
#include "army/ToolsTab.h"
#include "army/ZvDeRoleList.h"
#include "army/ZvMyEquList.h"
#include "core/StringUtil.h"
#include "core/ZvEnv.h"
#include "home/Residents.h"
#include "home/ZvHead.h"
#include "journeys/ArmyJourney.h"
#include "model/BattleRules.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;
using server::Team;
using testing::_;
using Expected = std::vector<testing::Matcher<const std::string&>>;

constexpr int smallTent = 3;
constexpr int ironSword = 101;
constexpr int sword = 500; ///< the number of the army's one item
constexpr int attackTool = 11;

/// The parts, one after the other.
Expected join(std::initializer_list<Expected> parts) {
    // A plain string among the parts becomes a matcher for exactly that text, which lets fixed
    // fields and the wildcard stand side by side in one list.
    Expected fields;
    for (const Expected& part : parts)
        fields.insert(fields.end(), part.begin(), part.end());
    return fields;
}

std::string text(int number) {
    return std::to_string(number);
}

// The helpers read the game's own state at the moment they are called. An expectation built from
// them is therefore right only as long as the request has not changed that state; where it does,
// the test keeps the older value in a variable.
class Requests : public ArmyJourney {
protected:
    static std::string saved(std::string_view key) { return shZvEvn.getStringForKey(key); }
    // The type of the slot picks the overload: numbers are turned into text and texts are returned
    // as they are, so both can be listed as fields in the same way.
    static std::string slot(Slot slot) { return text(ZvFunc::getGInt(slot)); }
    static std::string slot(TextSlot slot) { return ZvFunc::getGString(slot); }
    static std::string mode() { return text(ZvFunc::G_nFmMode); }
    static std::string language() { return slot(Slot::languageCode); }

    // There are two ways to begin a request, six fields each. This one has the session in fifth
    // place and ends with the version; the language then comes later, at a place that differs from
    // request to request.
    static Expected sessionHead() {
        return {saved(EnvKey::email),  saved(EnvKey::password),   saved(EnvKey::armyName),
                slot(Slot::channelNo), slot(TextSlot::sessionId), "201"};
    }
    // Here the version and the language take the last two places and the session is missing.
    // Requests that begin like this carry the session further back, often in deviceTail.
    static Expected languageHead() {
        return {saved(EnvKey::email),
                saved(EnvKey::password),
                saved(EnvKey::armyName),
                slot(Slot::channelNo),
                "201",
                language()};
    }
    // The closing "e" keeps the last field from being empty. A request with anything between the
    // mode and the "e" cannot use this tail and lists the fields itself.
    static Expected deviceTail() {
        return {slot(TextSlot::sessionId), slot(TextSlot::deviceSerial), mode(), "e"};
    }
    /// The role of the first fight slot.
    static const ZvRoleData& fighter() { return *ZvFunc::getFighter(0); }
    // The row that saves the team changes who stands in the first slot, so the leader has to be
    // searched for. The result is -1 if no slot holds the leader.
    static int leaderSlot() {
        for (int slot = 0; slot < fightSlotCount; ++slot)
            if (ZvFunc::G_getRoleIDFromFighterID(slot) == leaderRoleId)
                return slot;
        return -1;
    }
    // The identifiers are joined in the order of the slots, and each slot adds one, so the text
    // also tells the place of each role.
    static std::string fighterIds() {
        std::vector<int> ids;
        for (int slot = 0; slot < fightSlotCount; ++slot)
            ids.push_back(ZvFunc::G_getRoleIDFromFighterID(slot));
        return StringUtil::join(ids, '#');
    }
};

// Both names are needed, because neither is unique: zv_sh_paytip goes out to tip, rankings and
// pick with different fields, and the path roles takes two different requests.
struct Row {
    std::string name;
    std::string path;
    /// Plays on until the request has been sent, and it is the last to its path.
    std::function<void()> play;
    /// Known once it has been played.
    std::function<Expected()> fields;
};

// The rows form one long game. Each begins with the place, the open panel and the stock that the
// rows before it left, so moving or removing one means checking all those behind it.
TEST_F(Requests, EachHasTheFieldsOfItsTable) {
    // A few values that the rows take before the game changes them.
    std::string loginSession, fightRef, bossKey, bossName, reserveRole, spareRole, oldEmail, oldPassword;
    int homeScene = 0;
    // This has to run before the challenge, while the scene and its list of bosses are still those
    // the report will refer to. With an empty key each boss matches and the last of the list is
    // kept.
    const auto rememberBoss = [&](const std::string& key) {
        for (const ZvBossData& boss : G_aBossData)
            if (key.empty() || boss.m_strBossKey == key) {
                bossKey = boss.m_strBossKey;
                bossName = boss.m_strBossName;
            }
        homeScene = scene();
    };
    // What a fight decides, its result, turns, heads, experience, gains and victors, and in a duel the
    // enemies won over and their price, is held to its rules by the battle journeys. No role asks for its
    // summary here.
    const auto battleReport = [&](bool duel, bool againstArmy) {
        using Field = Expected::value_type;
        // The three kinds of report share this body. A fight against a group has 29 fields: 6 in
        // the head, 17 here, 5 after them and the closing "e". A duel and a fight against an army
        // have 30 each, through one addition of their own.
        Expected fields =
            join({sessionHead(),
                  {againstArmy ? slot(TextSlot::targetArmyId) : bossKey, _, "0", "0", language(),
                   againstArmy ? fightRef : "0", duel ? Field(_) : Field(""), _, _, _, slot(Slot::popTouchX),
                   slot(Slot::popTouchY), text(homeScene), bossName, _, _, duel ? "0" : "1"}});
        // The extra field of an army report stands in the middle and that of a duel just before
        // the end, so the two cannot be added at the same place.
        if (againstArmy)
            fields.push_back(slot(Slot::teleportType));
        fields.insert(fields.end(), {slot(TextSlot::deviceSerial), "", saved(EnvKey::vipLevel), mode(), _});
        if (duel)
            fields.push_back(_);
        fields.push_back("e");
        return fields;
    };

    const Row rows[] = {
        // Founding an army, and its first stage.
        {"zv_sh_createarmy", "create",
         [&] {
             // No army exists yet, so this row alone starts from a bare launch. The army founded
             // here is the one that all the later rows play.
             launch();
             settle();
             pressAndSettle(StartScene::agreeOrWatchTag);
             press(ZvCreateArmy::mainRoleTag + 1);
             for (int step = 0; step < 4; ++step)
                 press(ZvCreateArmy::defRoleTag + 2);
             type(findAll({.kind = Kind::input}).at(0), usualArmyName);
             type(findAll({.kind = Kind::input}).at(1), "Acorn");
             pressAndSettle(ZvCreateArmy::okTag);
         },
         [&] {
             // One press on the choice of the leader and four on that of the second role end at
             // these two numbers.
             constexpr int lastLeader = 36, secondKeeper = 37;
             return Expected{saved(EnvKey::email),
                             saved(EnvKey::password),
                             usualArmyName,
                             slot(Slot::channelNo),
                             slot(TextSlot::sessionId),
                             "201",
                             "0",
                             "0",
                             language(),
                             text(lastLeader),
                             text(secondKeeper),
                             "Acorn",
                             "0",
                             slot(TextSlot::deviceSerial)};
         }},
        {"zv_sh_armysync", "sync",
         [&] {
             // Closing the message about the new army leads on to the home, and the sync is sent
             // on the way there.
             press(Query{.within = "PopMsgLayer"});
             runUntilShown({.className = "ZvMyHome"});
             settle();
         },
         [&] {
             return join({sessionHead(),
                          {std::to_string(ZvFunc::G_lnTotalExp), std::to_string(ZvFunc::G_S_lnMaxExp),
                           language(), slot(Slot::policyAgreed), "", "", slot(TextSlot::phoneInfo),
                           // No ore counts yet, and no equipment: those of the campaign, please.
                           slot(TextSlot::deviceSerial), "1", "1", "1", mode()}});
         }},
        {"zv_sh_savedata", "progress", [&] { passStory(); },
         [&] {
             return join({languageHead(), {"0", "10_1"}, deviceTail()});
         }},
        {"zv_sh_scenerole", "scene", [&] { use(Do::move, Place::meadow); },
         [&] {
             // The number is that of the scene being entered, and the level is the highest in the
             // team.
             return join({sessionHead(),
                          {language(), text(Place::meadow), slot(TextSlot::deviceSerial),
                           text(ZvFunc::getMaxLvInTeam(G_aRoleData)), mode(), "e"}});
         }},

        // The start, and a login from the same machine.
        {"chk_ver_zv", "version",
         [&] {
             // The later rows pay for a level-up, a tip, goods and a teleport. The store is filled
             // before the restart, so that the game loads these sums with the army.
             changeArmy([](server::Army& army) {
                 army.coins = army.gems = 50'000;
                 army.ore.fill(10);
             });
             restart();
             settle();
         },
         [&] {
             // The channel comes first here and the email only in fourteenth place, so neither of
             // the two heads fits and the fields are written out.
             return Expected{slot(Slot::channelNo),
                             "0",
                             "0",
                             "0",
                             "0",
                             "0",
                             "201",
                             text(ZvFunc::getVipLevel()),
                             "0",
                             "0",
                             slot(TextSlot::sessionId),
                             std::to_string(ZvFunc::G_S_lnMaxExp),
                             usualArmyName,
                             saved(EnvKey::email),
                             saved(EnvKey::password),
                             language(),
                             "",
                             "",
                             slot(TextSlot::phoneInfo)};
         }},
        {"zv_sh_login", "login",
         [&] {
             pressAndSettle(StartScene::policyOrLoginTag);
             type(findAll({.kind = Kind::input}).at(0), usualArmyName);
             type(findAll({.kind = Kind::input}).at(1), saved(EnvKey::password));
             // A login leads back to the start, which begins a new session.
             loginSession = slot(TextSlot::sessionId);
             // The name and the password are those of the army already in the game, so the login
             // succeeds and the saved values stay valid for the expectation below.
             pressAndSettle(ZvCreateArmy::okTag);
         },
         [&] {
             return Expected{saved(EnvKey::email),
                             saved(EnvKey::password),
                             usualArmyName,
                             slot(Slot::channelNo),
                             "201",
                             language(),
                             loginSession,
                             slot(TextSlot::deviceSerial),
                             "e"};
         }},

        // The home's own exchanges.
        {"zv_sh_signin", "sign-in",
         [&] {
             // The login led back to the start, so the home has to be entered again before the
             // scene can be changed.
             enterHome();
             passStory();
             jumpTo(Place::square);
             use(Do::signIn);
         },
         [&] {
             return join({sessionHead(), {"0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_levelup", "army-level",
         [&] {
             // The sign-in may have ended with its own panel or with a plain message. Either would
             // lie over the head bar, whose button is pressed next.
             if (has({.className = "ZvSign"}))
                 press(Tag::closed, "ZvSign");
             else
                 answer();
             showBars();
             pressAndSettle(ZvHead::levelUpTag, "ZvHead");
             answer(Text::armyLevelUp);
         },
         [&] {
             return join({sessionHead(), {"0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_paytip", "tip",
         [&] {
             answer();
             jumpTo(Place::teahouse);
             tapResident();
             pressAndSettle(ZvBtnList::tip, "ZvBtnList");
             answer(Text::ok);
         },
         [&] {
             // The resident is looked up by the scene, so the teahouse must have one: the result
             // is used without a test for null.
             return join({languageHead(),
                          {text(residentOfScene(Place::teahouse)->tipCost), text(Place::teahouse)},
                          deviceTail()});
         }},
        // A chat.
        {"zv_sh_msg", "message",
         [&] {
             answer();
             tapResident();
             pressAndSettle(ZvBtnList::service, "ZvBtnList");
         },
         [&] {
             // The same head and the same path serve many kinds of message. The seventh field
             // tells them apart, here with the resident's own topic.
             return join({sessionHead(),
                          {text(residentOfScene(Place::teahouse)->chatTopic), "0", "0", "0", language()}});
         }},
        // The line of the keeper's tent.
        {"zv_sh_msg", "message",
         [&] {
             passBubbles();
             jumpTo(Place::keepersTent);
         },
         [&] {
             // The eighth field is taken from a slot here, where the other message requests send
             // 0.
             return join({sessionHead(), {"30", slot(Slot::onlineHisShowed), "0", "0", language()}});
         }},

        // The panels of the hall and the side bar.
        // The news.
        {"zv_sh_getmsg", "message",
         [&] {
             passBubbles();
             pressSideBar(ZvSideBar::infoCentre);
         },
         [&] {
             return join({sessionHead(), {"15", "0", "0", "0", language(), "1"}});
         }},
        // The guide.
        {"zv_sh_getmsg", "message", [&] { pressAndSettle(ZvInfoSceneV2::guideTab); },
         [&] {
             // The guide differs from the news in a single field, 16 in place of 15, so a mix-up
             // of the two tabs would show here and nowhere else.
             return join({sessionHead(), {"16", "0", "0", "0", language(), "1"}});
         }},
        // The rankings.
        {"zv_sh_paytip", "rankings",
         [&] {
             back();
             jumpTo(Place::hall);
             use(Do::rankings);
         },
         [&] {
             // The list number and a 1 stand between the mode and the closing "e", which rules out
             // the common tail. The number is 10 if the slot is set to 1, and 12 otherwise.
             return join({languageHead(),
                          {slot(TextSlot::sessionId), slot(TextSlot::deviceSerial), mode(),
                           ZvFunc::getGInt(Slot::rankShowAll) == 1 ? "10" : "12", "1", "e"}});
         }},
        // The log.
        {"zv_sh_getmsg", "message",
         [&] {
             back();
             // The entry is made up, since the army has no such message in its log. It ends in 77,
             // and that number has to come back as the message asked for in the next row.
             wire().replaceNext("message", "0^^noon_4242_Elm_Ash_0_0_4_5_6_0_ref77_77^1");
             use(Do::ownInformation);
         },
         [&] {
             return join({sessionHead(), {"31", "0", "0", "0", language(), "1"}});
         }},
        {"zv_getusermsg", "read-message",
         [&] {
             // The server knows nothing of message 77 either, so its text is scripted as well.
             wire().replaceNext("read-message", "0^^Elm^noon^Hello");
             pressAndSettle(Query{
                 .kind = Kind::button, .tag = ZvMyInfoSceneV2::firstRowTag, .caption = Text::readMessage});
         },
         [&] {
             return join({languageHead(),
                          {slot(TextSlot::sessionId), slot(TextSlot::deviceSerial), mode(), "77", "e"}});
         }},

        // The lists of roles.
        // The fighting team.
        {"zv_sh_saveteam", "save-team",
         [&] {
             answer();
             back();
             // A second fighter gives the team list someone to change to. The reserve role is for
             // the row that joins the team, and comeBack makes both known to the game.
             recruit(Team::campaign, 2, {.row = 3, .level = 12});
             reserveRole = text(recruit(Team::reserve, 0, {.row = 4, .level = 5}));
             comeBack();
             tapRole();
             press(TeamList::firstNextTag + 0);
             pressAndSettle(Tag::done);
         },
         [&] {
             // The roles are sent and the tactic's place holds -1. The request for the defence
             // further down is the reverse: -1 and an empty list, followed by the tactic.
             return join({languageHead(), {"1", fighterIds(), "-1"}, deviceTail()});
         }},
        {"zv_sh_yobilist", "roles", [&] { openReserve(); },
         [&] {
             return join({languageHead(), {"0", "1", "0", "1"}, deviceTail()});
         }},
        {"zv_sh_jointeam", "join-team",
         [&] {
             openCard(0);
             pressAndSettle(Text::joinTeam, panel);
         },
         [&] {
             // The identifier of the role is followed by "_-1": role 40, for instance, would be
             // sent as "40_-1".
             return join({languageHead(), {"1", reserveRole + "_-1"}, deviceTail()});
         }},
        {"zv_sh_joinfteam", "delete-role",
         [&] {
             // The reserve list may or may not still be open after the row before, and a back key
             // without it would close something else.
             if (isOpen("ZvYobiRoleList"))
                 back();
             // The first reserve role has joined the team by now, so there has to be another one
             // to dismiss. It is the only one left there, hence card 0.
             spareRole = text(recruit(Team::reserve, 0, {.row = 5, .level = 3}));
             comeBack();
             openReserve();
             openCard(0);
             press(Text::dismissRole, panel);
             answer(Text::ok);
         },
         [&] {
             return join({languageHead(), {spareRole}, deviceTail()});
         }},
        {"zv_sh_deflist", "roles",
         [&] {
             if (isOpen("ZvYobiRoleList"))
                 back();
             // The list is opened by a direct call to the home, which has to happen inside the
             // game's own step; the request goes out as it settles.
             inGame([this] { home().showDeRoleList(); });
             settle();
         },
         [&] {
             return join({languageHead(), {"2", "0", "0", "1"}, deviceTail()});
         }},
        // The defence, whose tactic alone has changed.
        {"zv_sh_saveteam", "save-team",
         [&] {
             press(ZvDeRoleList::nextTacticTag);
             pressAndSettle(Tag::done);
         },
         [&] {
             return join({languageHead(), {"-1", "", saved(EnvKey::tactic)}, deviceTail()});
         }},

        // The property panel.
        {"zv_sh_mytools", "tools",
         [&] {
             // With one kind of tool in stock its card is sure to be the first, and three of them
             // leave some over after one has been used.
             changeStore("DELETE FROM tools WHERE army = ?");
             changeStore("INSERT INTO tools VALUES (?, " + text(attackTool) + ", 3)");
             comeBack();
             // The tools request names the role on the panel. Looking for the leader's slot makes
             // this the same role that record() returns, whatever the new order of the team is.
             openFighter(leaderSlot());
             turnTo(Tab::tools);
         },
         [&] {
             return join({sessionHead(),
                          {"1", "0", "0", "0", language(), text(record().roleId()), text(record().oldId()),
                           slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_usetool", "use-tool",
         [&] {
             pressAndSettle(ToolsTab::firstCardTag, "ToolsTab");
             pressAndSettle(Tag::ok, "ZvInputNum");
         },
         [&] {
             // These values are read after the tool has worked. That is sound for this tool, which
             // raises the attack and leaves the name, the kind and the skill kind alone.
             return join({sessionHead(),
                          {text(attackTool), text(record().roleId()), record().getName(),
                           text(record().oldId()), "0", "0", language(), text(record().kind()),
                           text(record().skillKind()), "1", "1", slot(TextSlot::deviceSerial), mode()}});
         }},
        // The chooser's.
        {"zv_sh_equsync", "equipment-sync",
         [&] {
             answer();
             back();
             // The army is left with a single sword, so the first row of the chooser is certain to
             // be this one. The game learns of it through comeBack.
             changeStore("DELETE FROM equipment WHERE army = ?");
             changeStore("INSERT INTO equipment (army, id, gear, exp, level) VALUES (?, " + text(sword) +
                         ", " + text(ironSword) + ", 100, 1)");
             comeBack();
             openFighter(leaderSlot());
             turnTo(Tab::equipment);
             pressAndSettle(EquipmentTab::tagOf(EquipmentTab::Place::weapon), "EquipmentTab");
         },
         [&] {
             return join({languageHead(), {"1", "1"}, deviceTail()});
         }},
        {"zv_sh_equchange", "equipment-change",
         [&] {
             pressAndSettle(ZvMyEquList::firstRowTag, "ZvMyEquList");
             pressAndSettle(ZvMyEquList::saveTag, "ZvMyEquList");
         },
         [&] {
             // The request names the item, then the role that puts it on, and after the language
             // the place on the body as a number.
             return join(
                 {sessionHead(),
                  {"0", text(sword), text(record().roleId()), text(record().oldId()), "0", "0", language(),
                   text(static_cast<int>(EquType::weapon)), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_elvin", "equipment-level-info",
         [&] {
             // Saving closed the chooser, so it is opened once more. The sword is worn now, and it
             // is the item whose level-up is asked about.
             pressAndSettle(EquipmentTab::tagOf(EquipmentTab::Place::weapon), "EquipmentTab");
             pressAndSettle(ZvMyEquList::levelUpTag, "ZvMyEquList");
         },
         [&] {
             return join({sessionHead(), {text(sword), "0", "0", language()}});
         }},
        {"zv_sh_equlvup", "equipment-level", [&] { answer(Text::yes); },
         [&] {
             // The reply of the row before left a question open, and answering it sends this. The
             // fields are the same as there, with the device and the mode added.
             return join(
                 {sessionHead(), {text(sword), "0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_stronger", "message", [&] { pressAndSettle(ZvMyEquList::adviceTag, "ZvMyEquList"); },
         [&] {
             return join({sessionHead(), {"29", "0", "0", "0", language()}});
         }},
        {"zv_save_sf", "skill-setup",
         [&] {
             // Plans can be made in watch mode only. The one step below is needed too, because an
             // unchanged plan is not sent.
             comeBack(PlayMode::watch);
             openFighter();
             turnTo(Tab::skillSetup);
             press(SkillSetupTab::firstNextTag);
             pressAndSettle(SkillSetupTab::saveTag);
         },
         [&] {
             // The role takes over the plan once the server has accepted it, so its list now
             // equals the text that was sent.
             return join(
                 {languageHead(), {text(fighter().roleId()), fighter().getSkillList()}, deviceTail()});
         }},

        // Battles against the computer.
        {"zv_sh_btrenpc", "report",
         [&] {
             // The skill plan was made in watch mode, and comeBack returns to the campaign, where
             // the fights of these rows take place.
             comeBack();
             jumpTo(Place::bamboo);
             rememberBoss("imp");
             challenge("imp");
             fight();
         },
         [&] { return battleReport(true, false); }},
        {"zv_sh_btrenpca", "report",
         [&] {
             jumpTo(Place::meadowFromBamboo);
             rememberBoss("gang");
             challenge("gang");
             fight();
         },
         [&] { return battleReport(false, false); }},

        // Another army's camp.
        {"zv_sh_precs", "teleport",
         [&] {
             jumpTo(Place::portals);
             use(Do::teleport, smallTent);
             answer(Text::ok);
         },
         [&] {
             // The fee depends on the size of the team: four heads at a price of 5, for instance,
             // send 4 and 20.
             const int heads = ZvFunc::getTotalHeadNum(G_aRoleData);
             return join({languageHead(),
                          {text(smallTent), text(heads), text(heads * ZvFunc::getGInt(Slot::headPrice)), "",
                           slot(TextSlot::sessionId), slot(TextSlot::deviceSerial), "", mode(), "e"}});
         }},
        {"zv_sh_etd", "enemy-army",
         [&] {
             // Any name will do in another army's camp, so no key is given. The name and the scene
             // noted here are those that the report two rows down has to carry.
             rememberBoss("");
             challenge(0);
         },
         [&] {
             return join({languageHead(), {slot(TextSlot::targetArmyId)}, deviceTail()});
         }},
        {"zv_sh_batreportol", "report-army",
         [&] {
             // The reference is noted before the fight, so that the report is compared with the
             // one under which the battle began.
             fightRef = slot(TextSlot::fightRef);
             fight();
         },
         [&] { return battleReport(false, true); }},
        // A pick.
        {"zv_sh_paytip", "pick",
         [&] {
             // A pick is open to the victor, and marking the raid as won in the store keeps this
             // row independent of how the fight went.
             changeArmy([](server::Database& db, const server::World&, server::Army&) {
                 db.run("UPDATE raids SET won = 1");
             });
             jumpTo(Place::enemyHall);
             use(Do::robBed);
         },
         [&] {
             return join({languageHead(),
                          {slot(TextSlot::targetArmyId), text(Place::enemyHall), slot(TextSlot::sessionId),
                           slot(TextSlot::deviceSerial), text(Pick::money), _, mode(), "e"}});
         }},
        {"zv_writemsg", "write-message",
         [&] {
             answer();
             use(Do::writeMessage);
             // The free text comes just before the closing "e", after all the fields that have a
             // fixed form.
             type(find({.kind = Kind::input}), "Till next time");
             pressAndSettle(Tag::ok);
         },
         [&] {
             return join(
                 {languageHead(),
                  {slot(TextSlot::targetArmyId), "15", slot(TextSlot::sessionId),
                   slot(TextSlot::deviceSerial), mode(), slot(TextSlot::fightRef), "Till next time", "e"}});
         }},

        // The shops.
        {"zv_sh_kamilist", "kami-list", [&] { openShop(Place::shrine); },
         [&] {
             return join(
                 {sessionHead(), {"1", "1", "0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_buykami", "kami-buy", [&] { buyFirst(); },
         [&] {
             // The purchase relies on the shop that the row before opened. Listing and buying come
             // in such pairs, and the next pair starts with the back key that leaves the shop.
             return join({sessionHead(),
                          {slot(TextSlot::offerId), "0", "0", language(), "1", slot(TextSlot::deviceSerial),
                           mode()}});
         }},
        {"zv_sh_toollist", "tool-list",
         [&] {
             back();
             openShop(Place::town, Do::toolShop);
         },
         [&] {
             return join(
                 {sessionHead(), {"1", "0", "0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_buytools", "tool-buy", [&] { buyFirst(); },
         [&] {
             return join({sessionHead(),
                          {slot(TextSlot::offerId), "0", "0", language(), "1", slot(TextSlot::deviceSerial),
                           mode()}});
         }},
        {"zv_sh_orelist", "ore-list",
         [&] {
             back();
             openShop(Place::town, Do::oreShop);
         },
         [&] {
             return join({sessionHead(), {"0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_orebuy", "ore-buy", [&] { buyFirst(); },
         [&] {
             // Ore is ordered differently from other goods: its 1 follows directly after the
             // number of the ore, where the others have it behind the language.
             return join(
                 {sessionHead(),
                  {slot(Slot::oreId), "1", "0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_equlist", "equipment-list",
         [&] {
             back();
             openShop(Place::forge);
         },
         [&] {
             return join(
                 {sessionHead(), {"1", "0", "0", "0", language(), slot(TextSlot::deviceSerial), mode()}});
         }},
        {"zv_sh_buyequ", "equipment-buy", [&] { buyFirst(); },
         [&] {
             // Gear is sold at a level, so the level follows the offer and moves the later fields
             // back by one compared with a tool.
             return join({sessionHead(),
                          {slot(TextSlot::offerId), slot(Slot::offerLevel), "0", "0", language(), "1",
                           slot(TextSlot::deviceSerial), mode()}});
         }},
        // The shop's, when it cannot place what it sold.
        {"zv_sh_equsync", "equipment-sync",
         [&] {
             // Without the numbers of the new items the shop fetches them all.
             constexpr int itemIds = 5;
             // The edit has to be in place before the purchase, because it applies to the next
             // reply on that path. The shop is still open from the first purchase.
             wire().editNext("equipment-buy", [](Fields& reply) { reply.at(itemIds).clear(); });
             buyFirst();
         },
         [&] {
             return join({languageHead(), {"1", "1"}, deviceTail()});
         }},

        // The settings, last, since they change the password.
        {"zv_sh_savepm", "settings",
         [&] {
             back();
             // The request proves itself with the old email and password, but saving replaces
             // them, so they are noted before the dialog opens.
             oldEmail = saved(EnvKey::email);
             oldPassword = saved(EnvKey::password);
             pressSideBar(ZvSideBar::settings);
             const auto boxes = findAll({.kind = Kind::input});
             type(boxes.at(1), "oak.tree-1");
             type(boxes.at(0), "oak@example.org");
             pressAndSettle(Tag::ok);
         },
         [&] {
             // The common head cannot be used, as it would read the new email and password from
             // the saved values. In the request the new password comes before the new email,
             // although the email's box is the first.
             return Expected{oldEmail,
                             oldPassword,
                             usualArmyName,
                             slot(Slot::channelNo),
                             "201",
                             language(),
                             slot(TextSlot::sessionId),
                             slot(TextSlot::deviceSerial),
                             "oak.tree-1",
                             "oak@example.org",
                             language(),
                             mode(),
                             "e"};
         }},
    };

    // The position is part of the trace because several rows share both their name and their path,
    // so those two alone would not tell which one failed.
    for (int index = 0; const Row& row : rows) {
        SCOPED_TRACE(row.name + " to " + row.path + ", row " + text(index++));
        // Many paths are used by more than one row. Without the count from before, a row that sent
        // nothing would be compared with an older request to the same path.
        const int before = wire().count(row.path);
        row.play();
        // A row that sent nothing ends the whole test, since the rows behind it would start from
        // the wrong place.
        ASSERT_GT(wire().count(row.path), before);
        EXPECT_EQ(wire().lastTag(row.path), row.name);
        const Fields sent = wire().lastRequest(row.path);
        // The expected fields are worked out here, after the play, when the slots hold what was
        // sent. The comparison covers their number and order as well, so one field too many or too
        // few fails.
        EXPECT_THAT(sent, testing::ElementsAreArray(row.fields())) << StringUtil::join(sent, '^');
    }
}

} // namespace
} // namespace journey
