// Opening each list of roles over the home and filling all its cards, which for two of them takes in the
// frames of the unfolding and the answer of the stand-in server. From its second opening on, each must take
// under 50 ms.
#include "engine/Random.h"
#include "journeys/fixture/Captain.h"
#include "server/Roles.h"

#include <benchmark/benchmark.h>

namespace {

void enlistMany(server::Database& db, const server::World& world, server::Army& army) {
    constexpr int reserveSize = 30;
    const auto enlist = [&](server::Team team, int place) {
        server::enlist(db, world, army, {.row = 3 + place, .level = 99}, team, place, "2026-01-01",
                       engine::nextRandom);
    };
    for (int place = 2; place <= server::teamSize; ++place) {
        enlist(server::Team::campaign, place);
        enlist(server::Team::defence, place);
    }
    for (int i = 0; i < reserveSize; ++i)
        enlist(server::Team::reserve, 0);
}

void openRoleList(benchmark::State& state, void (ZvMyHome::*open)()) {
    journey::Captain captain;
    captain.arrive();
    captain.changeArmy(enlistMany);
    captain.comeBack();
    ZvMyHome& home = captain.home();
    const auto once = [&] {
        captain.inGame([&] { (home.*open)(); });
        captain.settle();
        captain.back();
    };
    once();
    for ([[maybe_unused]] auto round : state)
        once();
}

BENCHMARK_CAPTURE(openRoleList, team, &ZvMyHome::showRoleList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(openRoleList, reserve, &ZvMyHome::showYobiRoleList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(openRoleList, defence, &ZvMyHome::showDeRoleList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
