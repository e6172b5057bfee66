// The game in a window, and its one frame loop. The mouse is the finger, Escape is the back key, and
// minimising the window is going into the background.
#pragma once

#include "core/GameApp.h"
#include "desktop/Options.h"

namespace desktop {

/// Returns when the game quits or the window is closed. If another game is using the home folder, the window
/// says so, and the refusal is thrown once it is closed.
void playInWindow(const Options& options, GameApp::SceneMaker firstScene = {});

/// The first scene of a game whose home folder another game is using.
GameApp::SceneMaker homeInUseScene(const std::string& home);

} // namespace desktop
