// Getting into the game: the version check, creating an army, logging in, the sync, and the two small saves.
#include "core/Setup.h"
#include "core/ZvEnv.h"
#include "model/BattleRules.h"
#include "server/CampLog.h"
#include "server/Economy.h"
#include "server/Equipment.h"
#include "server/Names.h"
#include "server/Rivals.h"
#include "server/Routes.h"
#include "server/Tools.h"

namespace server {
namespace {

constexpr std::size_t longestSession = 64;

// Stores the request's session as the army's own, so the army keeps the one claimed last by
// createArmy or syncArmy. An empty session, or one of more than 64 bytes, is refused before the
// army is touched.
void claimSession(Call& call) {
    call.require(!call.session.empty() && call.session.size() <= longestSession);
    call.army.session = call.session;
}

/// Enlists the leader or the keeper, from a row of the role table that is meant for the post.
void enlistMainRole(Call& call, std::size_t rowField, Team team) {
    // The range check comes first, so Fu_isMainRole is asked only about rows from 1 to the last
    // index; with 40 entries in the table, that is 1 to 39.
    const int row = call.number(rowField, 1, std::ssize(call.world.roles) - 1);
    // The row comes from the request, so it has to suit the post: a row meant for the leader is
    // refused in the keeper's field.
    call.require(ZvFunc::Fu_isMainRole(row) == mainRoleOf(team));
    enlist(call.db, call.world, call.army, {.row = row, .level = 1}, team, 1, call.today(), call.random);
}

/// It replaces the client's whole saved table, so it must hand the credentials back.
std::string savedTable(const Call& call) {
    const Army& army = call.army;
    call.require(call.text(Head::email).find('#') == std::string::npos);
    ZvEnv table;
    // Both credentials are taken from the request itself, because the army holds no more than a
    // hash of the password. The army's own email is a separate value, under playerEmail.
    table.setStringForKey(EnvKey::email, call.text(Head::email));
    table.setStringForKey(EnvKey::password, call.text(Head::password));
    table.setStringForKey(EnvKey::armyName, army.name);
    table.setStringForKey(EnvKey::homeName, army.home);
    table.setStringForKey(EnvKey::playerEmail, army.email);
    // Keys are asked for from number 1 until an empty one comes back. This runs before the real
    // values are set, so a key named in both places ends up with the army's value.
    for (int number = 1; !EnvKey::armyValue(number).empty(); ++number)
        table.setIntegerForKey(EnvKey::armyValue(number), 0);
    // The two main roles are looked up with call.role, which refuses the request if one is
    // missing, so both must have been enlisted before a table can be built.
    for (const auto& [key, value] : {std::pair{EnvKey::stage, army.stage},
                                     {EnvKey::armyLevel, army.level},
                                     {EnvKey::vipLevel, army.vip},
                                     {EnvKey::money, army.coins},
                                     {EnvKey::secondCurrency, army.favour},
                                     {EnvKey::diamonds, army.gems},
                                     {EnvKey::heads, army.trophies},
                                     {EnvKey::tactic, army.tactic},
                                     {EnvKey::roleCount, countRoles(call.db, army.id)},
                                     {EnvKey::firstRoleId, call.role(leaderRoleId).oldId()},
                                     {EnvKey::secondRoleId, call.role(keeperRoleId).oldId()}})
        table.setIntegerForKey(key, value);
    // Elements count from 1 and the array from 0: element 1 is closeness[0].
    for (int element = 1; element <= ZvFunc::elementCount; ++element)
        table.setIntegerForKey(EnvKey::closeness(element), army.closeness[element - 1]);
    return table.genSaveStringEnv();
}

/// The client breaks its lines at "-".
std::string greeting(const Call& call) {
    const Army& army = call.army;
    // An army counts as new while it has no stage, no trophies and no unseen raid. Otherwise at
    // most one reminder is added, and raids come before the sign-in. Dates are yyyy-mm-dd, so
    // comparing them as texts puts them in order of time.
    if (army.stage == 0 && army.trophies == 0 && !hasUnseenEvents(call))
        return call.say(Say::welcomeNew, army.name);
    std::string text = call.say(Say::welcomeBack, army.name);
    if (hasUnseenEvents(call))
        text += "-" + call.say(Say::raidsWait);
    else if (army.signInDate < call.today())
        text += "-" + call.say(Say::signInWaits);
    return text;
}

} // namespace

Reply checkVersion(Call& call) {
    // The one reply without a result code: no update, no notice, and all eight rankings.
    constexpr int allRankings = 1;
    // joinFields is called directly because successSaying would put the result code in front. The
    // closing "e" therefore has to be written out here.
    return joinFields(ZvFunc::getVerNo(), 0, "", "", 0, "", call.say(Say::share), "", 0, "", allRankings, 0,
                      "e");
}

Reply createArmy(Call& call) {
    enum { leaderRow = 9, keeperRow, homeName };
    const std::string& name = call.text(Head::armyName);
    // The checks all stand before the first write. The name must be free among the saved armies
    // and among the rivals.
    call.require(isName(name) && isName(call.text(homeName)), Say::badName);
    call.require(!call.newPasswordHash.empty(), Say::badPassword);
    call.require(!findArmy(call.db, name) && !isRivalName(call.world, name), Say::nameTaken);

    Army& army = call.army;
    army = {.name = name,
            .home = call.text(homeName),
            .passwordHash = call.newPasswordHash,
            .coins = Economy::firstCoins,
            .gems = Economy::firstGems};
    // This must follow the assignment above, which resets every member that it does not name, the
    // session included.
    claimSession(call);
    // Saved at this point because the identifier is 0 until saveArmy gives one out, and roles are
    // stored under the army's identifier.
    saveArmy(call.db, army);
    enlistMainRole(call, leaderRow, Team::campaign);
    enlistMainRole(call, keeperRow, Team::defence);
    for (const auto& [id, tool] : call.world.tools)
        if (tool.gift > 0)
            giveTool(call, tool, tool.gift);
    return successSaying(call.say(Say::created), army.name, army.level, army.vip, army.coins, army.favour, 0,
                         0, 0, army.gems, 0, 0, 0);
}

// Answers from call.army, which has to be filled before the handler runs. The session is left as
// it is; syncArmy claims it.
Reply logIn(Call& call) {
    return success(call.army.level, call.army.vip);
}

Reply syncArmy(Call& call) {
    // The mode field picks which team's roles are sent: 0 for the campaign, 1 for the defence.
    enum { mode = 17 };
    claimSession(call);
    const Army& army = call.army;
    return success(army.coins, army.favour, 0, 0, 0, army.level, army.vip, greeting(call), "", "",
                   joinItems(army.ore), masterRowsText(call), ownedItemsText(call), savedTable(call),
                   rolesText(loadRoles(call.db, army.id, call.team(mode))), Economy::headPrice);
}

// Both values are checked before either is changed. The password is required even when just the
// email changes, since an empty hash is refused.
Reply saveSettings(Call& call) {
    enum { email = 9 };
    call.require(!call.newPasswordHash.empty(), Say::badPassword);
    call.require(isAddress(call.text(email)), Say::badEmail);
    call.army.passwordHash = call.newPasswordHash;
    call.army.email = call.text(email);
    return success();
}

Reply saveProgress(Call& call) {
    enum { item = 7 };
    constexpr int stageItem = 10;
    constexpr int lastStage = 9999;
    const std::vector<int> saved = StringUtil::splitInts(call.text(item), itemSeparator);
    // The size is tested first, so that saved[0] and saved[1] exist when they are read. The item
    // must be the pair of 10 and a stage from 1 to 9999.
    call.require(saved.size() == 2 && saved[0] == stageItem && saved[1] >= 1 && saved[1] <= lastStage);
    // Progress never goes back: an army at stage 40 that sends 35 stays at 40, and the reply is
    // still a success.
    call.army.stage = std::max(call.army.stage, saved[1]);
    return success();
}

} // namespace server
