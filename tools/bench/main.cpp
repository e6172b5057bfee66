#include "engine/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The game logs every request, which would bury the figures.
    engine::setLogSink({});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
