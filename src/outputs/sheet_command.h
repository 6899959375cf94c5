#pragma once

// The calculation sheet written by a program without a window (zelmora-calc-sheet).

#include "design/column_check_entry.h"
#include "report/section_report.h"

#include <string>

// Writes the sheet of report as PDF to path. Starts Qt's offscreen platform, which the
// sheet's fonts need, under the given program name and version, and keeps Qt's own
// messages off the terminal: a failure comes back as the error text, empty on success.
// With a column check, the sheet has its second page.
[[nodiscard]] std::string WriteSheetWithoutWindow(const SectionReport& report,
    const std::string& path, const char* programName, const char* version,
    const ColumnCheckRun* check = nullptr);
