#include "drawing/section_outline.h"

#include <benchmark/benchmark.h>

namespace {

// Takes every stroke and keeps nothing, so only the outline geometry is measured.
class DiscardingCanvas final : public Canvas {
public:
    void FillRect(int, int, int, int) override { }
    void MoveTo(int, int) override { }
    void LineTo(int, int) override { }
};

// Two IPB 300 with both cover plates and the side plates.
void FillFullSection(SectionState& state) {
    state.Profil = { .H = 30, .B = 30, .Tf = 1.9, .Tw = 1.1 };
    state.AxisDist = 32;
    state.HorPlateFlags = HorTop | HorBottom | HorReady;
    state.HorPlateB = 64;
    state.HorPlateT = 2;
    state.HorPlateD = 16;
    state.VerPlateOn = 1;
    state.VerPlateH = 26.2;
    state.VerPlateT = 1.5;
    state.VerPlateD = 31.75;
    state.TotalB = 65;
}

void BM_DrawDoubleSectionWithAllPlates(benchmark::State& run) {
    SectionState state;
    FillFullSection(state);
    DiscardingCanvas canvas;
    Canvas& surface = canvas;
    for (auto _ : run) {
        const double scale = SectionFitScale(state).value_or(0);
        benchmark::DoNotOptimize(scale);
        auto fault = DrawSectionOutlines(surface, state, true, scale);
        benchmark::DoNotOptimize(fault);
    }
}
BENCHMARK(BM_DrawDoubleSectionWithAllPlates);

} // namespace
