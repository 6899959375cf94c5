#pragma once

// The report of the state the window leaves after its computation of a setup, as the named
// series' 200 of the named table file: what the tests of a report's outputs start from.

#include "../section/worked_example.h"
#include "report/section_report.h"

#include <string>
#include <string_view>
#include <utility>

inline SectionReport ReportOf(
    const SectionSetup& setup, std::string series = "IPE", std::string_view table = "kalbor.klb") {
    SectionState state;
    ApplySetup(setup, state);
    (void)ComputeSection(state, setup.IsDouble);
    return MakeSectionReport(state, setup.IsDouble, { std::move(series), 200 }, table);
}
