#include "report/report_formats.h"
#include "report/section_report.h"
#include "worked_example.h"

#include <benchmark/benchmark.h>

namespace {

// Sets state to what the window leaves after its computation of a case.
void Place(const SectionCase& c, SectionState& state) {
    ApplySetup(c.Setup, state);
    (void)ComputeSection(state, c.Setup.IsDouble);
}

// The whole report of a placed state: the window's values, parts, centroidal sums, notes.
void BM_MakeSectionReport(benchmark::State& run) {
    const SectionCase& c = WorkedExample[static_cast<std::size_t>(run.range(0))];
    run.SetLabel(c.Name);
    SectionState state;
    Place(c, state);
    for (auto _ : run) {
        SectionReport report
            = MakeSectionReport(state, c.Setup.IsDouble, { "IPE", 200 }, "kalbor.klb");
        benchmark::DoNotOptimize(report);
    }
}

// One JSON line of a made report.
void BM_ReportJson(benchmark::State& run) {
    const SectionCase& c = WorkedExample[static_cast<std::size_t>(run.range(0))];
    run.SetLabel(c.Name);
    SectionState state;
    Place(c, state);
    const SectionReport report
        = MakeSectionReport(state, c.Setup.IsDouble, { "IPE", 200 }, "kalbor.klb");
    for (auto _ : run) {
        std::string json = ReportJson(report, 2);
        benchmark::DoNotOptimize(json);
    }
}

// One CSV row of a made report, for comparison.
void BM_CsvRow(benchmark::State& run) {
    const SectionCase& c = WorkedExample[static_cast<std::size_t>(run.range(0))];
    run.SetLabel(c.Name);
    SectionState state;
    Place(c, state);
    const SectionReport report
        = MakeSectionReport(state, c.Setup.IsDouble, { "IPE", 200 }, "kalbor.klb");
    for (auto _ : run) {
        std::string row = CsvRow(report, 2);
        benchmark::DoNotOptimize(row);
    }
}

// Cases: no plates (0), one cover plate in the double arrangement (5, a note), two plates and
// side plates (11).
BENCHMARK(BM_MakeSectionReport)->Arg(0)->Arg(5)->Arg(11);
BENCHMARK(BM_ReportJson)->Arg(0)->Arg(5)->Arg(11);
BENCHMARK(BM_CsvRow)->Arg(0)->Arg(5)->Arg(11);

} // namespace
