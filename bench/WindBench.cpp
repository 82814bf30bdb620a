// The "Wind" tab: one wind-model call as each scenario makes it, and the
// wind-forces diagram of each scenario drawn into the 800 x 700 picture that
// Save Diagram saves, at the tab's initial settings and with every arrow and a
// selected location.
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

// arg: scenario (0 straight isobars, 1 a low, 2 a high). The inputs are those
// of the tab's initial settings; the curved ones at a ring location.
void BM_CalculateWind(benchmark::State& state) {
    class VentarisWindow* w = ::VentarisWindow();
    w->Cd = 0.014;
    const int scenario = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (scenario == 0)
            w->CalculateWind(45, 1.0, 1000.0, 2.5, 0, 0);
        else if (scenario == 1)
            w->CalculateWind(46.8, 1.0, 1000.0, 2.5, 1.0, 200000);
        else
            w->CalculateWind(49.5, 1.0, 1000.0, 1.0, -1.0, 500000);
        benchmark::DoNotOptimize(w->Ufinal);
        benchmark::DoNotOptimize(w->Vfinal);
    }
}

BENCHMARK(BM_CalculateWind)->ArgName("scenario")->Arg(0)->Arg(1)->Arg(2);

// args: scenario, every arrow and a selected location (0 or 1).
void BM_WindForcesDiagram800x700(benchmark::State& state) {
    class VentarisWindow* w = ::VentarisWindow();
    const bool everything = state.range(1) != 0;
    w->WindPopupMenuE()->ListIndex(state.range(0));  // the high lowers the gradient to 1 mb/100 km
    w->LatitudeScrollBarE()->Value(90);
    if (state.range(0) != 2) w->PGFScrollBarE()->Value(25);
    w->FrictionScrollBarE()->Value(7);
    w->ShowWindCheckBoxE()->Value(true);
    for (CheckBox* box : {w->ShowPGFCheckBoxE(), w->ShowCoriolisCheckBoxE(), w->ShowFrictionCheckBoxE(),
                          w->ShowCentrifugalCheckBoxE()})
        box->Value(everything);
    w->OutputDataE = everything;
    w->xDataE = 425;          // the location north of the centre, 500 km out
    w->yDataE = 350 - 208;

    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    for (auto _ : state) {
        w->DrawWindForcesDiagram(g, 800, 700);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_WindForcesDiagram800x700)
    ->ArgNames({"scenario", "everything"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
