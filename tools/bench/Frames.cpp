// How long a frame takes in a large window without a GPU, from its step until the X server has its pixels.
// Only frames that change the picture count. To look smooth, nearly all must fit into a sixtieth of a second.
#include "Target.h"
#include "Veteran.h"
#include "battle/BattleLayer.h"
#include "desktop/Display.h"
#include "desktop/fixture/VirtualDisplay.h"

namespace bench {
namespace {

// Takes a copy, since it sorts. The index is rounded down: of 41 times, 95 % gives 40 x 95 / 100 =
// 38, the 39th in order, and 100 % gives the slowest.
std::string spreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    const auto within = [&](int percent) { return times[(times.size() - 1) * percent / 100]; };
    return ZvFunc::format("median %.1f, slowest %.1f, 95 %% within %s", within(50), within(100),
                          againstLimit(within(95), 1000.0 / engine::framesPerSecond));
}

// Collects times over all rounds of a benchmark. The server is declared before the window, so it
// runs before the window opens and outlives it.
class Watcher : public Veteran {
public:
    explicit Watcher(engine::Size size)
        : Veteran(size), m_server(static_cast<int>(size.width), static_cast<int>(size.height)),
          m_window(size) {}

    /// Shows the present frame, which is not timed.
    void show() {
        engine::Director& director = driver().director();
        m_window.show(director.draw(), director.visibleRect(),
                      static_cast<desktop::Painter&>(director.platform().graphics));
    }

    void timeFrame(const std::function<void()>& step) {
        // The picture before the step is kept for the comparison below, and is drawn before the
        // clocks start so that it costs the frame nothing.
        const engine::DrawList before = driver().director().draw();
        const auto start = std::chrono::steady_clock::now();
        // std::clock() adds up the whole process, so four threads busy for 5 ms each count as 20
        // ms and the CPU time can exceed that of the wall clock.
        const std::clock_t cpuAtStart = std::clock();
        step();
        show();
        const double cpu = 1000.0 * (std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        // A frame that leaves the draw list as it was is dropped, or idle frames would pull the
        // median down.
        if (driver().director().draw() != before) {
            m_wallTimes.push_back(taken.count());
            m_cpuTimes.push_back(cpu);
        }
    }

    void report(benchmark::State& state) {
        state.counters["frames"] = std::ssize(m_wallTimes);
        state.SetLabel("\n    ms by the clock: " + spreadOf(m_wallTimes) +
                       "\n    ms of CPU, all threads: " + spreadOf(m_cpuTimes));
    }

private:
    test::VirtualDisplay m_server;
    desktop::Display m_window;
    std::vector<double> m_wallTimes;
    std::vector<double> m_cpuTimes; ///< which a busy machine disturbs less
};

// Width and height come in the order in which inLargeWindows() passes them.
engine::Size windowOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void framesOfUnfolding(benchmark::State& state) {
    Watcher watcher(windowOf(state));
    for ([[maybe_unused]] auto round : state) {
        for (const auto open : {&ZvMyHome::showRoleList, &ZvMyHome::showYobiRoleList}) {
            // Shows the home untimed, so that the first timed frame bears only the cost of its own
            // change.
            watcher.show();
            watcher.timeFrame([&] { watcher.inGame([&] { (watcher.home().*open)(); }); });
            // Ticks for a full second of game time. Frames after the panel has come to rest change
            // nothing and are dropped by timeFrame().
            for (int frame = 0; frame < engine::framesPerSecond; ++frame)
                watcher.timeFrame([&] { watcher.tick(); });
            // Closes the panel, so that the next one opens over the home again.
            watcher.back();
        }
    }
    watcher.report(state);
}

/// Each round is a turn.
void framesOfTeamBattle(benchmark::State& state) {
    Watcher watcher(windowOf(state));
    watcher.jumpTo(Place::pass);
    watcher.challenge(Veteran::teamBoss);
    for ([[maybe_unused]] auto round : state) {
        watcher.watchUntilChoice();
        watcher.giveOrders();
        watcher.show();
        // The battle is looked up anew for each frame, since it may end during the turn and is
        // then null. Otherwise the turn is over once the state waits for a pop-up.
        while (watcher.battle() && !waitsForPopUp(watcher.battle()->state()))
            watcher.timeFrame([&] { watcher.tick(); });
    }
    watcher.report(state);
}

void inLargeWindows(benchmark::internal::Benchmark* benchmark) {
    // The library's own time per round includes the untimed frames too; the figures to read are
    // those in the label from report().
    benchmark->Args({1440, 960})->Args({1920, 1080})->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(framesOfUnfolding)->Apply(inLargeWindows);
BENCHMARK(framesOfTeamBattle)->Apply(inLargeWindows);

} // namespace
} // namespace bench
