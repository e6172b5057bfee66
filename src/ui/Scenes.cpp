/*
 * Calls the maker at each switch; an unset maker throws.
 */
#include "ui/Scenes.h"

#include "engine/Director.h"

void Scenes::show(const Maker& scene) {
    engine::director().runScene(scene());
}
