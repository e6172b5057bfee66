// Books what a battle did to the fighters, so that the server's roles end up as the client's did. The client
// fights the battle and reports each role's gains, which are checked against what that battle could give. It
// then shares out the spoils in the reply, and the same is done here.
#pragma once

#include "server/Call.h"
#include "server/Economy.h"

namespace server {

struct BattleOutcome {
    Team team{};
    bool won = false;
    std::string gains;              ///< the fighters' records of gains, joined by "#"
    std::vector<int> survivors;     ///< the roles that share the spoils
    std::span<const Fighter> duels; ///< the enemies that were met one against one
    Economy::Spoils spoils;
};

/// Refuses gains that no such battle could have given.
void bookGains(const Call& call, const BattleOutcome& outcome);

} // namespace server
