// The adding-vectors plot drawn into the 800 x 700 picture that Save Diagram
// saves, in each view: the polar grid with its corner arcs, the dotted
// rectangular grid (some 7,000 one-pixel dashes), the chains and the tables.
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

// args: view (0 from origin, 1 graphically, 2 mathematically, 3 practice),
// three vectors (0/1), polar grid (0/1), rectangular grid (0/1),
// resultant and the other option boxes ticked (0/1)
void BM_AddingVectorsPlot800x700(benchmark::State& state) {
    class VentarisWindow* w = ::VentarisWindow();
    w->MagDirComponentsPopupMenuC()->ListIndex(0);
    w->HowAddPopupMenuC()->ListIndex(state.range(0));
    w->NumberVectorsPopupMenuC()->ListIndex(state.range(1));
    w->ShowPolarCheckBoxC()->Value(state.range(2) != 0);
    w->ShowRectangularCheckBoxC()->Value(state.range(3) != 0);
    const bool ticked = state.range(4) != 0;
    w->ShowResultantCheckBoxC()->Value(ticked);
    w->VectorsFromOriginCheckBoxC()->Value(ticked);
    w->ReverseOrderCheckBoxC()->Value(ticked);
    // Three vectors whose chain reaches about 12 units: a grid of 15.
    w->Vec1MagYScrollBarC()->Value(73);
    w->Vec1DirXScrollBarC()->Value(40);
    w->Vec2MagYScrollBarC()->Value(58);
    w->Vec2DirXScrollBarC()->Value(110);
    w->Vec3MagYScrollBarC()->Value(91);
    w->Vec3DirXScrollBarC()->Value(215);

    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    for (auto _ : state) {
        w->DrawAddingVectorsPlot(g, 800, 700);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_AddingVectorsPlot800x700)
    ->ArgNames({"view", "three", "polar", "rect", "ticked"})
    ->Args({0, 0, 1, 0, 0})
    ->Args({0, 1, 1, 1, 1})
    ->Args({1, 1, 0, 0, 1})
    ->Args({2, 1, 0, 0, 1})
    ->Args({3, 1, 1, 0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
