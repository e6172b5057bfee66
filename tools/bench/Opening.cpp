#include "Opening.h"

#include "Target.h"

using journey::Captain;

Step homePanel(void (ZvMyHome::*open)()) {
    return [open](Captain& captain) { captain.inGame([&] { (captain.home().*open)(); }); };
}

void timeOpenings(benchmark::State& state, Captain& captain, const std::vector<Step>& way) {
    bench::showTarget(state, "under 50 ms");
    // By the clock on the wall, since some of the time is spent in waiting for the server.
    const auto take = [&](const Step& step) {
        const auto start = std::chrono::steady_clock::now();
        step(captain);
        captain.settle();
        captain.driver().picture();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    captain.driver().picture();
    for (const Step& step : way)
        state.counters["firstMs"] = 1000 * take(step);
    const std::size_t nodesWhenOpen = captain.findAll().size();
    for ([[maybe_unused]] auto round : state) {
        // Painted too, so that the painter may drop the pictures that have gone out of sight.
        take(&Captain::back);
        if (captain.findAll().size() == nodesWhenOpen) {
            state.SkipWithError("the screen did not close");
            break;
        }
        state.SetIterationTime(take(way.back()));
    }
}

void asOpenings(benchmark::internal::Benchmark* benchmark) {
    constexpr int openings = 30;
    benchmark->Iterations(openings)->UseManualTime()->Unit(benchmark::kMillisecond);
}
