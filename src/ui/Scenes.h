// The switch between the game's three scenes. They lead to one another, so none of them includes the next:
// the program that starts the game says here how each is made.
#pragma once

#include "engine/Layer.h"

namespace Scenes {

using Maker = std::function<std::shared_ptr<engine::Scene>()>;

inline Maker start;
inline Maker createArmy;
inline Maker home;

/// Replaces the running scene, as soon as the running handler returns: Scenes::show(Scenes::home).
void show(const Maker& scene);

} // namespace Scenes
