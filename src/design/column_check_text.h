#pragma once

// The English wording of the column check's identifiers: the command line's text, JSON and
// CSV all take it from here, so each sentence exists once; another language words the same
// identifiers in its own file.

#include "design/column_check.h"

#include <string>
#include <string_view>

// "AISC 360-16".
[[nodiscard]] std::string_view DesignCodeName(DesignCode code);
// The command line's words: "welded", "pretensioned", "snug".
[[nodiscard]] std::string_view ConnectionKeyword(TieConnection connection);
// For people: "welded", "pretensioned bolts", "snug-tight bolts".
[[nodiscard]] std::string_view ConnectionText(TieConnection connection);
// "rolled flange outstand", "rolled web", ...
[[nodiscard]] std::string_view ElementName(ElementKind kind);
// "E6-1", "E6-2a", "E6-2b".
[[nodiscard]] std::string_view BattenEquationName(BattenEquation equation);
// "E3-2", "E3-3".
[[nodiscard]] std::string_view FcrEquationName(FcrEquation equation);
// "x", "y".
[[nodiscard]] std::string_view AxisName(BucklingAxis axis);
// What a check line compares, e.g. "a/ri ≤ 3/4 of the governing KL/r (E6.2)".
[[nodiscard]] std::string_view CheckRuleText(CheckRule rule);
// A short name for the rule, for keys and columns: "a_ri", "end_tie_plate_length", ...
[[nodiscard]] std::string_view CheckRuleKey(CheckRule rule);
// One sentence, with the note's number where it has one.
[[nodiscard]] std::string NoteText(const ColumnNote& note);
// Why there is no strength, one sentence.
[[nodiscard]] std::string RefusalText(const ColumnRefusal& refusal);
