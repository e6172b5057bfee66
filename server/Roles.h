// The roles of the armies: making a new one, and keeping them in the database.
#pragma once

#include "model/Growth.h"
#include "model/ZvRoleData.h"
#include "server/Armies.h"

namespace server {

inline constexpr std::size_t skillSetupLength = 8;

/// Where a role serves. The numbers are those of RoleKey::fightFlag.
enum class Team { reserve, campaign, defence };

/// The role that never leaves a team.
constexpr int mainRoleOf(Team team) {
    return team == Team::campaign ? leaderRoleId : keeperRoleId;
}

constexpr bool isMainRole(int roleId) {
    return roleId == leaderRoleId || roleId == keeperRoleId;
}

Team teamOf(const RoleValues& role);
/// `place` is 1 to 5 in a team, and 0 in the reserve.
void assign(RoleValues& role, Team team, int place);

/// Makes a role of the role table's row at that level, with talents by chance, and adds it to a saved army.
ZvRoleData enlist(Database& db, const World& world, Army& army, Fighter who, Team team, int place,
                  const std::string& date, const Growth::Random& random);

/// By identifier, so that a team's main role comes first.
std::vector<ZvRoleData> loadRoles(Database& db, int army, Team team);
std::optional<ZvRoleData> findRole(Database& db, int army, int roleId);
void saveRole(Database& db, int army, const ZvRoleData& role);
int countRoles(Database& db, int army);

/// Their records, joined by "#".
std::string rolesText(std::span<const ZvRoleData> roles);

} // namespace server
