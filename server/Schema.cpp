/*
 * Builds the SQL that lays out a new database: one literal holds the tables with fixed columns,
 * and roleTable generates the one whose columns follow the role record's key names. schema joins
 * both into a single string of several statements, so whoever runs it has to execute all of them,
 * not just the first. The other tables refer to armies, directly or through a raid.
 */
#include "server/Schema.h"

#include "model/RoleValues.h"

namespace server {
namespace {

// STRICT makes SQLite refuse a value that does not fit its column's type, and the CHECK clauses
// refuse a write that would take a balance or a count below zero. NOCASE lets "Anna" and "ANNA"
// clash as one name, though it folds only ASCII letters. buyEquipment inserts just army and gear,
// so the defaults make its piece level 1 and worn by nobody. giveTool names no columns, so their
// order in tools must stay.
constexpr const char* tables = R"(
CREATE TABLE armies (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    rival TEXT NOT NULL,          -- the key of a computer army; empty for a player's
    home TEXT NOT NULL,
    password_hash TEXT NOT NULL,  -- empty for a computer army, which nobody can log in to
    session TEXT NOT NULL,
    email TEXT NOT NULL,
    level INTEGER NOT NULL,
    vip INTEGER NOT NULL,
    coins INTEGER NOT NULL CHECK (coins >= 0),
    gems INTEGER NOT NULL CHECK (gems >= 0),
    favour INTEGER NOT NULL,
    trophies INTEGER NOT NULL,
    tactic INTEGER NOT NULL,
    stage INTEGER NOT NULL,
    last_role INTEGER NOT NULL,
    last_event_seen INTEGER NOT NULL,
    sign_ins INTEGER NOT NULL,
    sign_in_date TEXT NOT NULL,
    ore1 INTEGER NOT NULL CHECK (ore1 >= 0),
    ore2 INTEGER NOT NULL CHECK (ore2 >= 0),
    ore3 INTEGER NOT NULL CHECK (ore3 >= 0),
    ore4 INTEGER NOT NULL CHECK (ore4 >= 0),
    ore5 INTEGER NOT NULL CHECK (ore5 >= 0),
    closeness1 INTEGER NOT NULL,
    closeness2 INTEGER NOT NULL,
    closeness3 INTEGER NOT NULL,
    closeness4 INTEGER NOT NULL,
    closeness5 INTEGER NOT NULL,
    closeness6 INTEGER NOT NULL
) STRICT;

CREATE TABLE equipment (
    id INTEGER PRIMARY KEY,
    army INTEGER NOT NULL REFERENCES armies,
    gear INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    exp INTEGER NOT NULL DEFAULT 0,
    role INTEGER NOT NULL DEFAULT 0  -- who wears it
) STRICT;
CREATE INDEX equipment_by_army ON equipment (army, role);

CREATE TABLE tools (
    army INTEGER NOT NULL REFERENCES armies,
    tool INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count >= 0),
    PRIMARY KEY (army, tool)
) STRICT, WITHOUT ROWID;

-- The bosses that an army has ever beaten.
CREATE TABLE victories (
    army INTEGER NOT NULL REFERENCES armies,
    boss TEXT NOT NULL,
    PRIMARY KEY (army, boss)
) STRICT, WITHOUT ROWID;

-- The finds that an army has taken, until they grow back.
CREATE TABLE picks (
    army INTEGER NOT NULL REFERENCES armies,
    scene INTEGER NOT NULL,
    date TEXT NOT NULL,
    PRIMARY KEY (army, scene)
) STRICT, WITHOUT ROWID;

-- Each army's latest battle reports, for answering one that comes again.
CREATE TABLE reports (
    army INTEGER NOT NULL REFERENCES armies,
    number INTEGER NOT NULL,
    digest TEXT NOT NULL,
    reply TEXT NOT NULL,
    PRIMARY KEY (army, number)
) STRICT, WITHOUT ROWID;

-- One for each teleport. An army's latest is the one that it is on.
CREATE TABLE raids (
    id INTEGER PRIMARY KEY,
    raider INTEGER NOT NULL REFERENCES armies,
    target INTEGER NOT NULL REFERENCES armies,
    way INTEGER NOT NULL,
    fights INTEGER NOT NULL DEFAULT 0,
    guard_heads INTEGER NOT NULL DEFAULT 0,  -- of the team that the raider was last given to fight
    guard_exp INTEGER NOT NULL DEFAULT 0,
    won INTEGER NOT NULL DEFAULT 0,
    looted INTEGER NOT NULL DEFAULT 0,
    avenged INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX raids_by_raider ON raids (raider);
CREATE INDEX raids_by_target ON raids (target);

-- What the target of a raid reads in its log.
CREATE TABLE events (
    id INTEGER PRIMARY KEY,
    raid INTEGER NOT NULL REFERENCES raids,
    kind INTEGER NOT NULL,
    time INTEGER NOT NULL,
    trophies INTEGER NOT NULL,
    coins INTEGER NOT NULL,
    ore INTEGER NOT NULL,
    UNIQUE (raid, kind)
) STRICT;

CREATE TABLE messages (
    raid INTEGER PRIMARY KEY REFERENCES raids,
    time INTEGER NOT NULL,
    text TEXT NOT NULL
) STRICT;
)";

/// A column for each of a role's values, named and ordered as in its record. The table keeps its row ids:
/// without them, SQLite 3.40's check takes it for damaged, because its key is not its first columns.
std::string roleTable() {
    std::string sql = "CREATE TABLE roles (";
    // A new key name becomes a new column, so it changes the tables as much as an edit to the
    // literal does and calls for a new schemaVersion.
    for (const std::string_view key : keyNames(RoleKey{}))
        sql += std::string(key) + " INTEGER NOT NULL, ";
    // Role numbers are unique only within an army: two armies can both have a role 1, so the key
    // needs both columns. keyNames has to supply m_nID, m_nFightFlag and m_nLevel, or these
    // statements fail.
    return sql + "joined TEXT NOT NULL, skills TEXT NOT NULL, army INTEGER NOT NULL REFERENCES armies, "
                 "PRIMARY KEY (army, m_nID)) STRICT;"
                 "CREATE INDEX roles_by_team ON roles (army, m_nFightFlag, m_nLevel);";
}

} // namespace

// Meant for an empty database: without IF NOT EXISTS, a second run fails at the first table.
std::string schema() {
    return tables + roleTable();
}

} // namespace server
