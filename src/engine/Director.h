// The engine's centre: it holds the running scene, steps it a frame at a time, and owns the input, the
// caches and the HTTP queue. The host makes one director, launches an application
// on it, and then calls step() sixty times a second and draw() whenever it wants a picture.
#pragma once

#include "engine/Caches.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"

namespace engine {

/// What the engine calls in the game.
class Application {
public:
    virtual ~Application() = default;
    virtual void onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

class Director {
public:
    /// There is one director at a time. `screenSize` is in pixels.
    Director(Platform platform, Size screenSize);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    /// Takes down the scene and the pending requests, and then the application.
    ~Director();

    // For the host.

    void launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();
    /// One sixtieth of a second: a completion if one is ready, then the actions, then the updates.
    void step();
    /// The scene as it stands, in its own points. visibleRect() is the part that the screen shows.
    DrawList draw() const;
    bool hasEnded() const { return m_ended; }
    bool isPaused() const { return m_paused; }
    Input& input() { return m_input; }
    /// Runs game code as the engine runs every handler: when the outermost one returns, the nodes that it
    /// removed are destroyed and the scene that it asked for takes over.
    void handle(const std::function<void()>& handler);

    // For the game.

    /// Takes effect as soon as the running handler returns.
    void runScene(std::shared_ptr<Scene> scene);
    Scene* runningScene() const { return m_scene.get(); }
    /// After this no frame runs and no input is taken.
    void end() { m_ended = true; }
    void stopFrames() { m_paused = true; }
    void startFrames() { m_paused = false; }

    Size screenSize() const { return m_screenSize; }
    /// Scales `size` to fill the screen, keeps its aspect ratio and crops what overflows.
    void setDesignResolution(Size size);
    Size windowSize() const { return m_windowSize; }
    Rect visibleRect() const { return m_visibleRect; }

    const Platform& platform() const { return m_platform; }
    TextureCache& textures() { return m_textures; }
    FrameCache& frames() { return m_frames; }
    HttpClient& http() { return m_http; }

private:
    friend class Node;

    void retire(std::shared_ptr<Node> node);
    void settle();

    Platform m_platform;
    Size m_screenSize;
    Size m_windowSize;
    Rect m_visibleRect;
    TextureCache m_textures;
    FrameCache m_frames;
    HttpClient m_http;
    Input m_input;
    Roster<Node> m_acting;
    Roster<Node> m_updating;
    std::unique_ptr<Application> m_application;
    std::shared_ptr<Scene> m_scene;
    std::shared_ptr<Scene> m_nextScene;
    std::deque<std::shared_ptr<Node>> m_retired;
    bool m_handling = false;
    bool m_paused = false;
    bool m_ended = false;
};

/// The director that exists now.
Director& director();

} // namespace engine
