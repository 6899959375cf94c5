#pragma once

// The column check as the window, its sheet and the details list it, in Persian: rows of a
// caption and a Latin value, the element table and the tie plate rules as cells, and the
// notes. Every view draws these, so they never differ in what they say; each formats the
// numbers its own way.

#include "design/column_check_entry.h"

#include <optional>
#include <string>
#include <vector>

struct CheckValueRow {
    std::string Caption; // Persian, with the symbol
    std::optional<double> Number; // else Text
    std::string Text;
    std::string Unit;
    std::optional<double> Tonnes; // a force also in tonnes-force
};

using NumberText = std::string (*)(double);

// "1234 kN (125.8 tf)", "E3-2", "240 MPa".
[[nodiscard]] std::string CheckValueText(const CheckValueRow& row, NumberText number);

// Fy, E, KLx, KLy, and the tie plates' spacing, connection and sizes where given; none when
// an input was refused, since the inputs then are not all known.
[[nodiscard]] std::vector<CheckValueRow> CheckInputRows(const ColumnCheckRun& run);
// A, Ix, Iy, rx, ry, both slendernesses, the battened pair's E6 values, the governing axis
// and slenderness, Fe.
[[nodiscard]] std::vector<CheckValueRow> CheckSlendernessRows(const ColumnCheck& check);
// Fcr with its equation, Ae, Pn, φcPn and Pn/Ωc.
[[nodiscard]] std::vector<CheckValueRow> CheckStrengthRows(const ColumnCheck& check);

// The element table: heads, then one row of cells an element, Persian names first.
[[nodiscard]] std::vector<std::string> ElementTableHeads();
[[nodiscard]] std::vector<std::string> ElementTableCells(
    const CompressionElement& element, NumberText number);

// The tie plate rules (E6.2): heads, then one row of cells a rule.
[[nodiscard]] std::vector<std::string> RuleTableHeads();
[[nodiscard]] std::vector<std::string> RuleTableCells(const CheckLine& line, NumberText number);

// The notes, one sentence each.
[[nodiscard]] std::vector<std::string> CheckNotes(const ColumnCheck& check);

// The heading of the check: "كنترل ستون فشاري (AISC 360-16)".
[[nodiscard]] std::string CheckTitle(const ColumnCheck& check);
