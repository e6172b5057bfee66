/*
 * Keeps each army's tools as one count per kind, and uses them up. useTool takes the tools from
 * the stock first, then lets apply change the role or the army, saves the role and answers with a
 * fresh page of what is left. apply may still refuse after the stock has been reduced, so the
 * handler depends on the transaction that Service::handle runs it in.
 */
#include "server/Tools.h"

#include "server/Routes.h"

namespace server {
namespace {

constexpr std::size_t toolsPerPage = 4;

std::vector<std::string> ownedTools(const Call& call) {
    std::vector<std::string> records;
    // Using the last tool leaves a row with count 0, which is passed over here. The fixed order
    // keeps the pages steady between requests.
    for (const auto& row : call.db.run(
             "SELECT tool, count FROM tools WHERE army = ? AND count > 0 ORDER BY tool", call.army.id)) {
        // A tool that the world does not know is left out of the list and of its total, but its
        // row stays.
        if (const Tool* tool = lookUp(call.world.tools, row.number(0))) {
            // Without a coin price a tool counts as the shrine's and shows its price in gems; one
            // with both prices shows coins.
            const bool fromShrine = tool->coins == 0;
            records.push_back(joinItems(tool->id, call.in(tool->name), fromShrine,
                                        fromShrine ? tool->gems : tool->coins, tool->picture,
                                        call.in(tool->about), 0, row.number(1), 0, tool->isSingle()));
        }
    }
    return records;
}

std::string pageText(const std::vector<std::string>& records, int page) {
    return StringUtil::join(pageOf(records, page, toolsPerPage), recordSeparator);
}

/// Does what the client does on seeing the effect, and refuses to use a tool up for nothing.
void apply(Call& call, ToolEffect effect, int amount, ZvRoleData& role) {
    // Only a raise that achieves nothing is refused; one smaller than the amount still uses the
    // tool up.
    const auto raise = [&](Ability ability) {
        call.require(Growth::raiseAbility(role, ability, amount) > 0, Say::toolUseless);
    };
    // A rank can only rise: roleVip1 on a role of rank 2 is refused, not applied as a step down.
    const auto promote = [&](int& rank, int to) {
        call.require(rank < to, Say::toolUseless);
        rank = to;
    };
    const auto transform = [&](void (*become)(RoleValues&)) {
        call.require(isMainRole(role.roleId()), Say::toolForMainRoles);
        // `become` returns nothing, so a change of kind is the only sign that it had an effect.
        const int before = role.kind();
        become(role);
        call.require(role.kind() != before, Say::toolUseless);
    };
    switch (effect) {
    case ToolEffect::attack: return raise(Ability::attack);
    case ToolEffect::defence: return raise(Ability::defence);
    case ToolEffect::farAttack: return raise(Ability::farAttack);
    case ToolEffect::farDefence: return raise(Ability::farDefence);
    case ToolEffect::ceAttack: return raise(Ability::ceAttack);
    case ToolEffect::ceDefence: return raise(Ability::ceDefence);
    case ToolEffect::speed: return raise(Ability::speed);
    case ToolEffect::knowledge: return raise(Ability::knowledge);
    case ToolEffect::luck: return raise(Ability::luck);
    // Despite its name, this effect adds to the role's fame.
    case ToolEffect::none: addTo(role[RoleKey::fame], amount); return;
    case ToolEffect::exp: role.plusExp(amount); return;
    case ToolEffect::money: return credit(call.army.coins, amount);
    case ToolEffect::secondCurrency: return credit(call.army.favour, amount);
    case ToolEffect::hp:
    case ToolEffect::mp: return; // only the client keeps these
    case ToolEffect::roleVip1: return promote(role[RoleKey::vipFlag], 1);
    case ToolEffect::roleVip2: return promote(role[RoleKey::vipFlag], 2);
    case ToolEffect::armyVip: return promote(call.army.vip, 1);
    case ToolEffect::becomeSage: return transform(Growth::becomeSage);
    case ToolEffect::becomeHero: return transform(Growth::becomeHero);
    }
}

} // namespace

// The first gift inserts a row and later ones add to it: 3 held and 2 given make 5.
void giveTool(const Call& call, const Tool& tool, int count) {
    call.db.run("INSERT INTO tools VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
                call.army.id, tool.id, count);
}

Reply listOwnedTools(Call& call) {
    enum { page = 6 };
    const std::vector<std::string> records = ownedTools(call);
    return success(call.army.coins, records.size(), pageText(records, call.number(page)));
}

Reply useTool(Call& call) {
    enum { toolId = 6, who, pageField = 15, quantity };
    const Tool* tool = lookUp(call.world.tools, call.number(toolId));
    call.require(tool != nullptr, Say::tooFewTools);
    const int count = call.quantity(quantity, tool->isSingle() ? 1 : std::numeric_limits<int>::max());
    // Checks and subtracts in one statement: with 5 in stock, using 3 leaves 2, while with 2 in
    // stock no row matches and the request is refused.
    const bool owned = call.db.number(
        "UPDATE tools SET count = count - ?1 WHERE army = ?2 AND tool = ?3 AND count >= ?1 RETURNING 1",
        count, call.army.id, tool->id);
    call.require(owned, Say::tooFewTools);

    // Multiplied in 64 bits before it is brought back to an int: 500 times 10,000,000 is already
    // too large for one.
    const int amount = saturate(std::int64_t{tool->amount} * count);
    // Loaded for effects on the army too, so the request has to name one of its roles in any case.
    ZvRoleData role = call.role(call.number(who));
    apply(call, tool->effect, amount, role);
    call.save(role);

    // When its page has emptied, the client goes back one and expects that page's tools.
    const std::vector<std::string> records = ownedTools(call);
    // With 9 kinds at 4 to a page, using up the only one on page 3 leaves 8, so page 2 is sent.
    int page = call.number(pageField);
    if (page > 1 && pageOf(records, page, toolsPerPage).empty())
        --page;
    return success(call.format(tool->used, amount), static_cast<int>(tool->effect), amount, records.size(),
                   pageText(records, page));
}

} // namespace server
