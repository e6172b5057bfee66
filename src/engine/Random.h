// The game's one source of chance, so that a run can be replayed from its seed. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);
/// The next number, from 0 to 2^31 - 1.
int nextRandom();

} // namespace engine
