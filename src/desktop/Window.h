// The game in a window, and its one frame loop. The mouse is the finger, Escape is the back key, and
// minimising the window is going into the background.
#pragma once

#include "core/GameApp.h"
#include "desktop/Options.h"

namespace desktop {

/// Returns when the game quits or the window is closed.
void playInWindow(const Options& options, GameApp::SceneMaker firstScene = {});

} // namespace desktop
