// The whole game without a display or a sound device, on a clock that moves a sixtieth of a second a frame
// and only when told to. `fivebanners-drive` and the journeys both play through it. There is one at a time.
//
// A reply arrives on the first frame that follows the one which ended with its request out, however long the
// server takes. So a tap leaves the wait notice on show, and a seeded run is the same every time.
#pragma once

#include "core/GameApp.h"
#include "desktop/Image.h"
#include "desktop/Options.h"
#include "drive/NodeInfo.h"

namespace drive {

using TimePoint = std::chrono::system_clock::time_point;

/// Where the clock of a seeded run starts.
inline constexpr TimePoint seededStart =
    std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);

/// Stands between the game and the network, to watch or to meddle.
class Interceptor {
public:
    virtual ~Interceptor() = default;
    /// Called on the HTTP client's worker thread.
    virtual engine::HttpResponse post(const engine::HttpRequest& request, std::stop_token stop,
                                      engine::HttpTransport& network) = 0;
    /// True while it keeps a reply back on purpose. Frames then run on without it.
    virtual bool isHolding() const = 0;
};

struct DriverSetup {
    GameApp::SceneMaker firstScene; ///< in place of the start scene
    Interceptor* interceptor = nullptr;
    /// The clock at launch. Without one it is seededStart if there is a seed, and else the present.
    std::optional<TimePoint> start;
    /// How long tick() gives a reply before it runs on without it. wait() never gives up.
    std::chrono::milliseconds patience = engine::HttpTransport::totalTimeout;
};

class Driver {
public:
    /// Launches the game. Throws if the pack or the home folder cannot be used.
    explicit Driver(const desktop::Options& options, DriverSetup setup = {});
    ~Driver();

    void tick(int frames = 1);
    /// One frame, and then more until no request is out, other than one that is being held.
    void wait();
    /// True while wait() would go on.
    bool expectsReply();

    // Each of these is followed by one frame.
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    void back();
    void background();
    void foreground();

    /// Replaces the text of the input box that was last tapped, within that box's limits.
    void type(std::string_view text);

    std::vector<NodeInfo> nodes();
    /// The scene as the window would draw it.
    desktop::Image picture();
    void shot(const std::string& file) { picture().savePng(file); }

    bool hasEnded() { return director().hasEnded(); }
    /// "music FILE", "music off", "effect FILE", "open URL" and "share TEXT", since the last call.
    std::vector<std::string> takeEvents();
    TimePoint now() const;
    engine::Director& director();

private:
    struct Parts;

    void frame(std::chrono::milliseconds patience);
    bool awaitReply(std::chrono::milliseconds patience);

    std::unique_ptr<Parts> m_parts;
    std::chrono::milliseconds m_patience;
    bool m_replyDue = false;
    bool m_replyLate = false;
};

} // namespace drive
