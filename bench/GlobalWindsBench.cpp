// The "Global Winds" diagram drawn into the 800 x 700 picture that Save
// Diagram saves, for a few seasons and rotation periods, and the 18 winds by
// latitude alone (the wind model runs without the drawing).
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"
#include "sections/globalwinds/PressureBelts.h"
#include "wind/WindModel.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// args: season row (0 to 4), rotation bar value (32 to 288, 96 = one day)
void BM_GlobalWindDiagram800x700(benchmark::State& state) {
    class VentarisWindow* w = ::VentarisWindow();
    w->SeasonPopupMenuf()->ListIndex(state.range(0));
    w->RotationScrollBarF()->Value(state.range(1));

    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    for (auto _ : state) {
        w->DrawGlobalWindDiagram(g, 800, 700);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_GlobalWindDiagram800x700)
    ->ArgNames({"season", "rotation"})
    ->Args({0, 96})
    ->Args({0, 32})
    ->Args({1, 288})
    ->Args({3, 96})
    ->Unit(benchmark::kMicrosecond);

// The same winds without any drawing: the belts, the gradient profile and the
// 18 runs of the wind model.
void BM_GlobalWindsByLatitude(benchmark::State& state) {
    constexpr double kPi = 3.141592654;
    constexpr double kDtR = kPi / 180;
    const globalwinds::PressureBelts belts = globalwinds::SeasonBelts(state.range(0));
    const double period = state.range(1) / globalwinds::kRotationUnitsPerDay;
    const globalwinds::StraightIsobarModel model = [](double lat, double p, double depth, double gradient) {
        WindState s;
        s.Cd = globalwinds::kDragCoefficient;
        CalculateWind(s, lat, p, depth, gradient, 0, 0, kPi, kDtR);
        return globalwinds::WindComponents{s.Ufinal, s.Vfinal};
    };
    const globalwinds::BearingOf bearing = [](double x, double y) {
        const double b = std::atan2(x, y) / kDtR;
        return b < 0 ? b + 360 : b;
    };
    for (auto _ : state) {
        auto winds = globalwinds::WindsByLatitude(belts, period, kDtR, model, bearing);
        benchmark::DoNotOptimize(winds);
    }
}

BENCHMARK(BM_GlobalWindsByLatitude)
    ->ArgNames({"season", "rotation"})
    ->Args({0, 96})
    ->Args({0, 32})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
