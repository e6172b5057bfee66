// The one place that knows all the scenes, which do not know each other.
#pragma once

#include "engine/Layer.h"

namespace desktop {

/// Fills in the switch through which one scene reaches the next.
void connectScenes();
std::shared_ptr<engine::Scene> makeFirstScene();

} // namespace desktop
