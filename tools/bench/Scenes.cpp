// Walking the map. A change of scene must cost little more than decoding its background, at most 1.5 times as
// much, and a long walk must not make the game grow.
#include "Target.h"
#include "core/Pictures.h"
#include "desktop/Painter.h"
#include "journeys/fixture/Captain.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int changes = 1000;
/// Until then the allocator and the server are still filling their caches.
constexpr int changesToWarmUp = 10 * Place::last;

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double kilobytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Neighbours in this order never share a picture, which would spare the decoding.
int sceneOfChange(int change) {
    constexpr int stride = 7;
    return change * stride % Place::last + 1;
}

/// A change is two frames up to their painting: the move, and the arrival of the bosses. Each decodes what
/// has come into view, as the window does. The wait for the server lies between them and does not count.
void changeScene(benchmark::State& state) {
    journey::Captain captain;
    captain.arrive();
    ZvMyHome& home = captain.home();
    engine::Director& director = captain.driver().director();
    auto& painter = static_cast<desktop::Painter&>(director.platform().graphics);

    const auto go = [&](int scene, bool decode) {
        const auto frame = [&] {
            captain.tick();
            if (decode)
                painter.prepare(director.draw());
        };
        captain.wire().clear();
        const double move = secondsOf([&] {
            captain.inGame([&] { home.toSceneZv(scene, false); });
            frame();
        });
        while (captain.driver().expectsReply() && captain.wire().exchanges().empty())
            std::this_thread::yield();
        return std::pair{move, secondsOf(frame)};
    };
    const auto kilobytesInCamp = [&] {
        go(Place::camp, true);
        return kilobytesInUse();
    };
    for (int change = 0; change < changesToWarmUp; ++change)
        go(sceneOfChange(change), change < Place::last);
    const double before = kilobytesInCamp();

    double moving = 0, placing = 0, decoding = 0;
    int change = 0;
    for ([[maybe_unused]] auto round : state) {
        const int scene = sceneOfChange(++change);
        decoding += secondsOf([&] {
            const engine::Texture background = ZvFunc::getImageFromFile(getSceneBgPic(scene));
            static_cast<desktop::Picture&>(*background.bitmap).pixels(background.area.height);
        });
        const auto [move, bosses] = go(scene, true);
        moving += move;
        placing += bosses;
        state.SetIterationTime(move + bosses);
    }
    state.SetLabel(ZvFunc::format(
        "\n    times the decoding of the background (%.1f ms): the move %.2f, with its bosses %s"
        "\n    grown by %.0f KB [target: flat]",
        1000 * decoding / changes, moving / decoding, bench::againstLimit((moving + placing) / decoding, 1.5),
        kilobytesInCamp() - before));
    captain.quit();
}

BENCHMARK(changeScene)->Iterations(changes)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
