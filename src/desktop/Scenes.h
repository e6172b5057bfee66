// The one place that knows all the scenes, which do not know each other.
#pragma once

namespace desktop {

/// Fills in the switch through which one scene reaches the next.
void connectScenes();

} // namespace desktop
