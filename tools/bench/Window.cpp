// The program `fivebanners` against a bare SDL2 program, each in the same window on an X server of the
// benchmark's own. The targets are for the renderer that SDL picks when left alone, which there is OpenGL
// emulated on the CPU if Mesa is installed. SDL's software renderer is a much harder yardstick, and is shown
// too.
#include "Target.h"
#include "Veteran.h"
#include "account/StartScene.h"
#include "battle/BattleLayer.h"
#include "core/Cipher.h"
#include "core/ZvEnv.h"
#include "desktop/PackFiles.h"
#include "desktop/fixture/RealGame.h"
#include "model/Lists.h"
#include "server/Passwords.h"
#include "ui/Dialogs.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using journey::Kind;
using journey::Query;
using test::Process;
using ZvFunc::format;
using Command = std::vector<std::string>;
using Do = SceneAction::Kind;
using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr engine::Size window = desktop::usualWindow;
const std::string renderers[] = {"usual", "software"};

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// The share of one core that it takes, in percent.
double cpuOf(const Process& process) {
    constexpr auto watch = 5s;
    clockid_t clock{};
    clock_getcpuclockid(process.id(), &clock);
    const auto used = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto before = used();
    std::this_thread::sleep_for(watch);
    return 100 * Milliseconds(used() - before) / watch;
}

/// The most that it has had resident, libraries included.
double peakMegabytesOf(const Process& process) {
    std::ifstream status(format("/proc/%d/status", process.id()));
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

void forgetPeakOf(const Process& process) {
    constexpr int resetPeak = 5;
    std::ofstream(format("/proc/%d/clear_refs", process.id())) << resetPeak;
}

/// The display, a copy of a veteran's army for the real program, and the veteran as its guide.
class Stage {
public:
    Stage() {
        const std::string stored = desktop::readFile(FIVEBANNERS_PACK_DIR "/sg001.zvk").value();
        std::ofstream(m_folder / "background.png", std::ios::binary)
            << ZvFunc::Decode(stored, CipherKind::picture);
        // The guide's own server saves time on hashes, which the real program must not.
        guide.changeArmy([](server::Army& army) {
            army.passwordHash =
                server::Passwords(server::HashCost::normal).hash(shZvEvn.getStringForKey(EnvKey::password));
        });
        guide.restart();
        guide.settle();
        std::filesystem::copy(guide.homeFolder(), home());
        server::Database(guide.serverDatabase()).run("VACUUM INTO ?", home() + "/server.db");
    }

    std::string home() const { return m_folder / "home"; }

    Command bare(const std::string& renderer) const {
        return {FIVEBANNERS_BIN_DIR "/fivebanners-bare", m_folder / "background.png",
                format("%.0f", window.width), format("%.0f", window.height), renderer};
    }

    /// Until the last row of the window is painted.
    double millisecondsToFirstFrame(const Command& command) const {
        const auto isBlank = [this] {
            return display.pixel(window.width / 2, window.height - 1) == desktop::opaque(engine::black);
        };
        test::eventually(isBlank);
        const auto start = Time::now();
        const Process process(command);
        if (!test::eventually([&] { return !isBlank(); }, 200us))
            throw std::runtime_error(command[0] + " shows nothing: " + process.errors());
        return Milliseconds(Time::now() - start).count();
    }

    /// Sets the game's figure against each bare program's.
    std::string compare(const std::string& what, const std::string& unit, double game, double limit,
                        const std::function<double(const std::string& renderer)>& measureBare) const {
        std::string label = format("\n    %s: %.1f %s", what, game, unit);
        for (const std::string& renderer : renderers) {
            const std::string name = Process(bare(renderer)).readLine();
            const double yardstick = measureBare(renderer);
            label += format("\n        bare SDL2, %s renderer (%s): %.1f %s, ratio %s",
                            std::string(renderer == renderers[0] ? "SDL's choice of" : "forced"), name,
                            yardstick, unit, againstLimit(game / yardstick, limit));
        }
        return label;
    }

    /// The same for what is read from a running program.
    std::string compare(const std::string& what, const std::string& unit, double game, double limit,
                        double (*measure)(const Process&)) const {
        return compare(what, unit, game, limit, [&](const std::string& renderer) {
            Process process(bare(renderer));
            process.readLine();
            std::this_thread::sleep_for(1s); // for its first frames, which compile shaders
            return measure(process);
        });
    }

    const test::VirtualDisplay display{static_cast<int>(window.width), static_cast<int>(window.height)};
    Veteran guide{window};

private:
    test::TempFolder m_folder;
};

/// The real program, led through the game.
class Tour : public test::RealGame {
public:
    explicit Tour(Stage& stage) : RealGame(stage.display, stage.guide, stage.home()), m_guide(stage.guide) {
        m_guide.wire().clear();
        press({.tag = StartScene::quitOrCampaignTag});
        answer(Text::close);
        await(m_guide.driver().director().visibleRect());
    }

    /// All that signposts and the teleport lead to. Returns how many there are.
    int visitEveryScene() {
        for (int place = 1; place <= Place::last; ++place)
            walkTo(place);
        walkTo(Place::portals);
        use(Do::teleport, 3);
        answer(Text::ok);
        for (const int place : {Place::enemyCamp, Place::enemyHill, Place::enemyPortals})
            walkTo(place);
        use(Do::goHome);
        return static_cast<int>(m_visited.size());
    }

    /// Through the orders and all the strikes of its first turn. From there on, chance parts it from the
    /// guide's.
    void fightTeamBattle() {
        walkTo(Place::pass);
        const auto boss = std::ranges::find(G_aBossData, Veteran::teamBoss, &ZvBossData::m_strBossKey);
        const int index = static_cast<int>(boss - G_aBossData.begin());
        const Point figure =
            m_guide.find({.className = "PlayerV2", .tag = ZvMyHome::firstBossTag + index}).box.centre();
        m_guide.challenge(index);
        m_guide.watchUntilChoice();
        m_guide.settle();
        constexpr int firstTargetTag = 6000;
        const engine::Rect flee = m_guide.find({.kind = Kind::button, .caption = Text::flee}).box;
        clickUntil(figure, [&] { return shows(flee); });
        while (m_guide.battle()->isChoosing()) {
            press({.tag = 0, .picture = "btnskill.png"});
            press({.tag = firstTargetTag});
        }
        m_guide.watchUntilChoice();
        clickUntil(figure, [&] { return shows(flee); });
    }

private:
    void answer(Text caption) { press({.caption = caption, .within = "PopMsgLayer"}); }

    void use(Do kind, int value = 0) {
        press(m_guide.entryThat(kind, value));
        // Until its bosses are there, a scene takes no touch.
        await("the scene's bosses",
              [&] { return replies("zv_sh_scenerole") >= m_guide.wire().count("scene"); });
    }

    /// If there is a way.
    void walkTo(int goal) {
        for (const int next : journey::wayBetween(m_guide.scene(), goal)) {
            use(Do::move, next);
            if (m_guide.scene() != next)
                throw std::runtime_error(format("the way to scene %d is barred", next));
        }
        if (m_guide.scene() == goal)
            m_visited.insert(goal);
    }

    Veteran& m_guide;
    std::set<int> m_visited;
};

/// The programs take turns, so that a busy machine slows them alike.
void launchToFirstFrame(benchmark::State& state) {
    const Stage stage;
    std::map<std::string, std::vector<double>> times;
    for ([[maybe_unused]] auto round : state) {
        times["game"].push_back(
            stage.millisecondsToFirstFrame(test::RealGame::command(stage.home(), window)));
        state.SetIterationTime(times["game"].back() / 1000);
        for (const std::string& renderer : renderers)
            times[renderer].push_back(stage.millisecondsToFirstFrame(stage.bare(renderer)));
    }
    state.SetLabel(stage.compare("the game's median", "ms", median(times["game"]), 2,
                                 [&](const std::string& renderer) { return median(times[renderer]); }));
}

/// With the music playing and the leader's figure moving.
void idleInTheHome(benchmark::State& state) {
    Stage stage;
    double percent = 0;
    for ([[maybe_unused]] auto round : state)
        percent = cpuOf(Tour(stage).process());
    state.SetLabel(stage.compare("the game", "% of a core", percent, 0.2, cpuOf));
}

/// It takes in the stand-in server, which runs inside the program. That checks the password once, on the way
/// into the home, with a hash that needs 64 MB for a moment on purpose. So the peak from then on is shown as
/// well.
void peakMemory(benchmark::State& state) {
    constexpr double limit = 2.5;
    Stage stage;
    double entering = 0;
    double playing = 0;
    for ([[maybe_unused]] auto round : state) {
        Tour tour(stage);
        entering = peakMegabytesOf(tour.process());
        forgetPeakOf(tour.process());
        state.counters["scenes"] = tour.visitEveryScene();
        tour.fightTeamBattle();
        playing = peakMegabytesOf(tour.process());
    }
    state.SetLabel(
        stage.compare("the game", "MB", std::max(entering, playing), limit, peakMegabytesOf) +
        stage.compare("the game, after the password check", "MB", playing, limit, peakMegabytesOf));
}

BENCHMARK(launchToFirstFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idleInTheHome)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
