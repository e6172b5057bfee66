// What the benchmarks of the screens share. An opening takes in the frames of the unfolding, any answer of
// the stand-in server, and the painting of the first frame that shows the screen whole, for that is when its
// pictures are decoded.
#pragma once

#include "journeys/fixture/Captain.h"

#include <benchmark/benchmark.h>

using Step = std::function<void(journey::Captain&)>;

/// The step that has the home open one of its panels.
Step homePanel(void (ZvMyHome::*open)());

/// Takes the steps, and times the last one from its second time on; the back key must undo it. The first time
/// is the counter "firstMs".
void timeOpenings(benchmark::State& state, journey::Captain& captain, const std::vector<Step>& way);

/// For the benchmarks that call timeOpenings().
void asOpenings(benchmark::internal::Benchmark* benchmark);
