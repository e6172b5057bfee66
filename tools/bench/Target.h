// Shows a benchmark's figure beside what it is meant to be.
#pragma once

#include "core/Format.h"

#include <benchmark/benchmark.h>

namespace bench {

/// For a figure that the benchmark's own line shows.
inline void showTarget(benchmark::State& state, const std::string& target) {
    state.SetLabel("[target: " + target + ']');
}

inline std::string againstLimit(double figure, double limit) {
    return ZvFunc::format("%.2f [target: at most %.2f, %s]", figure, limit,
                          std::string(figure <= limit ? "met" : "MISSED"));
}

} // namespace bench
