#pragma once

// The report's values as a list of quantities, one a row, for the clipboard: a paste into
// a spreadsheet gives one cell each for the symbol, the number and the unit.

#include "report/section_report.h"

#include <string>
#include <vector>

struct Quantity {
    std::string Symbol;
    double Value = 0;
    std::string Unit;
};

// The catalogue row, the axis distance (double arrangement), each plate's size and
// position, the window's seven values unrounded, the centroidal and the plastic
// properties. Empty for a report with a fault.
[[nodiscard]] std::vector<Quantity> ReportQuantities(const SectionReport& report);

// One line a quantity: symbol, value (full precision: the shortest text that reads back
// as the same double), unit, separated by tabs, each line ending in a newline.
[[nodiscard]] std::string QuantitiesTsv(const std::vector<Quantity>& quantities);

// The same rows as an HTML table of three columns under a row of Persian headings.
[[nodiscard]] std::string QuantitiesHtml(const std::vector<Quantity>& quantities);

// Text with &, <, > and " escaped for HTML.
[[nodiscard]] std::string HtmlEscaped(std::string_view text);
