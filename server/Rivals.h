// The computer's armies live in the database like anyone's, so that rankings and raids need not tell them
// apart.
#pragma once

#include "server/Roles.h"

namespace server {

/// Adds those of the world's computer armies that the database does not have yet.
void settleRivals(Database& db, const World& world, const std::string& date, const Growth::Random& random);

/// Whether a computer army goes by this name in either language.
bool isRivalName(const World& world, const std::string& name);

} // namespace server
