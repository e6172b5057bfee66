/*
 * Makes roles and moves them between memory and the roles table. enlist builds a role from its
 * type in the world's data, raises it to the wanted level and stores it through saveRole;
 * loadRoles and findRole read rows back through fromRow. Writing and reading both go by column
 * position, so the two must keep the same order.
 */
#include "server/Roles.h"

#include "model/RecordText.h"
#include "server/Economy.h"

namespace server {
namespace {

constexpr int valueCount = static_cast<int>(RoleKey::count);
constexpr int usefulTalents = 6;
constexpr int leastTalent = 2;
// Talents are drawn from 2 to 6, as the remainder of a division by 5 is at most 4.
constexpr int talentSpread = 5;

/// Until its player chooses, a role defends with its early skills in turn, passing over any that it lacks. A
/// record with an empty list would be one item short.
std::string firstSkillList(int skillCount) {
    std::array<int, skillSetupLength> order{};
    // At most half of the 8 places are filled, from the highest of the early skills down. With 6
    // skills the list is 4-3-2-1-0-0-0-0, and with 2 it is 2-1-0-0-0-0-0-0.
    const int used = std::min<int>(skillCount, order.size() / 2);
    for (int i = 0; i < used; ++i)
        order[i] = used - i;
    return StringUtil::join(order, '-');
}

ZvRoleData fromRow(const Database::Row& row) {
    ZvRoleData role;
    for (int i = 0; i < valueCount; ++i)
        role.numbers[i] = row.number(i);
    role.setRegDate(row.text(valueCount));
    role.setSkillList(row.text(valueCount + 1));
    return role;
}

} // namespace

Team teamOf(const RoleValues& role) {
    return static_cast<Team>(role[RoleKey::fightFlag]);
}

void assign(RoleValues& role, Team team, int place) {
    role[RoleKey::fightFlag] = static_cast<int>(team);
    role[RoleKey::fightNo] = place;
}

// Advances lastRole only in the caller's army, so the caller must save the army afterwards, or the
// next role would get the same identifier.
ZvRoleData enlist(Database& db, const World& world, Army& army, Fighter who, Team team, int place,
                  const std::string& date, const Growth::Random& random) {
    const RoleType& type = world.roles.at(who.row);
    ZvRoleData role;
    role.numbers = type.values.numbers;
    role[RoleKey::id] = ++army.lastRole;
    for (const RoleKey slot : equipmentKeys)
        role[slot] = 0;
    for (int i = 0; i < usefulTalents; ++i)
        role[RoleKey::talent1 + i] = leastTalent + random() % talentSpread;
    // Levels are gained one at a time from the type's own level. The loop also ends when levelUp
    // refuses, so the role may stay below the level asked for.
    while (role.level() < who.level && Growth::levelUp(role, 0, type.gainsPerLevel, random)) {
    }
    role[RoleKey::exp] = Growth::levelExp(role.level(), role.kind(), 0);
    role[RoleKey::fame] += Economy::renown(who.level);
    role.setRegDate(date);
    role.setSkillList(firstSkillList(world.skillCounts.at(role.skillKind())));
    assign(role, team, place);
    saveRole(db, army.id, role);
    return role;
}

std::vector<ZvRoleData> loadRoles(Database& db, int army, Team team) {
    std::vector<ZvRoleData> roles;
    for (const auto& row : db.run("SELECT * FROM roles WHERE army = ? AND m_nFightFlag = ? ORDER BY m_nID",
                                  army, static_cast<int>(team)))
        roles.push_back(fromRow(row));
    return roles;
}

std::optional<ZvRoleData> findRole(Database& db, int army, int roleId) {
    const auto rows = db.run("SELECT * FROM roles WHERE army = ? AND m_nID = ?", army, roleId);
    return rows.empty() ? std::nullopt : std::optional(fromRow(rows.front()));
}

void saveRole(Database& db, int army, const ZvRoleData& role) {
    std::vector<Database::Parameter> values(role.numbers.begin(), role.numbers.end());
    // The date, the skill list and the army follow the numbers, in the order of the table's
    // columns. fromRow counts on the first two standing there.
    values.insert(values.end(), {role.getRegDate(), role.getSkillList(), army});
    db.put("roles", values);
}

int countRoles(Database& db, int army) {
    return db.number("SELECT count(*) FROM roles WHERE army = ?", army);
}

std::string rolesText(std::span<const ZvRoleData> roles) {
    std::vector<std::string> records;
    for (const ZvRoleData& role : roles)
        records.push_back(role.toRoleSaveString());
    return StringUtil::join(records, recordSeparator);
}

} // namespace server
