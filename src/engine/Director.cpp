/*
 * Runs the scene and decides when changes to it take effect. Handlers go through handle(); the
 * nodes they remove and the scene they ask for wait in m_retired and m_nextScene until the
 * outermost one returns, and settle() then destroys the nodes and swaps the scene. One director
 * exists at a time, and director() finds it.
 */
#include "engine/Director.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Director* current = nullptr;

} // namespace

Director& director() {
    if (!current)
        throw std::logic_error("there is no director");
    return *current;
}

Director::Director(Platform platform, Size screenSize)
    : m_platform(platform), m_screenSize(screenSize), m_http(platform.transport) {
    if (current)
        throw std::logic_error("there is a director already");
    current = this;
    Node::restartIds();
    setDesignResolution(screenSize);
}

Director::~Director() {
    m_ended = true;
    handle([this] {
        if (m_scene)
            m_scene->exit();
        // Dropped after exit(), which may have asked for another scene, so that settle() does not
        // enter it.
        m_nextScene.reset();
        m_scene.reset();
        m_http.abandon();
    });
    m_application.reset();
    // Cleared last, since destructors of nodes and of the application may still call director().
    current = nullptr;
}

void Director::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    handle([this] { m_application->onLaunch(); });
}

void Director::enterBackground() {
    m_input.touchCancelled();
    if (m_application && !m_ended)
        handle([this] { m_application->onEnterBackground(); });
}

void Director::enterForeground() {
    if (m_application && !m_ended)
        handle([this] { m_application->onEnterForeground(); });
}

void Director::step() {
    if (m_paused || m_ended)
        return;
    m_http.completeOne();
    // end() called midway skips the rest of the frame, but stopFrames() takes hold only at the
    // next step.
    m_acting.forEach([this](Node& node) {
        if (!m_ended)
            node.advanceActions();
    });
    m_updating.forEach([this](Node& node) {
        if (!m_ended)
            handle([&node] { node.update(); });
    });
}

DrawList Director::draw() const {
    DrawList list;
    if (m_scene)
        m_scene->visit({list});
    return list;
}

void Director::handle(const std::function<void()>& handler) {
    if (m_handling) {
        handler();
        return;
    }
    // The flag falls even if the handler throws. It stays up during settle(), so handlers run from
    // there nest and leave the settling to its loop.
    struct Handling {
        bool& flag;
        ~Handling() { flag = false; }
    } const handling{m_handling = true};
    handler();
    settle();
}

void Director::retire(std::shared_ptr<Node> node) {
    m_retired.push_back(std::move(node));
}

/// Destructors and a new scene's entry are game code too, and may remove more nodes or ask for another scene.
void Director::settle() {
    while (!m_retired.empty() || m_nextScene) {
        if (!m_retired.empty()) {
            // Held until the end of this block, so that a destructor runs after the queue has been
            // popped and may add to it.
            const auto dying = std::move(m_retired.front());
            m_retired.pop_front();
            continue;
        }
        // Emptied before enter() runs, so a scene asked for there is kept for the next round.
        auto next = std::exchange(m_nextScene, nullptr);
        if (m_scene)
            m_scene->exit();
        m_scene = std::move(next);
        m_scene->enter();
    }
}

void Director::runScene(std::shared_ptr<Scene> scene) {
    handle([&] { m_nextScene = std::move(scene); });
}

void Director::setDesignResolution(Size size) {
    // The larger scale wins: a 960 by 640 design on 1920 by 1080 is scaled by 2, which shows 960
    // by 540 of it, from y 50.
    const float scale = std::max(m_screenSize.width / size.width, m_screenSize.height / size.height);
    const Size visible{m_screenSize.width / scale, m_screenSize.height / scale};
    m_windowSize = size;
    m_visibleRect = {{(size.width - visible.width) / 2, (size.height - visible.height) / 2}, visible};
}

} // namespace engine
