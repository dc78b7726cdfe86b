// One full-screen opaque fill alone; bench_town_frame runs the same fill beside the town.
#include "ScreenFill.h"

BENCHMARK(FullScreenFill)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
