/*
 * Fills the database with the computer armies that it lacks and tells which names they hold.
 * settleRivals can run again on the same database, since it looks each army up by its stored name
 * and leaves an existing one as it is, even if the world's data has changed.
 */
#include "server/Rivals.h"

#include "core/TextUtil.h"

#include <algorithm>

namespace server {

void settleRivals(Database& db, const World& world, const std::string& date, const Growth::Random& random) {
    for (const auto& [key, rival] : world.rivals) {
        // Stored under a name that no player can type, and so none can have taken.
        Army army{.name = "@" + key,
                  .rival = key,
                  .home = rival.home.english,
                  .level = rival.level,
                  .coins = rival.coins,
                  .trophies = rival.trophies,
                  .tactic = rival.tactic,
                  .lastRole = keeperRoleId - 1};
        if (findArmy(db, army.name))
            continue;
        const int ownElement = world.roles[rival.party.front().row].values.kind();
        // The leader's own element gets the full closeness and the others a half to a fifth: 600
        // gives 300, 200, 150 or 120.
        for (int element = 1; element <= ZvFunc::elementCount; ++element)
            army.closeness[element - 1] = rival.closeness / (element == ownElement ? 1 : 2 + random() % 4);
        saveArmy(db, army);
        // lastRole starts one below the keeper's identifier, so the first member enlisted becomes
        // the keeper, at place 1.
        int place = 0;
        for (const Fighter& member : rival.party)
            enlist(db, world, army, member, Team::defence, ++place, date, random);
        // The first save comes before the roles that refer to the army; this one keeps the
        // lastRole that enlist has advanced.
        saveArmy(db, army);
    }
}

bool isRivalName(const World& world, const std::string& name) {
    return std::ranges::any_of(world.rivals, [&](const auto& entry) {
        const Words& taken = entry.second.name;
        return name == taken.chinese || ZvFunc::stricmpZV(name, taken.english) == 0;
    });
}

} // namespace server
