// Opening the property panel and the equipment chooser over the home. From its second opening on, each must
// take under 50 ms.
#include "Opening.h"
#include "Target.h"
#include "army/ZvMyEquList.h"
#include "army/ZvPropertyV2.h"
#include "model/PlayerV2.h"

namespace {

std::shared_ptr<Panel> propertyPanel() {
    auto unit = make<PlayerV2>();
    unit->setDataPlayerFromMem(0, false);
    auto panel = make<ZvPropertyV2>();
    panel->type = ZvPropertyV2::Type::fightingTeam;
    panel->setRole(std::move(unit));
    return panel;
}

std::shared_ptr<Panel> equipmentChooser() {
    return make<ZvMyEquList>(EquipmentSlot{.roleId = leaderRoleId, .type = EquType::weapon});
}

void openAndClose(benchmark::State& state, std::shared_ptr<Panel> (*makePanel)()) {
    bench::showTarget(state, "under 50 ms");
    journey::Captain captain;
    captain.arrive();
    Node& home = captain.home();
    timeOpenings(state, [&] { captain.inGame([&] { home.addChild(makePanel())->closeZv(Tag::closed); }); });
}

BENCHMARK_CAPTURE(openAndClose, propertyPanel, propertyPanel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAndClose, equipmentChooser, equipmentChooser)->Unit(benchmark::kMillisecond);

} // namespace
