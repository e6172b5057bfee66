/*
 * Turns armies into database rows and back, finds the name and home to show, and caps balances.
 * Reading and writing both walk the members through forEachColumn, so the order of the columns is
 * written down once and must match the table's. The identifier stands apart as column 0.
 */
#include "server/Armies.h"

#include <algorithm>

namespace server {
namespace {

constexpr int largestBalance = 99'999'999;

/// Visits the members in the order of the table's columns, from the one after the identifier.
void forEachColumn(Army& army, const auto& visit) {
    // The fold visits its arguments from left to right, so the order of this list is the order of
    // the columns. Each ore and each closeness then takes a column of its own.
    const auto each = [&](auto&... members) { (visit(members), ...); };
    each(army.name, army.rival, army.home, army.passwordHash, army.session, army.email, army.level, army.vip,
         army.coins, army.gems, army.favour, army.trophies, army.tactic, army.stage, army.lastRole,
         army.lastEventSeen, army.signIns, army.signInDate);
    std::apply(each, army.ore);
    std::apply(each, army.closeness);
}

Army fromRow(const Database::Row& row) {
    Army army{.id = row.number(0)};
    std::size_t column = 0;
    forEachColumn(army, [&]<class Member>(Member& member) {
        // The member's type chooses the reader. Column is raised before use, so the first member
        // reads column 1.
        if constexpr (std::integral<Member>)
            member = row.number(++column);
        else
            member = row.text(++column);
    });
    return army;
}

} // namespace

std::optional<Army> findArmy(Database& db, const std::string& name) {
    const auto rows = db.run("SELECT * FROM armies WHERE name = ?", name);
    return rows.empty() ? std::nullopt : std::optional(fromRow(rows.front()));
}

Army loadArmy(Database& db, int id) {
    // at(0) throws std::out_of_range if no army has the identifier.
    return fromRow(db.run("SELECT * FROM armies WHERE id = ?", id).at(0));
}

void saveArmy(Database& db, Army& army) {
    // On an empty table max(id) is NULL, which reads as 0, so the first army gets 1.
    if (army.id == 0)
        army.id = db.number("SELECT max(id) FROM armies") + 1;
    std::vector<Database::Parameter> values{army.id};
    forEachColumn(army, [&](const auto& member) { values.emplace_back(member); });
    db.put("armies", values);
}

const std::string& nameOf(const Army& army, const World& world, Tongue tongue) {
    const Rival* rival = lookUp(world.rivals, army.rival);
    return rival ? rival->name.in(tongue) : army.name;
}

const std::string& homeOf(const Army& army, const World& world, Tongue tongue) {
    const Rival* rival = lookUp(world.rivals, army.rival);
    return rival ? rival->home.in(tongue) : army.home;
}

void credit(int& balance, std::int64_t amount) {
    // The sum is made in 64 bits, so it cannot overflow an int before it is capped: 99,999,990
    // plus 50 becomes 99,999,999.
    balance = static_cast<int>(std::min<std::int64_t>(balance + amount, largestBalance));
}

} // namespace server
