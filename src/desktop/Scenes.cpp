#include "desktop/Scenes.h"

#include "ui/Scenes.h"

namespace desktop {

void connectScenes() {
    Scenes::start = engine::make<engine::Scene>;
    Scenes::createArmy = engine::make<engine::Scene>;
    Scenes::home = engine::make<engine::Scene>;
}

} // namespace desktop
