#pragma once

#include "design/column_check_entry.h"
#include "report/section_report.h"

class QMimeData;

// The report's values as tab-separated text/plain and a text/html table, one quantity a
// row (symbol, value, unit), the column check's values after them when there is one.
[[nodiscard]] QMimeData* ResultsMimeData(
    const SectionReport& report, const ColumnCheckRun* check = nullptr);

// Puts them on the system clipboard.
void PutResultsOnClipboard(const SectionReport& report, const ColumnCheckRun* check = nullptr);
