// The role table: one row for each type of role, with its starting values and what it gains at a level-up.
#pragma once

#include "model/RoleValues.h"

struct RoleRow {
    RoleValues values; ///< those that the table has a column for; the rest are 0
    std::string name;
    std::string openingLine; ///< said at the start of a duel; "^" stands for a line break
    AbilityPoints gainsPerLevel;

    /// From the fields of one line of the table. Missing fields read as 0 or empty. No global state.
    static RoleRow fromFields(std::span<const std::string> fields);
};

namespace ZvFunc {

/// A row that the table lacks is all 0 and empty.
RoleRow getRoleRow(int row);
/// `row`, unless it lies beyond the end of the table.
int getCanUseOldID(int row, int fallback);
/// Returns the name.
std::string getRoleNameFormCSV(int row, int& picture, int& skillKind, int& kind);

} // namespace ZvFunc
