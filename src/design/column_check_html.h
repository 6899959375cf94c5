#pragma once

// The column check as HTML for the check window and the details window: Persian captions,
// tables read right to left, symbols, numbers and units Latin. A part of a page: the caller
// wraps it, or adds it to its own.

#include "design/column_check_entry.h"

#include <string>

// The inputs, then the element table, the slenderness chain, the strength, the tie plate
// rules and the notes; or, for a refusal, the inputs and its message.
[[nodiscard]] std::string ColumnCheckHtml(const ColumnCheckRun& run);

// The sentence asking for both effective lengths, as a paragraph.
[[nodiscard]] std::string NoLengthsHtml();
