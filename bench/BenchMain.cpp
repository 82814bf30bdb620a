// Entry point of the benchmarks. Benchmarks that need the GUI layer create the
// application object themselves on first use (offscreen unless a display is
// chosen), so that this file stays the one main of the program.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
