#pragma once

// The report as text for people and for other programs.

#include "report/section_report.h"

#include <optional>
#include <string>
#include <string_view>

// The readable report: catalogue row, arrangement and plates, parts table, the window's
// values as it shows them, the centroidal properties and the notes. Ends with a newline.
[[nodiscard]] std::string ReportText(const SectionReport& report);

// One JSON object on one line, no newline. line: the case's line in a batch file.
[[nodiscard]] std::string ReportJson(
    const SectionReport& report, std::optional<int> line = std::nullopt);
// {"line": N, "error": "..."} on one line, no newline.
[[nodiscard]] std::string ErrorJson(int line, std::string_view message);

// CSV with '.' decimals and full precision; each without a newline.
[[nodiscard]] std::string CsvHeader();
[[nodiscard]] std::string CsvRow(
    const SectionReport& report, std::optional<int> line = std::nullopt);
[[nodiscard]] std::string CsvErrorRow(int line, std::string_view message);
