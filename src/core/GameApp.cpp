#include "core/GameApp.h"

#include "core/Anchors.h"
#include "core/HostBridge.h"
#include "core/Setup.h"
#include "core/Slots.h"
#include "core/Sound.h"
#include "core/Tables.h"
#include "core/Time.h"
#include "engine/Random.h"

#include <algorithm>

using engine::director;

namespace {

/// The box, enlarged until what is left of it after filling the screen still holds the whole box.
engine::Size designResolution(engine::Size screen) {
    const float across = screen.width / designBox.width;
    const float up = screen.height / designBox.height;
    const float enlargement = std::max(across, up) / std::min(across, up);
    return {designBox.width * enlargement, designBox.height * enlargement};
}

} // namespace

GameApp::GameApp(SceneMaker makeFirstScene, LaunchOptions options)
    : m_makeFirstScene(std::move(makeFirstScene)), m_options(std::move(options)) {}

GameApp::~GameApp() {
    ZvFunc::removeGArray();
}

void GameApp::onLaunch() {
    director().setDesignResolution(designResolution(director().screenSize()));
    engine::seedRandom(m_options.seed.value_or(static_cast<std::uint32_t>(ZvFunc::getSecondZV())));
    ZvFunc::setServerAddress(m_options.serverAddress);
    // Now rather than on first use, so that it cannot wipe what the first scene has already stored.
    ZvFunc::initStatic();

    const auto scene = m_makeFirstScene();
    scene->setAnchor({});
    scene->setPosition({});
    director().runScene(scene);
}

void GameApp::onEnterBackground() {
    director().stopFrames();
    ZvFunc::stopMusic();
    ZvFunc::hideAdBanner();
}

void GameApp::onEnterForeground() {
    director().startFrames();
    const int scene = ZvFunc::nSceneNumNow;
    if (scene == SceneNumber::none || scene == SceneNumber::start)
        return;
    ZvFunc::playMusic(Music::home);
    if (scene == SceneNumber::duel || scene == SceneNumber::teamBattle)
        ZvFunc::hideAdBanner();
}
