#pragma once

// The report of what the main window shows now: its section state, arrangement, series
// and size, and the table file it opened (kalbor.klb in the working directory).

#include "report/section_report.h"

class TForm1;

[[nodiscard]] SectionReport WindowReport(const TForm1& window);
