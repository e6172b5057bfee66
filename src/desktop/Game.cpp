/*
 * Joins the devices, the pack files and the shell into one platform, and runs the game's director
 * on it. The constructor settles which server the game will talk to, and launch() passes that on
 * with the seed.
 */
#include "desktop/Game.h"

#include "core/Settings.h"
#include "desktop/Scenes.h"
#include "server/Server.h"
#include "ui/Scenes.h"

#include <stdexcept>

namespace desktop {
namespace {

std::unique_ptr<server::Server> startStandIn(const Options& options, engine::Clock& clock) {
    return std::make_unique<server::Server>(
        server::Options{.database = options.home + "/server.db",
                        .contentDir = options.content,
                        .clock = [&clock] { return std::chrono::system_clock::to_time_t(clock.now()); },
                        .seed = options.seed});
}

} // namespace

Game::Game(const Options& options, Devices devices, Store::Access access)
    : m_launchOptions{options.seed, options.server}, m_files(options.content),
      m_shell(options.home, options.language, std::move(devices.outlets), access, &m_files),
      m_audio(m_files, devices.speaker), m_platform{m_painter,     m_fonts,           m_audio, m_files,
                                                    devices.clock, devices.transport, m_shell} {
    // A settings file that cannot be read is parsed as empty text, so the parser alone decides
    // what counts as a problem.
    if (const auto problem = Settings::parse(m_files.read(Settings::fileName).value_or("")).problem();
        !problem.empty())
        throw std::runtime_error(problem);
    if (options.server.empty() && access == Store::Access::own) {
        m_standIn = startStandIn(options, devices.clock);
        // launch() hands m_launchOptions to the game, so the address must be in place before that.
        m_launchOptions.serverAddress = m_standIn->url();
    }
}

// Defaulted here, where server::Server is a complete type, as deleting m_standIn requires.
Game::~Game() = default;

void Game::launch(engine::Size screen, GameApp::SceneMaker firstScene) {
    connectScenes();
    m_director.emplace(m_platform, screen);
    m_director->launch(
        std::make_unique<GameApp>(firstScene ? std::move(firstScene) : Scenes::start, m_launchOptions));
}

} // namespace desktop
