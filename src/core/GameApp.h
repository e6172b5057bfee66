// The application object: what the game does at launch, on going into the background and coming back, and
// when the engine takes it down. The host hands one to Director::launch().
#pragma once

#include "engine/Director.h"
#include "engine/Layer.h"

struct LaunchOptions {
    /// For a run that can be replayed. Without one, chance is seeded from the clock.
    std::optional<std::uint32_t> seed;
    /// Ends in "/", and takes the place of the text table's base address unless it is empty.
    std::string serverAddress;
};

class GameApp : public engine::Application {
public:
    /// Core cannot see the screens, so it is told how to make the first.
    using SceneMaker = std::function<std::shared_ptr<engine::Scene>()>;

    explicit GameApp(SceneMaker makeFirstScene, LaunchOptions options = {});
    ~GameApp() override;

    void onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    SceneMaker m_makeFirstScene;
    LaunchOptions m_options;
};
