// The tables of the database.
#pragma once

#include <string>

namespace server {

/// Raise it with every change to the tables: a server refuses a file that is newer than itself.
inline constexpr int schemaVersion = 1;

/// The statements that create the tables.
std::string schema();

} // namespace server
