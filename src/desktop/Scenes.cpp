#include "desktop/Scenes.h"

namespace desktop {

void connectScenes() {}

std::shared_ptr<engine::Scene> makeFirstScene() {
    return engine::make<engine::Scene>();
}

} // namespace desktop
