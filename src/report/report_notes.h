#pragma once

// The notes of a section report: where a window value and its centroidal counterpart
// differ by more than 0.05 %, one sentence on which, by how much and why.

#include "report/section_report.h"

#include <optional>
#include <string>
#include <vector>

// Relative difference above which a note is written.
inline constexpr double NoteTolerance = 0.0005;

// The notes for a report whose parts, window values and centroidal properties are filled
// and not faulted. shift: the window's centroid shift of a single horizontal plate
// (SectionResults::HorPlateShift).
[[nodiscard]] std::vector<std::string> SectionNotes(
    const SectionReport& report, std::optional<double> shift);
