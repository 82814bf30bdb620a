// The colour-vector diagram drawn into the 800 x 700 picture that Save Diagram
// saves, with the wire cube and with the full colour cube, in light and in
// pigment.
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

// args: colour-space row, full cube (0/1), reverse order (0/1)
void BM_ColorVectorDiagram800x700(benchmark::State& state) {
    class VentarisWindow* w = ::VentarisWindow();
    w->ColorSpacePopupMenuB()->ListIndex(state.range(0));
    w->ShowColorCubeCheckBoxB()->Value(state.range(1) != 0);
    w->ReverseOrderCheckBoxB()->Value(state.range(2) != 0);
    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    for (auto _ : state) {
        w->DrawColorVectorDiagram(g, 800, 700);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_ColorVectorDiagram800x700)
    ->ArgNames({"space", "cube", "reverse"})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
