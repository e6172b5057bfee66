/*
 * Stores each scene class's `scene` in the shared switch, so scenes need not include each other.
 */
#include "desktop/Scenes.h"

#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "home/ZvMyHome.h"
#include "ui/Scenes.h"

namespace desktop {

void connectScenes() {
    Scenes::start = StartScene::scene;
    Scenes::createArmy = ZvCreateArmy::scene;
    Scenes::home = ZvMyHome::scene;
}

} // namespace desktop
