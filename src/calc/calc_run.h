#pragma once

// Runs cases through the replayed window and the report, and writes them out.

#include "calc/calc_case.h"
#include "calc/profile_table_file.h"
#include "report/section_report.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class OutputFormat { Text, Csv, Json };

struct CaseRun {
    std::optional<SectionReport> Report;
    std::string Error; // set when Report is not
    // The column check, when the case asks for it (it may be a refusal).
    std::optional<ColumnCheck> Column;
};

// The report of calc, or why there is none: no row for the profile in the table, or a
// floating-point fault (in the window's computation or the report's). With the case's column
// check inputs, also the check.
[[nodiscard]] CaseRun RunCase(
    const CalcCase& calc, ProfileTableFile& table, const std::string& tableName);

// The whole output of one case in format: the text report, a CSV header and row, or one
// JSON object; ends with a newline. With column, the check's section, key or columns.
[[nodiscard]] std::string FormatCase(
    const SectionReport& report, OutputFormat format, const ColumnCheck* column = nullptr);

struct BatchSummary {
    int Cases = 0;
    int Failed = 0;
    // The line numbers of the first failed rows, in the file's order, at most
    // BatchFailedLinesKept.
    std::vector<int> FailedLines;
    // Set when the batch could not start (unreadable header); nothing was written then.
    std::string Error;
};

// Reads the batch file from in line by line and writes one record per case as soon as it
// is done: a CSV header then rows, or JSON Lines. A bad row gives an error record with its
// line number (the header is line 1) and the rest go on. A row whose column check is refused
// counts as failed. The CSV carries the check's columns when the header names klx or kly.
[[nodiscard]] BatchSummary RunBatch(std::istream& in, std::ostream& out, OutputFormat format,
    ProfileTableFile& table, const std::string& tableName);

// The batch's file and output without iostreams (the page's engine has none): ReadLine gives
// the next line without its newline, as std::getline does, and false at the end; Write takes
// the records in the file's order.
struct BatchText {
    std::function<bool(std::string&)> ReadLine;
    std::function<void(std::string_view)> Write;
};
[[nodiscard]] BatchSummary RunBatch(const BatchText& text, OutputFormat format,
    ProfileTableFile& table, const std::string& tableName);

// One line for the user after a batch with failed rows, e.g. "3 of 120 rows failed (lines
// 4, 9, 17); their error records are in the output"; empty when no row failed.
[[nodiscard]] std::string BatchFailureLine(const BatchSummary& summary);
