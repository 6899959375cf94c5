#pragma once

// The section's true geometry as an SVG picture for the page's calculation sheet: each
// profile and plate its closed outline (arcs where the outline has them), a cross at the
// centroid, and the overall and plate sizes as dimension lines, in cm with y up.

#include "report/section_report.h"

#include <string>

// The picture, or empty for a report without geometry (a fault, no parts).
[[nodiscard]] std::string SectionSvg(const SectionReport& report);
