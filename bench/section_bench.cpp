#include "section/section_properties.h"
#include "worked_example.h"

#include <benchmark/benchmark.h>

namespace {

// One full computation (placement rules, seven values, captions) per iteration. The
// rules rewrite the plates, so every iteration starts again from the case's inputs.
void BM_ComputeSection(benchmark::State& run) {
    const SectionCase& c = WorkedExample[static_cast<std::size_t>(run.range(0))];
    run.SetLabel(c.Name);
    SectionState state;
    for (auto _ : run) {
        ApplySetup(c.Setup, state);
        SectionOutcome outcome = ComputeSection(state, c.Setup.IsDouble);
        benchmark::DoNotOptimize(outcome);
    }
}

BENCHMARK(BM_ComputeSection)->DenseRange(0, static_cast<int>(WorkedExample.size()) - 1);

} // namespace
