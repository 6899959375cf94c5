#pragma once

// The column check's values for the clipboard, one quantity a row as the report's are.

#include "design/column_check_entry.h"
#include "outputs/report_quantities.h"

#include <vector>

// The inputs, the slenderness chain, Fcr, Ae and the strengths in kN and tf; the inputs
// alone for a refusal, nothing for a refused input.
[[nodiscard]] std::vector<Quantity> ColumnCheckQuantities(const ColumnCheckRun& run);

// What a copy gives: the report's values, then the check's when there is one; nothing for a
// report without numbers.
[[nodiscard]] std::vector<Quantity> CopiedQuantities(
    const SectionReport& report, const ColumnCheckRun* check);
