// The role table: one row for each type of role, with its starting values and what it gains at a level-up.
#pragma once

#include "model/RoleValues.h"

class CsvTable;

struct RoleRow {
    RoleValues values; ///< those that the table has a column for; the rest are 0
    std::string name;
    std::string openingLine; ///< said at the start of a duel; "^" stands for a line break
    AbilityPoints gainsPerLevel;

    /// A row that the table lacks is all 0 and empty. No global state.
    static RoleRow read(const CsvTable& table, int row);
};

namespace ZvFunc {

/// From the running game's table.
RoleRow getRoleRow(int row);
/// `row`, unless it lies beyond the end of the table.
int getCanUseOldID(int row, int fallback);
/// Returns the name.
std::string getRoleNameFormCSV(int row, int& picture, int& skillKind, int& kind);

} // namespace ZvFunc
