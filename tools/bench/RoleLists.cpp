// Opening each list of roles over the home and filling all its cards, which for two of them takes in the
// frames of the unfolding and the answer of the stand-in server. From its second opening on, each must take
// under 50 ms.
#include "Opening.h"
#include "engine/Random.h"
#include "server/Roles.h"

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
    timeHomePanel(state, captain, open);
}

BENCHMARK_CAPTURE(openRoleList, team, &ZvMyHome::showRoleList)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(openRoleList, reserve, &ZvMyHome::showYobiRoleList)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(openRoleList, defence, &ZvMyHome::showDeRoleList)->Apply(inRealMilliseconds);

} // namespace
