// The balanced-forces diagram drawn into the 800 x 700 picture that Save
// Diagram saves: the polar grid (up to 50 rings and 25 spokes), the force
// arrows, the magnitude table and, when the answer shows, the component table
// and the resultant.
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"
#include "platform/Rnd.h"

#include <QCheckBox>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// args: mode (0 explore, 1 judge, 2 modify), number of forces (3/4),
// answer shown (0/1: the resultant box ticked, the answer given, or the
// modified force checked; in mode 2 unchecked the scale is fixed at 50)
void BM_BalancedForcesDiagram800x700(benchmark::State& state) {
    auto gen = std::make_shared<std::mt19937_64>(7);
    SetRndSource([gen] { return std::uniform_real_distribution<double>(0.0, 1.0)(*gen); });
    class VentarisWindow* w = ::VentarisWindow();
    w->NumberForcesPopupMenuD()->ListIndex(state.range(1) - 3);
    w->BalancedForcesPopupMenuD()->ListIndex(state.range(0));
    w->CreateRandomForces();
    const bool answer = state.range(2) != 0;
    w->ShowResultantCheckBoxD()->Value(answer);
    if (state.range(0) > 0) {
        w->ShowAnswerD = answer;
        w->CheckAnswerD = answer;
    }

    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w->DrawBalancedForcesDiagram(g, 800, 700));
        benchmark::ClobberMemory();
    }
    SetRndSource({});
}

BENCHMARK(BM_BalancedForcesDiagram800x700)
    ->ArgNames({"mode", "forces", "answer"})
    ->Args({0, 3, 0})
    ->Args({0, 4, 1})
    ->Args({1, 3, 1})
    ->Args({2, 3, 0})
    ->Args({2, 4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
