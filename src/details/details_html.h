#pragma once

// The whole report as an HTML page for the details window: the catalogue row, the
// arrangement and plates, the parts table, the window's seven values, the centroidal and
// the plastic properties and the notes; or, for a report with a fault, the fault alone.

#include "report/section_report.h"

#include <string>
#include <string_view>

// appendix, more of the page (the column check's), goes at its end.
[[nodiscard]] std::string ReportDetailsHtml(
    const SectionReport& report, std::string_view appendix = {});
