#pragma once

// The report as text for people and for other programs.

#include "report/section_report.h"

#include <optional>
#include <string>
#include <string_view>

struct ColumnCheck;

// Numbers never depend on the locale: '.' as the decimal separator in every format.

// The readable report: catalogue row, arrangement and plates, parts table, the window's
// values as it shows them, the centroidal and the plastic properties and the notes. Ends with a
// newline. Numbers to six significant digits, each with its unit. A faulted report gives the inputs
// and a line naming the fault (FaultMessage), no values.
// With column, a last section "Column check (AISC 360-16)": its inputs, then its values or
// why it has none.
[[nodiscard]] std::string ReportText(
    const SectionReport& report, const ColumnCheck* column = nullptr);

// One JSON object on one line, no newline. line: the case's line in a batch file, written
// first as "line". Keys in the order of issue 12, with "plastic" after "centroidal"; numbers
// at full precision (they read back as the same double); absent plates, the single
// arrangement's axis_distance and absent plastic values are null.
// A faulted report is an error record: "line" (when given), "table", "profile",
// "arrangement", "axis_distance", "plates" as above, then "error" with FaultMessage; no
// "window", "window_text", "centroidal", "plastic", "parts" or "notes". So a record with
// "error" is a failed case, whether the input or the computation failed.
// With column, a last key "column_check": the check's values, or {"error": "..."} when it
// was refused (the section's values stay).
[[nodiscard]] std::string ReportJson(const SectionReport& report,
    std::optional<int> line = std::nullopt, const ColumnCheck* column = nullptr);
// {"line": N, "error": "..."} on one line, no newline.
[[nodiscard]] std::string ErrorJson(int line, std::string_view message);

// CSV (RFC 4180 quoting) with full precision; each without a newline. The header names 49
// columns: line, table, then the JSON keys joined by '_' without the "plates" level
// (profile_series ... profile_Iy, arrangement, axis_distance, top_width ... sides_distance,
// window_H ... window_Wy, centroidal_A ... centroidal_mass_per_m, plastic_y_pna ...
// plastic_shape_factor_y), then notes (the notes joined by a blank) and error. Absent values are
// empty cells; line is empty outside a batch. A faulted report fills the inputs and error
// (FaultMessage) and leaves the values empty; CsvErrorRow fills line and error only.
// withColumnCheck adds six columns before notes: column_governing_axis, column_KLr,
// column_Fcr, column_Ae, column_phi_Pn, column_slender (yes/no); a row without a check
// leaves them empty, a refused check puts its reason in error.
[[nodiscard]] std::string CsvHeader(bool withColumnCheck = false);
[[nodiscard]] std::string CsvRow(const SectionReport& report,
    std::optional<int> line = std::nullopt, bool withColumnCheck = false,
    const ColumnCheck* column = nullptr);
[[nodiscard]] std::string CsvErrorRow(
    int line, std::string_view message, bool withColumnCheck = false);
