// The real server program under 32 armies on loopback, each asking again as soon as it is answered. A third
// of the exchanges are writes, which reach the disk before their reply. It must manage 1,000 exchanges a
// second, 99 % of them in under 50 ms.
#include "server/Server.h"
#include "Target.h"
#include "server/client/Client.h"
#include "server/client/ServerProcess.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int armyCount = 32;
constexpr int exchangesEach = 300;

using Clock = std::chrono::steady_clock;

/// One of a round of six, in which a victory pays for a purchase.
test::Answer exchange(test::Client& army, int number) {
    switch (number % 6) {
    case 0: return army.ask("scene", 6);
    case 1: return army.report({.opponent = "rascal", .scene = 6});
    case 2: return army.ask("tool-list", 1);
    case 3: return army.ask("tool-buy", 1, 1);
    case 4: return army.ask("rankings", 10, 1);
    default: return army.ask("sync");
    }
}

void serveThirtyTwoArmies(benchmark::State& state) {
    bench::showTarget(state, "at least 1k exchanges/s, p99 under 50 ms");
    const test::TempFolder folder;
    const test::ServerProcess server(folder / "server.db");
    std::vector<test::Client> armies;
    for (int i = 0; i < armyCount; ++i)
        armies.push_back(test::Client(server.port(), "A" + std::to_string(i)).join());

    std::vector<double> milliseconds(armyCount * exchangesEach);
    std::atomic<int> failures = 0;
    for (auto _ : state) {
        std::vector<std::jthread> players;
        for (int army = 0; army < armyCount; ++army)
            players.emplace_back([&, army] {
                for (int i = 0; i < exchangesEach; ++i) {
                    const Clock::time_point start = Clock::now();
                    failures += !exchange(armies[army], army + i).ok();
                    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
                    milliseconds[army * exchangesEach + i] = taken.count();
                }
            });
    }
    if (failures > 0)
        state.SkipWithError("some exchanges failed");
    std::ranges::sort(milliseconds);
    state.counters["exchanges"] = {static_cast<double>(milliseconds.size()), benchmark::Counter::kIsRate};
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

/// What every launch of the game and every journey pays, here with a new database each time.
void startAndStopServer(benchmark::State& state) {
    for (auto _ : state) {
        const test::TempFolder folder;
        const server::Server server({.database = folder / "server.db", .contentDir = FIVEBANNERS_PACK_DIR});
    }
}

BENCHMARK(serveThirtyTwoArmies)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(startAndStopServer)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
