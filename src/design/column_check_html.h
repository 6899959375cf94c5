#pragma once

// The column check as HTML for the check window and the details window: Persian captions,
// tables read right to left, symbols, numbers and units Latin. A part of a page: the caller
// wraps it, or adds it to its own.

#include "design/column_check_entry.h"

#include <string>

// The inputs, then the element table, the slenderness chain, the strength, the tie plate
// rules and the notes; or, for a refusal, the inputs and its message. A page beside the
// input boxes leaves the inputs out.
[[nodiscard]] std::string ColumnCheckHtml(const ColumnCheckRun& run, bool withInputs = true);

// The sentence asking for both effective lengths, as a paragraph.
[[nodiscard]] std::string NoLengthsHtml();
