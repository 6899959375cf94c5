#pragma once

// The calculation sheet: one A4 portrait page with the whole report, drawn once with
// QPainter so that the saved PDF, the printed page and the command line's PDF never differ.

#include "design/column_check_entry.h"
#include "report/section_report.h"

#include <QString>
#include <string>

class QPainter;

// What the page shows besides the report: the date it was made.
struct SheetStamp {
    QString Date; // ISO 8601, e.g. "2026-12-16"
};

// Today's stamp.
[[nodiscard]] SheetStamp TodaysStamp();

// Draws the sheet onto a painter that is active on an A4 portrait page, the page's
// top-left corner at the painter's origin (a full-page printer or a PDF writer without
// margins). With a column check, a second page holds it (outputs/column_check_sheet.h).
void DrawCalculationSheet(QPainter& painter, const SectionReport& report, const SheetStamp& stamp,
    const ColumnCheckRun* check = nullptr);

// Writes the sheet of report as a PDF at path, the fonts embedded: one page, two with a
// column check. Returns an error text for the user, empty when the file was written. Needs a
// QGuiApplication.
[[nodiscard]] std::string WriteSheetPdf(const SectionReport& report, const std::string& path,
    const SheetStamp& stamp = TodaysStamp(), const ColumnCheckRun* check = nullptr);
