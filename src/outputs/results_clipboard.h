#pragma once

#include "report/section_report.h"

class QMimeData;

// The report's values as tab-separated text/plain and a text/html table, one quantity a
// row (symbol, value, unit).
[[nodiscard]] QMimeData* ResultsMimeData(const SectionReport& report);

// Puts them on the system clipboard.
void PutResultsOnClipboard(const SectionReport& report);
