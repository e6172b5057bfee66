// Filling the enemy side of the hardest team battle: five units, each raised level by level to 199. It
// happens within one frame when the battle opens, and must stay under 5 ms.
#include "Target.h"
#include "core/Setup.h"
#include "core/Tables.h"
#include "model/PlayerV2.h"
#include "support/FakePlatform.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int topLevel = 199;
constexpr int enemyRows[] = {3, 4, 5, 6, 7};

/// With `readTable`, the role table is read from the pack each time, as it is for a run's very first unit.
void fillFiveTopLevelEnemies(benchmark::State& state, bool readTable) {
    bench::showTarget(state, "under 5 ms");
    test::FakePlatform platform;
    platform.folder = FIVEBANNERS_PACK_DIR;
    if (ZvFunc::getTable(Table::roles).rows() <= std::ranges::max(enemyRows))
        state.SkipWithError("the pack has no role table");

    for ([[maybe_unused]] auto round : state) {
        if (readTable)
            ZvFunc::getCsv()->releaseAllZV();
        for (const int row : enemyRows) {
            const auto enemy = engine::make<PlayerV2>();
            enemy->setDataEnemy(row, topLevel, false);
            benchmark::DoNotOptimize(enemy->getBattlePower(Stat::attack));
        }
    }
    ZvFunc::removeGArray();
}

BENCHMARK_CAPTURE(fillFiveTopLevelEnemies, tableCached, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fillFiveTopLevelEnemies, tableRead, true)->Unit(benchmark::kMillisecond);

} // namespace
