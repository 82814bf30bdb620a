// The "Vectors" plot drawn into the 800 x 700 picture that Save Diagram
// saves: with the polar grid, with the dotted rectangular grid (some 4,000
// one-pixel dots), and with both grids and the answer's construction.
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

// args: view (0 magnitude and direction, 1 directional, 2 axial components),
// polar grid (0/1), rectangular grid (0/1), answer shown (0/1)
void BM_VectorPlot800x700(benchmark::State& state) {
    class VentarisWindow* w = ::VentarisWindow();
    w->VectorViewPopupMenuA()->ListIndex(state.range(0));
    w->PolarCheckBoxA()->Value(state.range(1) != 0);
    w->RectangularCheckBoxA()->Value(state.range(2) != 0);
    w->ExploreTestPopupMenuA()->ListIndex(state.range(3) != 0 ? 1 : 0);
    w->ShowAnswerA = state.range(3) != 0;
    w->magnitudeScrollBarA()->Value(73);
    w->directionScrollBarA()->Value(128);
    w->xScrollBarA()->Value(37);
    w->yScrollBarA()->Value(164);

    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    for (auto _ : state) {
        w->DrawVectorPlot(g, 800, 700);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_VectorPlot800x700)
    ->ArgNames({"view", "polar", "rect", "answer"})
    ->Args({0, 1, 0, 0})
    ->Args({1, 0, 1, 0})
    ->Args({2, 1, 1, 1})
    ->Args({0, 1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
