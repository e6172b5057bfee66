// The reports that end a battle against a boss or another army, and the rewards that answer them.
#include "model/BattleRules.h"
#include "server/CampLog.h"
#include "server/Gains.h"
#include "server/Passwords.h"
#include "server/Raids.h"
#include "server/Routes.h"

namespace server {
namespace {

/// The fields that all three reports share.
namespace Field {
enum { opponent = 6, result, fightRef = 11, persuaded, scene = 18, gains = 20, survivors, teamBattle };
} // namespace Field

constexpr int reportsRemembered = 32;

struct Reward {
    Economy::Spoils spoils;
    int coins = 0;
    int gems = 0;
    int trophies = 0;
    int oreKind = 0;
    int ore = 0;
    std::string note;
};

/// The client sends a report again when its reply was lost. Two battles never give the same line, because it
/// carries the session and the sum of everything that the roles had done before.
Reply bookOnce(Call& call, Reply (*book)(Call&)) {
    // Without the password, which a quick digest would give away.
    const std::string key =
        digest(StringUtil::join(std::span(call.fields).subspan(Head::armyName), fieldSeparator));
    const int army = call.army.id;
    const auto earlier = call.db.run("SELECT reply FROM reports WHERE army = ? AND digest = ?", army, key);
    if (!earlier.empty())
        return earlier.front().text(0);

    const Reply reply = book(call);
    const int number = call.db.number("SELECT max(number) FROM reports WHERE army = ?", army) + 1;
    call.db.run("INSERT INTO reports VALUES (?, ?, ?, ?)", army, number, key, reply);
    call.db.run("DELETE FROM reports WHERE army = ? AND number <= ?", army, number - reportsRemembered);
    return reply;
}

bool wasWon(const Call& call) {
    constexpr int won = 0;
    constexpr int lost = 2;
    const int result = call.number(Field::result);
    call.require(result == won || result == lost, Say::badReport);
    return result == won;
}

/// Books the fighters' gains and the reward, and returns the reply that tells the client to do the same.
Reply pay(Call& call, Team team, std::span<const Fighter> duels, const Reward& reward,
          const std::string& nextFightRef = "") {
    bookGains(call, {.team = team,
                     .won = wasWon(call),
                     .gains = call.text(Field::gains),
                     .survivors = StringUtil::splitInts(call.text(Field::survivors), itemSeparator),
                     .duels = duels,
                     .spoils = reward.spoils});
    credit(call.army.coins, reward.coins);
    credit(call.army.gems, reward.gems);
    credit(call.army.trophies, reward.trophies);
    if (reward.ore > 0)
        credit(call.army.ore[reward.oreKind - 1], reward.ore);
    return success(reward.spoils.exp, reward.spoils.fame, reward.coins, 0, 0, reward.gems, reward.note,
                   reward.oreKind, reward.ore, reward.spoils.itemExp, nextFightRef);
}

Reward victoryOver(const Call& call, const Boss& boss) {
    Reward reward{.spoils = Economy::spoils(boss),
                  .coins = Economy::withArmyBonus(boss.coins, call.army.level),
                  .oreKind = boss.oreKind,
                  .ore = boss.ore};
    for (const Fighter& member : boss.party)
        reward.trophies += ZvFunc::getHeadNum(member.level);
    if (call.db.number("INSERT OR IGNORE INTO victories VALUES (?, ?) RETURNING 1", call.army.id, boss.key)) {
        reward.gems = boss.firstGems;
        reward.note = call.say(Say::firstVictory);
    }
    call.db.run("DELETE FROM picks WHERE army = ? AND scene = ?", call.army.id, call.number(Field::scene));
    return reward;
}

/// Adds the boss to the reserve. The client takes `offered` out of the reward in any case, so a recruit who
/// finds no room hands it back.
void recruit(Call& call, const Boss& boss, int offered, Reward& reward) {
    const Fighter& leader = boss.party.front();
    const bool willing = boss.persuasion > 0 && (!boss.vipOnly || call.army.vip > 0);
    const bool fairOffer = offered == 0 || std::ranges::count(Economy::contract(leader.level), offered) > 0;
    call.require(willing && fairOffer && call.text(Field::persuaded) == std::to_string(leader.row),
                 Say::badReport);

    const std::string& name = call.in(call.world.roles[leader.row].name);
    if (countRoles(call.db, call.army.id) < ZvFunc::roleLimit(call.army.vip > 0)) {
        enlist(call.db, call.world, call.army, leader, Team::reserve, 0, call.today(), call.random);
        reward.note = call.say(Say::recruited, name);
    } else {
        reward.coins += offered;
        reward.note = call.say(Say::barracksFull, name);
    }
}

Reply bookBossBattle(Call& call) {
    enum { mode = 26, persuasionCoins = 28 };
    const Boss* boss = lookUp(call.world.bosses, call.text(Field::opponent));
    const MapScene& scene = call.world.scenes[call.number(Field::scene, 1, lastScene)];
    call.require(std::ranges::count(scene.places, boss, &Place::boss) > 0 &&
                     call.number(Field::teamBattle) == boss->teamBattle,
                 Say::badReport);

    Reward reward = wasWon(call) ? victoryOver(call, *boss) : Reward{};
    const int offered = boss->teamBattle ? 0 : call.number(persuasionCoins);
    if (call.text(Field::persuaded).empty())
        call.require(offered == 0, Say::badReport);
    else
        recruit(call, *boss, offered, reward);

    const Reply reply =
        pay(call, call.team(mode), boss->teamBattle ? std::span<const Fighter>() : boss->party, reward);
    call.payCoins(offered);
    return reply;
}

/// Carries off a little of the target's commonest ore. A computer army never runs out.
void seizeOre(const Call& call, const Raid& raid, Reward& reward) {
    constexpr int mostOre = 2;
    Army target = loadArmy(call.db, raid.target);
    const auto stock = std::ranges::max_element(target.ore);
    reward.ore = target.isPlayers() ? std::min(*stock, mostOre) : mostOre;
    if (reward.ore == 0)
        return;
    reward.oreKind = static_cast<int>(stock - target.ore.begin()) + 1;
    if (target.isPlayers()) {
        *stock -= reward.ore;
        saveArmy(call.db, target);
        logEvent(call, raid, {.kind = EventKind::theft, .ore = reward.ore});
    }
}

Reply bookRaid(Call& call) {
    enum { mode = 27 };
    constexpr int coinsPerHead = 150; // so that even the great tent pays for its fare
    constexpr int famePerHead = 10;
    constexpr int itemExpPerHead = 8;
    Raid raid = currentRaid(call, call.text(Field::opponent));
    call.require(!raid.won, Say::guardBeaten);
    call.require(raid.guardHeads > 0 && call.text(Field::fightRef) == raid.fightRef(), Say::badReport);

    Reward reward;
    ++raid.fights;
    raid.won = wasWon(call);
    if (raid.won) {
        reward = {.spoils = {raid.guardExp, famePerHead * raid.guardHeads, itemExpPerHead * raid.guardHeads},
                  .coins = Economy::withArmyBonus(coinsPerHead * raid.guardHeads, call.army.level),
                  .gems = raid.way == Way::greatTent || raid.way == Way::revenge,
                  .trophies = raid.guardHeads};
        logEvent(call, raid, {.kind = EventKind::overrun, .trophies = reward.trophies});
        seizeOre(call, raid, reward);
    } else {
        logEvent(call, raid, {.kind = EventKind::repelled});
    }
    saveRaid(call, raid);
    return pay(call, call.team(mode), {}, reward, raid.fightRef());
}

} // namespace

Reply reportBattle(Call& call) {
    return bookOnce(call, bookBossBattle);
}

Reply reportRaid(Call& call) {
    return bookOnce(call, bookRaid);
}

} // namespace server
