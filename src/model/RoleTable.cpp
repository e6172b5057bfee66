/*
 * Builds a RoleRow from one row of a table of roles. getRoleNameFormCSV() goes through
 * getRoleRow(), and that through RoleRow::read(), so each call reads the row again and nothing is
 * kept here. getCanUseOldID() only compares a row with the table's size.
 */
#include "model/RoleTable.h"

#include "core/Tables.h"

namespace {

namespace Column {
constexpr int picture = 1;
constexpr int name = 2;
constexpr int skillKind = 3;
constexpr int level = 4; ///< from here to the last waza, the columns are in the order of the keys
constexpr int openingLine = 43;
constexpr int firstGain = 45;
} // namespace Column

} // namespace

RoleRow RoleRow::read(const CsvTable& table, int row) {
    RoleRow role{.name = table.get(row, Column::name), .openingLine = table.get(row, Column::openingLine)};
    role.values[RoleKey::picture] = table.getInt(row, Column::picture);
    role.values[RoleKey::skillKind] = table.getInt(row, Column::skillKind);
    // i runs from 0 to 38, so columns 4 to 42 fill the keys from level to the last waza. A key
    // inserted between them would shift every later column.
    for (int i = 0; RoleKey::level + i <= keyOf(Waza::regeneration); ++i)
        role.values[RoleKey::level + i] = table.getInt(row, Column::level + i);
    // Columns 45 to 53 follow Ability, knowledge first, and not the order of the keys.
    for (const Ability ability : allOf<Ability>)
        role.gainsPerLevel[ability] = table.getInt(row, Column::firstGain + static_cast<int>(ability));
    return role;
}

namespace ZvFunc {

RoleRow getRoleRow(int row) {
    return RoleRow::read(getTable(Table::roles), row);
}

int getCanUseOldID(int row, int fallback) {
    return row < getTable(Table::roles).rows() ? row : fallback;
}

std::string getRoleNameFormCSV(int row, int& picture, int& skillKind, int& kind) {
    const RoleRow role = getRoleRow(row);
    picture = role.values.picture();
    skillKind = role.values.skillKind();
    kind = role.values.kind();
    return role.name;
}

} // namespace ZvFunc
