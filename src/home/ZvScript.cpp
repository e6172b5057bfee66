#include "home/ZvScript.h"

#include "core/CsvUtil.h"

namespace {

namespace Column {
enum : int { stage, slot, role, step, x, y, facing, text };
} // namespace Column

} // namespace

std::vector<ZvScript> ZvScript::readStage(const CsvTable& table, int stage) {
    std::vector<ZvScript> steps;
    for (int row = 1; row < table.rows(); ++row) {
        const auto number = [&](int column) { return table.getInt(row, column); };
        if (number(Column::stage) == stage)
            steps.push_back({stage, number(Column::slot), number(Column::role),
                             static_cast<Step>(number(Column::step)), number(Column::x), number(Column::y),
                             number(Column::facing), table.get(row, Column::text)});
    }
    return steps;
}
