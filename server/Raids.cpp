/*
 * Moves an army into another's camp, shows it the guard and lets it rob the leader's room after a
 * win. teleport takes the fare, finds the target and inserts a row in the raids table, and the
 * later requests share that row as their state. describeEnemyArmy writes into it what the guard is
 * worth, the battle report records the outcome through currentRaid and saveRaid, and lootRoom
 * demands the win before it pays. Only an army's newest row counts, so a new teleport closes the
 * raid before it.
 */
#include "server/Raids.h"

#include "model/BattleRules.h"
#include "model/ZvBossData.h"
#include "server/CampLog.h"
#include "server/Economy.h"
#include "server/Routes.h"

namespace server {
namespace {

// A revenge leaves all three strengths at 0, because claimRevenge takes its target from the
// request and never reads them.
struct WayRules {
    Way way;
    // The strength of the camps that it leads to, in per cent of the raiding team's.
    int weakest;
    // chooseTarget sorts the camps by their distance from this share, which decides the computer
    // army that is taken. Players' camps need only lie within the other two limits.
    int usual;
    int strongest;
};
constexpr WayRules ways[] = {
    {Way::greatTent, 100, 130, 200},
    {Way::middleTent, 60, 90, 130},
    {Way::smallTent, 20, 55, 100},
    {Way::revenge},
};

const WayRules& rulesOf(const Call& call, Way way) {
    // The number comes straight from the client, so one that has no rules, such as 4, must be
    // refused before the iterator is read.
    const WayRules* rules = std::ranges::find(ways, way, &WayRules::way);
    call.require(rules != std::end(ways));
    return *rules;
}

std::optional<Raid> latestRaid(const Call& call) {
    const auto rows =
        call.db.run("SELECT id, target, way, fights, guard_heads, guard_exp, won, looted FROM raids "
                    "WHERE raider = ? ORDER BY id DESC LIMIT 1",
                    call.army.id);
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows.front();
    return Raid{row.number(0),      row.number(1),     static_cast<Way>(row.number(2)),
                row.number(3),      row.number(4),     row.number(5),
                row.number(6) != 0, row.number(7) != 0};
}

/// A player's camp of fitting strength if there is one, else the computer army that fits best; never the same
/// camp twice running. A team's strength is the sum of its levels, and a little for each member.
int chooseTarget(const Call& call, const WayRules& rules) {
    const std::string strength = "sum(m_nLevel + 3)";
    const int own = call.db.number("SELECT " + strength + " FROM roles WHERE army = ? AND m_nFightFlag = ?",
                                   call.army.id, static_cast<int>(Team::campaign));
    // A team of levels 10, 12 and 19 counts 13 + 15 + 22 = 50, and against it a camp that counts
    // 65 has a share of 6500 / 50 = 130. The join drops armies without a defender, and the id
    // settles ties.
    const auto camps = call.db.run(
        "SELECT id, rival = '', 100 * " + strength +
            " / ?1 AS share FROM armies JOIN roles ON army = id "
            "WHERE m_nFightFlag = ?2 AND id NOT IN (?3, ?4) GROUP BY id ORDER BY abs(share - ?5), id",
        own, static_cast<int>(Team::defence), call.army.id, latestRaid(call).value_or(Raid{}).target,
        rules.usual);
    std::vector<int> players;
    for (const Database::Row& camp : camps)
        if (camp.number(1) && camp.number(2) >= rules.weakest && camp.number(2) <= rules.strongest)
            players.push_back(camp.number(0));
    // The draw is among all the players' camps within the limits, not just the nearest.
    if (!players.empty())
        return players[call.random() % players.size()];
    // The list is still sorted, so the first computer army is the nearest to the usual share, even
    // outside the limits. For the middle tent a share of 105 is 15 away from 90 and beats 70,
    // which is 20 away.
    const auto computer = std::ranges::find(camps, 0, [](const auto& camp) { return camp.number(1); });
    call.require(computer != camps.end(), Say::noRaid);
    return computer->number(0);
}

/// Each raid suffered may be avenged once. The client names it by the text that came with its line in the
/// log.
int claimRevenge(const Call& call, int raider, int raid) {
    // One statement both checks and marks the raid, so a second claim finds no row. The ids are
    // the client's, hence the test that this raider did raid this very army.
    const bool owed = call.db.number("UPDATE raids SET avenged = 1 "
                                     "WHERE id = ? AND raider = ? AND target = ? AND NOT avenged RETURNING 1",
                                     raid, raider, call.army.id);
    call.require(owed, Say::noRevenge);
    return raider;
}

/// The keeper, who stands before the camp for the whole defence team.
ZvBossData guardOf(const Call& call, const Army& target, const ZvRoleData& keeper) {
    constexpr int campAtDusk = 8;
    // On the path between the raider and the Hall.
    constexpr int x = 365;
    constexpr int y = -300;
    // Null for a player's army, whose guard then has nothing to say.
    const Rival* rival = lookUp(call.world.rivals, target.rival);
    ZvBossData guard{.m_strBossKey = std::to_string(target.id),
                     .m_strBossName = nameOf(target, call.world, call.tongue),
                     .m_strTalkMsg = rival ? call.in(rival->talk) : "",
                     .m_nMapX = x,
                     .m_nMapY = y,
                     .m_nBgNo = campAtDusk,
                     .m_nFightKind = 1,
                     .m_nHideOnWin = 1,
                     .m_nTactics = target.tactic};
    guard.members.front() = {.m_strMemberName = homeOf(target, call.world, call.tongue),
                             .m_nMemberRoleId = keeper.oldId(),
                             .m_nMemberLevel = keeper.level(),
                             .m_strOpeningLine = call.in(call.world.roles.at(keeper.oldId()).openingLine)};
    return guard;
}

} // namespace

Raid currentRaid(const Call& call, const std::string& target) {
    const std::optional<Raid> raid = latestRaid(call);
    // The ids are compared as text, so the request must spell the number exactly as guardOf wrote
    // it in the boss key.
    call.require(raid && std::to_string(raid->target) == target, Say::noRaid);
    return *raid;
}

// Writes only what changes during a stay. The target and the way are fixed by teleport, and the
// avenged mark belongs to claimRevenge.
void saveRaid(const Call& call, const Raid& raid) {
    call.db.run(
        "UPDATE raids SET fights = ?, guard_heads = ?, guard_exp = ?, won = ?, looted = ? WHERE id = ?",
        raid.fights, raid.guardHeads, raid.guardExp, raid.won, raid.looted, raid.id);
}

Reply teleport(Call& call) {
    enum { wayField = 6, raider = 9, raidSuffered = 12, mode };
    const WayRules& rules = rulesOf(call, static_cast<Way>(call.number(wayField)));
    call.require(call.team(mode) == Team::campaign);
    const int heads = ZvFunc::getTotalHeadNum(loadRoles(call.db, call.army.id, Team::campaign));
    // A revenge goes by no tent, and costs the plain price.
    call.payCoins(
        teleportCost(call.number(wayField), Economy::headPrice, heads).value_or(Economy::headPrice * heads));

    const Army target = loadArmy(call.db, rules.way == Way::revenge ? claimRevenge(call, call.number(raider),
                                                                                   call.number(raidSuffered))
                                                                    : chooseTarget(call, rules));
    // From here on latestRaid finds this row, so the target had to be chosen first for
    // chooseTarget to see the previous camp.
    call.db.run("INSERT INTO raids (raider, target, way) VALUES (?, ?, ?)", call.army.id, target.id,
                static_cast<int>(rules.way));
    const ZvBossData guard = guardOf(call, target, findRole(call.db, target.id, keeperRoleId).value());
    return success(call.army.coins, target.id, guard.m_strBossName, target.level, guard.genSaveString());
}

Reply describeEnemyArmy(Call& call) {
    enum { targetField = 6 };
    Raid raid = currentRaid(call, call.text(targetField));
    call.require(!raid.won, Say::guardBeaten);
    const Army target = loadArmy(call.db, raid.target);
    const std::vector<ZvRoleData> team = loadRoles(call.db, target.id, Team::defence);
    // The worth is stored because the defence team may change before the battle is reported, and
    // bookRaid pays by these figures. It also refuses a report while the heads are 0.
    raid.guardHeads = ZvFunc::getTotalHeadNum(team);
    // The client may ask again before it wins. Without the reset the second answer would add the
    // team's experience to the first.
    raid.guardExp = 0;
    for (const ZvRoleData& role : team)
        raid.guardExp += Economy::duelExp(role.level());
    saveRaid(call, raid);

    // An army's level is the tier of its stat caps.
    const Army& own = call.army;
    constexpr int noDamageBonus = 0;
    return success(own.coins, guardOf(call, target, team.at(0)).genHeaderString() + "#" + rolesText(team),
                   raid.fightRef(), own.vip, "", own.level, target.level, noDamageBonus, own.level,
                   target.vip, 0, joinItems(own.closeness), joinItems(target.closeness),
                   homeOf(target, call.world, call.tongue));
}

Reply lootRoom(Call& call, const std::string& targetText, int amount) {
    Raid raid = currentRaid(call, targetText);
    call.require(amount >= 1 && amount <= mostMoneyInBed(static_cast<int>(raid.way)), Say::badQuantity);
    call.require(raid.won, Say::guardStands);
    Army target = loadArmy(call.db, raid.target);
    // The client's figure may exceed what the target still has: of 300 asked from an army with 120
    // coins, 120 are taken. The target's coins therefore can't fall below 0.
    amount = std::min(amount, target.coins);
    // An empty purse is refused before the raid is marked as looted, so the one robbery isn't used
    // up.
    call.require(!raid.looted && amount > 0, Say::nothingToLoot);

    raid.looted = true;
    saveRaid(call, raid);
    credit(call.army.coins, amount);
    // The computer's armies earn nothing, so they lose nothing.
    if (target.isPlayers()) {
        target.coins -= amount;
        saveArmy(call.db, target);
    }
    logEvent(call, raid, {.kind = EventKind::theft, .coins = amount});
    return successSaying(call.say(Say::looted, amount), 0, 0, call.army.coins);
}

} // namespace server
