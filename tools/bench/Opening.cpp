#include "Opening.h"

#include "Target.h"

#include "desktop/Painter.h"

void timeOpenings(benchmark::State& state, const std::function<void()>& openAndClose) {
    openAndClose();
    for ([[maybe_unused]] auto round : state)
        openAndClose();
}

void timeHomePanel(benchmark::State& state, journey::Captain& captain, void (ZvMyHome::*open)()) {
    bench::showTarget(state, "under 50 ms");
    ZvMyHome& home = captain.home();
    engine::Director& director = captain.driver().director();
    timeOpenings(state, [&] {
        captain.inGame([&] { (home.*open)(); });
        captain.settle();
        static_cast<desktop::Painter&>(director.platform().graphics).prepare(director.draw());
        captain.back();
    });
    if (!home.isIdle())
        state.SkipWithError("the panel did not close");
}

void inRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}
