// The game in a window, and its one frame loop. The mouse is the finger, Escape is the back key, and
// minimising the window is going into the background.
#pragma once

#include "core/GameApp.h"
#include "desktop/Options.h"
#include "desktop/Store.h"

namespace desktop {

/// Returns when the game quits or the window is closed. If the home folder is refused, the window says why,
/// and the refusal is thrown once it is closed.
void playInWindow(const Options& options, GameApp::SceneMaker firstScene = {});

/// The first scene of a game refused its home folder for this reason: the folder or file at fault, and what
/// to do.
GameApp::SceneMaker refusalScene(Store::Refusal::Reason reason, const std::string& place);

} // namespace desktop
