// The whole game on a desktop machine: the pack, the store, the fonts, the network and, unless a server is
// named, the stand-in. What the window and the driver do differently, they bring along as devices.
#pragma once

#include "core/GameApp.h"
#include "desktop/Options.h"
#include "desktop/PackAudio.h"
#include "desktop/Painter.h"
#include "desktop/Shell.h"

namespace server {
class Server;
}

namespace desktop {

struct Devices {
    Speaker& speaker;
    engine::Clock& clock; ///< the stand-in reads it too, on its own threads
    engine::HttpTransport& transport;
    Outlets outlets;
};

class Game {
public:
    /// Throws, with one line that names it, if the pack or the home folder cannot be used. A game that
    /// only looks at its home folder starts no stand-in, whose database belongs to the folder's owner.
    Game(const Options& options, Devices devices, Store::Access access = Store::Access::own);
    ~Game();

    /// Launches on a screen of so many pixels: into the start scene, unless another is given.
    void launch(engine::Size screen, GameApp::SceneMaker firstScene = {});

    engine::Director& director() { return *m_director; }
    Painter& painter() { return m_painter; }
    Store& store() { return m_shell.store(); }

private:
    LaunchOptions m_launchOptions;
    PackFiles m_files;
    Shell m_shell;
    PackFonts m_fonts{m_files};
    Painter m_painter{m_fonts};
    PackAudio m_audio;
    engine::Platform m_platform;
    std::unique_ptr<server::Server> m_standIn;
    std::optional<engine::Director> m_director;
};

} // namespace desktop
