// An army's own values, which are one row of the database. Its roles are in server/Roles.h.
#pragma once

#include "model/Army.h"
#include "server/Database.h"
#include "server/World.h"

namespace server {

struct Army {
    int id = 0; ///< 0 until it is first saved
    std::string name;
    std::string rival; ///< the key of a computer army; empty for a player's
    std::string home;
    std::string passwordHash;
    std::string session;
    std::string email;
    int level = 1;
    int vip = 0;
    int coins = 0;
    int gems = 0;
    int favour = 0; ///< the second currency: each point adds a coin to every sign-in
    int trophies = 0;
    int tactic = 0;
    int stage = 0;
    int lastRole = 0; ///< identifiers are never given out twice
    int lastEventSeen = 0;
    int signIns = 0;
    std::string signInDate;
    std::array<int, oreKinds> ore{};
    std::array<int, ZvFunc::elementCount> closeness{};

    bool operator==(const Army&) const = default;
    bool isPlayers() const { return rival.empty(); }
};

/// Names match whatever their letter case.
std::optional<Army> findArmy(Database& db, const std::string& name);
/// Of an identifier that the database gave out.
Army loadArmy(Database& db, int id);
/// Gives a new army its identifier.
void saveArmy(Database& db, Army& army);

/// A computer army has its names in both languages.
const std::string& nameOf(const Army& army, const World& world, Tongue tongue);
const std::string& homeOf(const Army& army, const World& world, Tongue tongue);

/// Adds to a balance, which stops at what the client can show.
void credit(int& balance, std::int64_t amount);

} // namespace server
