// What the benchmarks of the screens share. A screen's first opening loads its pictures and does not count.
#pragma once

#include "journeys/fixture/Captain.h"

#include <benchmark/benchmark.h>

/// Times a round of opening and closing, from the second on.
void timeOpenings(benchmark::State& state, const std::function<void()>& openAndClose);

/// The same for a panel of the home. A round takes in the frames of the unfolding, the answer of the stand-in
/// server, and making the filled panel's pictures and texts ready to be painted.
void timeHomePanel(benchmark::State& state, journey::Captain& captain, void (ZvMyHome::*open)());

/// By the clock on the wall, since some of the time is spent in waiting for the server.
void inRealMilliseconds(benchmark::internal::Benchmark* benchmark);
