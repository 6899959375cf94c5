#pragma once

// The calculation sheet's second page: the column check in Persian, with its inputs, the
// element table, the slenderness chain, the strength, the tie plate rules and the notes, or
// the refusal.

#include "design/column_check_entry.h"
#include "outputs/calculation_sheet.h"

class QPainter;

// Draws the page onto a painter active on an A4 portrait page, its top-left corner at the
// painter's origin, as DrawCalculationSheet draws the first.
void DrawColumnCheckPage(QPainter& painter, const SectionReport& report, const ColumnCheckRun& run,
    const SheetStamp& stamp);
