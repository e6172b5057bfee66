/*
 * Shares one generator among all callers; dropping the lowest bit keeps results non-negative.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

} // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int nextRandom() {
    return static_cast<int>(generator() >> 1);
}

} // namespace engine
