// Opening each of the army's screens and filling all its cards. From its second opening on, each must take
// under 50 ms.
#include "Opening.h"
#include "army/EquipmentTab.h"
#include "army/RoleList.h"
#include "engine/Random.h"
#include "server/Roles.h"

namespace {

using journey::Captain;

// Fills the places from 2 up in both teams, leaving place 1 as it is, then adds thirty reserves
// from rows 3 to 32 and one piece of every gear in the world.
void fillArmy(server::Database& db, const server::World& world, server::Army& army) {
    constexpr int reserveSize = 30;
    const auto enlist = [&](server::Team team, int place, int row) {
        server::enlist(db, world, army, {.row = row, .level = 99}, team, place, "2026-01-01",
                       engine::nextRandom);
    };
    for (int place = 2; place <= server::teamSize; ++place) {
        enlist(server::Team::campaign, place, 3 + place);
        enlist(server::Team::defence, place, 3 + place);
    }
    for (int i = 0; i < reserveSize; ++i)
        enlist(server::Team::reserve, 0, 3 + i);
    for (const auto& [id, gear] : world.gear)
        db.run("INSERT INTO equipment (army, gear) VALUES (?, ?)", army.id, id);
}

const Step openTeam = homePanel(&ZvMyHome::showRoleList);

void openFighter(Captain& captain) {
    captain.press(RoleList::firstCardTag);
}

// Card and tab form one step, because timeOpenings() undoes its last step with a single back. It
// settles only after a whole step, so the panel must be awaited here before its tab can be
// pressed.
void openGear(Captain& captain) {
    openFighter(captain);
    captain.settle();
    captain.press(ZvPropertyV2::tagOf(ZvPropertyV2::Tab::equipment), "ZvPropertyV2");
}

void openChooser(Captain& captain) {
    captain.press(EquipmentTab::tagOf(EquipmentTab::Place::weapon), "EquipmentTab");
}

// fillArmy() writes to the server's database and not to the running game, so comeBack() must
// follow it before anything is timed.
void openScreen(benchmark::State& state, const std::vector<Step>& way) {
    Captain captain;
    captain.arrive();
    captain.changeArmy(fillArmy);
    captain.comeBack();
    timeOpenings(state, captain, way);
}

BENCHMARK_CAPTURE(openScreen, team, {openTeam})->Apply(asOpenings);
BENCHMARK_CAPTURE(openScreen, reserve, {homePanel(&ZvMyHome::showYobiRoleList)})->Apply(asOpenings);
BENCHMARK_CAPTURE(openScreen, defence, {homePanel(&ZvMyHome::showDeRoleList)})->Apply(asOpenings);
// Only the last step of a way is timed again and again; the earlier ones stay open beneath it.
BENCHMARK_CAPTURE(openScreen, property, {openTeam, openFighter})->Apply(asOpenings);
BENCHMARK_CAPTURE(openScreen, propertyAtGear, {openTeam, openGear})->Apply(asOpenings);
BENCHMARK_CAPTURE(openScreen, chooser, {openTeam, openGear, openChooser})->Apply(asOpenings);

} // namespace
