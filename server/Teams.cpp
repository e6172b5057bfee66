// Arranging the army's roles: the reserve, the two teams, the tactic and the skill set-up.
#include "server/Routes.h"

namespace server {
namespace {

constexpr std::size_t rolesPerPage = 10;
/// An empty place, or a part of the request that is to stay as it is.
constexpr int none = -1;

Team teamIn(const Call& call, std::size_t field, Team first) {
    return static_cast<Team>(call.number(field, static_cast<int>(first), static_cast<int>(Team::defence)));
}

/// Code 0 is the order of joining. The others count a role's values from its fourth.
RoleKey sortKey(const Call& call, std::size_t field) {
    constexpr int firstSorted = 3;
    const int code = call.number(field, 0, static_cast<int>(RoleKey::fame) - firstSorted);
    return code == 0 ? RoleKey::id : RoleKey::id + firstSorted + code;
}

void arrange(Call& call, Team team, const std::vector<int>& ids) {
    call.require(ids.size() == teamSize && std::ranges::count(ids, mainRoleOf(team)) == 1, Say::badTeam);
    for (ZvRoleData& role : loadRoles(call.db, call.army.id, team)) {
        assign(role, Team::reserve, 0);
        call.save(role);
    }
    for (int place = 1; place <= teamSize; ++place) {
        if (ids[place - 1] == none)
            continue;
        ZvRoleData role = call.role(ids[place - 1]);
        // This also catches a role that is named twice.
        call.require(teamOf(role) == Team::reserve, Say::badTeam);
        assign(role, team, place);
        call.save(role);
    }
}

} // namespace

Reply listRoles(Call& call) {
    enum { kind = 6, descending, order, page };
    std::vector<ZvRoleData> roles = loadRoles(call.db, call.army.id, teamIn(call, kind, Team::reserve));
    const RoleKey key = sortKey(call, order);
    std::ranges::stable_sort(roles, {}, [key](const ZvRoleData& role) { return role[key]; });
    if (call.number(descending, 0, 1) == 1)
        std::ranges::reverse(roles);
    return success(roles.size(), rolesText(pageOf(roles, call.number(page), rolesPerPage)));
}

Reply saveTeam(Call& call) {
    enum { kind = 6, ids, tactic };
    if (call.number(kind) != none)
        arrange(call, teamIn(call, kind, Team::campaign),
                StringUtil::splitInts(call.text(ids), recordSeparator));
    if (call.number(tactic) != none)
        call.army.tactic = call.number(tactic, 0, lastTactic);
    return success();
}

Reply joinTeam(Call& call) {
    enum { kind = 6, who };
    const Team team = teamIn(call, kind, Team::campaign);
    ZvRoleData role = call.role(StringUtil::toInt(call.text(who)));
    // The reply was lost, and the player is trying again.
    if (teamOf(role) == team)
        return success();
    call.require(teamOf(role) == Team::reserve, Say::roleInTeam);

    // The client puts the newcomer in the first empty place without being told.
    const std::vector<ZvRoleData> members = loadRoles(call.db, call.army.id, team);
    int place = 1;
    while (
        std::ranges::count(members, place, [](const ZvRoleData& member) { return member[RoleKey::fightNo]; }))
        ++place;
    call.require(place <= teamSize, Say::teamFull);
    assign(role, team, place);
    call.save(role);
    return success();
}

Reply deleteRole(Call& call) {
    enum { who = 6 };
    const int id = call.number(who);
    call.require(id >= 1 && id <= call.army.lastRole, Say::noSuchRole);
    // A role that is gone already means that the reply was lost, and the client is asking again.
    if (const std::optional<ZvRoleData> role = findRole(call.db, call.army.id, id)) {
        call.require(teamOf(*role) == Team::reserve, Say::roleInTeam);
        call.db.run("UPDATE equipment SET role = 0 WHERE army = ? AND role = ?", call.army.id, id);
        call.db.run("DELETE FROM roles WHERE army = ? AND m_nID = ?", call.army.id, id);
    }
    return success();
}

Reply saveSkillSetup(Call& call) {
    enum { who = 6, list };
    ZvRoleData role = call.role(call.number(who));
    const std::vector<int> skills = StringUtil::splitInts(call.text(list), '-');
    const auto isSkill = [](int number) { return number >= 0 && number <= skillSlotCount; };
    // Raiders receive this text, so nothing but the numbers may be in it.
    call.require(skills.size() == skillSetupLength && std::ranges::all_of(skills, isSkill) &&
                 StringUtil::join(skills, '-') == call.text(list));
    role.setSkillList(call.text(list));
    call.save(role);
    return success();
}

} // namespace server
