// Opening each shop over the home and filling its first page. From its second opening on, each must take
// under 50 ms.
#include "Opening.h"

namespace {

void openShop(benchmark::State& state, void (ZvMyHome::*open)()) {
    journey::Captain captain;
    captain.arrive();
    timeOpenings(state, captain, {homePanel(open)});
}

BENCHMARK_CAPTURE(openShop, shrine, &ZvMyHome::showKamiShop)->Apply(asOpenings);
BENCHMARK_CAPTURE(openShop, tools, &ZvMyHome::showToolShop)->Apply(asOpenings);
BENCHMARK_CAPTURE(openShop, forge, &ZvMyHome::showEquShop)->Apply(asOpenings);
BENCHMARK_CAPTURE(openShop, ores, &ZvMyHome::showOreShop)->Apply(asOpenings);

} // namespace
