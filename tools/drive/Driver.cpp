/*
 * Runs the game on a clock that counts frames, and ties the arrival of network replies to those
 * frames. Each frame lets a due reply through the turnstile, moves the clock, steps the director
 * and then waits for the next reply to reach the turnstile. m_replyDue carries over that a request
 * was out when the last frame ended, and m_replyLate that a wait ran out. Sounds and outgoing
 * links collect in the Recorder until they are taken.
 */
#include "drive/Driver.h"

#include "desktop/CurlTransport.h"
#include "desktop/Game.h"
#include "drive/Turnstile.h"

#include <atomic>
#include <utility>

namespace drive {
namespace {

using namespace std::chrono_literals;
using desktop::Sound;
using engine::HttpTransport;

class FrameClock : public engine::Clock {
public:
    explicit FrameClock(TimePoint start) : m_start(start) {}

    void advance() { ++m_frames; }
    TimePoint now() override {
        using Frames = std::chrono::duration<std::int64_t, std::ratio<1, engine::framesPerSecond>>;
        // Counted from the start each time, so rounding never adds up. On a clock of nanoseconds,
        // frame 1 is at 16,666,667 ns and frame 60 at exactly one second.
        return m_start + std::chrono::ceil<TimePoint::duration>(Frames(m_frames.load()));
    }

private:
    TimePoint m_start;
    // Atomic, so that another thread may ask for the time while a frame advances it.
    std::atomic<std::int64_t> m_frames = 0;
};

/// Writes down what the player would have heard, and what would have left the game.
class Recorder : public desktop::Speaker {
public:
    void startMusic(const Sound& music) override { events.push_back("music " + music.name); }
    void stopMusic() override { events.push_back("music off"); }
    // In the events a pause looks like a stop, and a resume like a new start.
    void pauseMusic() override { stopMusic(); }
    void resumeMusic(const Sound& music) override { startMusic(music); }
    void playEffect(const Sound& effect) override { events.push_back("effect " + effect.name); }
    // Both functions keep a pointer to this recorder, so it must stay in place for as long as they
    // can be called.
    desktop::Outlets outlets() {
        return {.open = [this](const std::string& url) { events.push_back("open " + url); },
                .share = [this](const std::string& text) { events.push_back("share " + text); }};
    }

    std::vector<std::string> events;
};

class Network : public HttpTransport {
public:
    explicit Network(Interceptor* interceptor) : m_interceptor(interceptor) {}

    engine::HttpResponse post(const engine::HttpRequest& request, std::stop_token stop) override {
        // An interceptor is handed the real transport and decides itself whether and when to use
        // it.
        return m_interceptor ? m_interceptor->post(request, stop, m_curl) : m_curl.post(request, stop);
    }
    bool isHolding() const { return m_interceptor && m_interceptor->isHolding(); }

private:
    // Not owned, and null if nobody listens in.
    Interceptor* m_interceptor;
    desktop::CurlTransport m_curl;
};

} // namespace

// The order of the members matters. The turnstile is built on the network, and the game on the
// recorder, clock and turnstile. Being last, the game is also destroyed first, while those still
// exist.
struct Driver::Parts {
    Parts(const desktop::Options& options, const DriverSetup& setup)
        : clock(setup.start.value_or(options.seed ? seededStart : std::chrono::system_clock::now())),
          network(setup.interceptor), game(options, {recorder, clock, turnstile, recorder.outlets()}) {}

    Recorder recorder;
    FrameClock clock;
    Network network;
    Turnstile turnstile{network};
    desktop::Game game;
};

Driver::Driver(const desktop::Options& options, DriverSetup setup)
    : m_parts(std::make_unique<Parts>(options, setup)), m_patience(setup.patience) {
    m_parts->game.launch(options.window.value_or(desktop::usualWindow), std::move(setup.firstScene));
}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
Driver::~Driver() = default;

engine::Director& Driver::director() {
    return m_parts->game.director();
}

TimePoint Driver::now() const {
    return m_parts->clock.now();
}

bool Driver::expectsReply() {
    // A reply that is being held, or that a paused or ended game would not take, does not count.
    // Otherwise wait() could go on for as long as that lasts.
    return director().http().isBusy() && !director().isPaused() && !hasEnded() &&
           !m_parts->network.isHolding();
}

bool Driver::awaitReply(std::chrono::milliseconds patience) {
    // In short waits, because the reply may come to be held in the meantime.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The first look takes no time, so a reply that is already there costs no delay.
    for (auto step = 0ms; expectsReply(); step = 1ms) {
        if (m_parts->turnstile.awaitReply(step))
            return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            // Set only when time runs out, not when the reply stops being expected.
            m_replyLate = true;
            break;
        }
    }
    return false;
}

void Driver::frame(std::chrono::milliseconds patience) {
    // A request sent during this frame is not due yet, so its reply comes in on the next frame at
    // the earliest.
    if (m_replyDue && awaitReply(patience)) {
        m_replyLate = false;
        m_parts->turnstile.letThrough();
        // Once let through, the reply must reach the HTTP client before the step below, or thread
        // timing would decide which frame sees it.
        director().http().awaitResponse(HttpTransport::totalTimeout);
    }
    m_parts->clock.advance();
    director().step();
    // The server gets its turn before anyone looks, so what it has seen and booked is never a race.
    m_replyDue = director().http().isBusy();
    // This only waits and lets nothing through. After a late reply it just takes a look.
    awaitReply(m_replyLate ? 0ms : m_patience);
}

void Driver::tick(int frames) {
    // Chosen anew for each frame: against a silent server, tick(60) waits out the patience once
    // and not 60 times.
    for (int i = 0; i < frames && !hasEnded(); ++i)
        frame(m_replyLate ? 0ms : m_patience);
}

void Driver::wait() {
    // The first frame runs even if no request is out, since it may be the one that sends it.
    do
        frame(2 * HttpTransport::totalTimeout);
    while (expectsReply());
}

void Driver::tap(engine::Point point) {
    director().input().touchBegan(point);
    director().input().touchEnded(point);
    tick();
}

void Driver::drag(engine::Point from, engine::Point to) {
    director().input().touchBegan(from);
    director().input().touchMoved(to);
    director().input().touchEnded(to);
    tick();
}

void Driver::back() {
    director().input().backKey();
    tick();
}

void Driver::background() {
    director().enterBackground();
    tick();
}

void Driver::foreground() {
    director().enterForeground();
    tick();
}

void Driver::type(std::string_view text) {
    director().input().replaceText(text);
}

std::vector<NodeInfo> Driver::nodes() {
    engine::Scene* scene = director().runningScene();
    return scene ? listNodes(*scene) : std::vector<NodeInfo>{};
}

desktop::Image Driver::picture() {
    const engine::Size size = director().screenSize();
    const engine::PixelRect screen{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    const engine::DrawList list = director().draw();
    desktop::Painter& painter = m_parts->game.painter();
    // The painter gets the list to prepare before it paints from it.
    painter.prepare(list);
    return painter.paint(list, {director().visibleRect(), screen}, screen);
}

std::vector<std::string> Driver::takeEvents() {
    return std::exchange(m_parts->recorder.events, {});
}

} // namespace drive
