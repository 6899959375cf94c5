#include "calc/calc_run.h"

#include "calc/batch_file.h"
#include "calc/case_options.h"
#include "calc/case_replay.h"
#include "calc/chunk_pipeline.h"
#include "report/report_formats.h"

#include <istream>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

CaseRun RunCase(const CalcCase& calc, ProfileTableFile& table, const std::string& tableName) {
    PanelEngine panel(PanelEngine::Outputs::StateOnly);
    const ReplayResult replay = ReplayCase(calc, table, panel);
    const std::string profile = calc.Choice.Series + " " + std::to_string(calc.Choice.Size);
    switch (replay.Status) {
        case ReplayStatus::Done:
            break;
        case ReplayStatus::ProfileMissing:
            // A table file made before a series was added has no table of it at all.
            return { std::nullopt,
                "the table file " + tableName + " has no row for " + profile
                    + (table.HasSeries(calc.Choice.Series)
                            ? " (or is damaged there)"
                            : ": it holds no " + calc.Choice.Series + " table"),
                std::nullopt };
        case ReplayStatus::Fault:
            return { std::nullopt,
                profile + ": the computation failed: " + std::string(FaultMessage(replay.Fault)),
                std::nullopt };
    }
    SectionReport report = MakeSectionReport(panel.State, calc.IsDouble, calc.Choice, tableName);
    if (report.Fault != ArithmeticFault::None)
        return { std::nullopt,
            profile
                + ": the report's computation failed: " + std::string(FaultMessage(report.Fault)),
            std::nullopt };
    std::optional<ColumnCheck> column;
    if (calc.Column)
        column = CheckColumn(report, *calc.Column);
    return { std::move(report), {}, std::move(column) };
}

std::string FormatCase(
    const SectionReport& report, OutputFormat format, const ColumnCheck* column) {
    switch (format) {
        case OutputFormat::Text:
            return ReportText(report, column);
        case OutputFormat::Csv:
            return CsvHeader(column != nullptr) + "\n"
                + CsvRow(report, std::nullopt, column != nullptr, column) + "\n";
        case OutputFormat::Json:
            return ReportJson(report, std::nullopt, column) + "\n";
    }
    return {};
}

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string ErrorRecord(
    OutputFormat format, int line, const std::string& message, bool withColumnCheck) {
    return format == OutputFormat::Csv ? CsvErrorRow(line, message, withColumnCheck)
                                       : ErrorJson(line, message);
}

struct BatchContext {
    const BatchHeader& Header;
    bool WithColumnCheck;
    OutputFormat Format;
    ProfileTableFile& Table;
    const std::string& TableName;
};

void CountFailed(ChunkOutput& output, int line) {
    ++output.Failed;
    if (output.FailedLines.size() < BatchFailedLinesKept)
        output.FailedLines.push_back(line);
}

void RunRow(const BatchContext& batch, const BatchLine& line, ChunkOutput& output) {
    ++output.Cases;
    std::string record;
    const BatchRow row = ReadBatchRow(batch.Header, line.Text);
    std::string error = row.Error;
    if (error.empty()) {
        const CaseParse parse = ParseCase(row.Options, ArgumentNames::BatchColumns);
        error = parse.Error;
        if (parse.Case) {
            const CaseRun run = RunCase(*parse.Case, batch.Table, batch.TableName);
            error = run.Error;
            if (run.Report) {
                const ColumnCheck* column = run.Column ? &*run.Column : nullptr;
                record = batch.Format == OutputFormat::Csv
                    ? CsvRow(*run.Report, line.Number, batch.WithColumnCheck, column)
                    : ReportJson(*run.Report, line.Number, column);
                // A refused check keeps the section's record, with the reason in it.
                if (column && column->Refusal)
                    CountFailed(output, line.Number);
            }
        }
    }
    if (!error.empty()) {
        CountFailed(output, line.Number);
        record = ErrorRecord(batch.Format, line.Number, error, batch.WithColumnCheck);
    }
    output.Records += record;
    output.Records += '\n';
}

ChunkOutput RunChunk(const BatchContext& batch, const std::vector<BatchLine>& lines) {
    ChunkOutput output;
    for (const BatchLine& line : lines)
        RunRow(batch, line, output);
    return output;
}

// Rows are computed a chunk at a time on every processor and written in the file's order.
constexpr std::size_t kChunkRows = 250;

} // namespace

BatchSummary RunBatch(std::istream& in, std::ostream& out, OutputFormat format,
    ProfileTableFile& table, const std::string& tableName) {
    const BatchText text {
        [&in](std::string& line) { return static_cast<bool>(std::getline(in, line)); },
        [&out](std::string_view records) { out << records; },
    };
    return RunBatch(text, format, table, tableName);
}

BatchSummary RunBatch(const BatchText& file, OutputFormat format, ProfileTableFile& table,
    const std::string& tableName) {
    BatchSummary summary;
    std::string text;
    int lineNumber = 1;
    if (!file.ReadLine(text)) {
        summary.Error = "the batch file is empty: it needs a header row naming the columns";
        return summary;
    }
    const BatchHeader header = ParseBatchHeader(text);
    if (!header.Error.empty()) {
        summary.Error = header.Error;
        return summary;
    }
    const bool withColumnCheck = AsksForColumnCheck(header);
    if (format == OutputFormat::Csv)
        file.Write(CsvHeader(withColumnCheck) + '\n');

    const BatchContext batch { header, withColumnCheck, format, table, tableName };
    const unsigned processors = std::thread::hardware_concurrency();
    ChunkPipeline pipeline(
        [&batch](const std::vector<BatchLine>& lines) { return RunChunk(batch, lines); },
        [&](const ChunkOutput& chunk) {
            file.Write(chunk.Records);
            summary.Cases += chunk.Cases;
            summary.Failed += chunk.Failed;
            for (const int line : chunk.FailedLines) {
                if (summary.FailedLines.size() < BatchFailedLinesKept)
                    summary.FailedLines.push_back(line);
            }
        },
        processors > 1 ? processors : 0);
    std::vector<BatchLine> chunk;
    while (file.ReadLine(text)) {
        ++lineNumber;
        if (IsBlank(text))
            continue;
        chunk.push_back({ lineNumber, std::move(text) });
        if (chunk.size() == kChunkRows)
            pipeline.Add(std::exchange(chunk, {}));
    }
    if (!chunk.empty())
        pipeline.Add(std::move(chunk));
    pipeline.Finish();
    return summary;
}

std::string BatchFailureLine(const BatchSummary& summary) {
    if (summary.Failed <= 0)
        return {};
    const bool one = summary.Failed == 1;
    std::string line = std::to_string(summary.Failed) + " of " + std::to_string(summary.Cases)
        + (summary.Cases == 1 ? " row" : " rows") + " failed (" + (one ? "line " : "lines ");
    for (std::size_t i = 0; i < summary.FailedLines.size(); ++i)
        line += (i > 0 ? ", " : "") + std::to_string(summary.FailedLines[i]);
    if (summary.Failed > static_cast<int>(summary.FailedLines.size()))
        line += ", …";
    return line
        + (one ? "); its error record is in the output"
               : "); their error records are in the output");
}
