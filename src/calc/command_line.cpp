#include "calc/command_line.h"

#include "calc/calc_run.h"
#include "calc/case_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <fstream>
#include <iostream>

namespace {

constexpr int ExitCaseFailed = 1;
constexpr int ExitUsage = 2;

// What the parser's own help does not say.
constexpr const char* HelpDetails = R"(
Computes one built-up section as the Zelmora window would after these actions, or one
per row of a batch file:
  choose SERIES and SIZE; with --double the double arrangement (DIST typed in its box,
  a value not above the flange width becomes the flange width); with --plates, --top or
  --bottom tick the horizontal plates and type W, then T; with --sides tick the vertical
  plates and type H, then T (H below the clear height sets them against the web); with
  --last-edited hor and both groups type W again; then --plate-dist or --side-dist.
Lengths in cm. Sizes and thicknesses: numbers above 0, up to 10000.

Batch file: CSV, a header row naming the columns series,size,double,plates,top,bottom,
plate-dist,sides,side-dist,last-edited (any order, only those used); an empty cell is
an absent option; double holds DIST, yes, or nothing. Output one record per row (JSON
Lines by default, or CSV); a bad row gives {"line": N, "error": "..."}.

JSON keys: table, profile, arrangement, axis_distance, plates {top, bottom, sides},
window, window_text, centroidal, parts, notes; batch records add line.

Table file: --table, else kalbor.klb in the working directory, else in
)" ZELMORA_DATA_DIR R"(.
Exit status: 0 all done, 1 a case failed or a file could not be read, 2 wrong usage.
)";

int Fail(int code, const std::string& message) {
    std::cerr << "zelmora-calc: " << message << '\n';
    if (code == ExitUsage)
        std::cerr << "Try 'zelmora-calc --help'.\n";
    return code;
}

struct ValueOption {
    const char* Name;
    const char* ValueName;
    const char* Description;
};

constexpr ValueOption ValueOptions[] = {
    { "table", "FILE", "The profile table file." },
    { "batch", "FILE", "One case per row of a CSV file (see below)." },
    { "plates", "WxT", "Top and bottom plates, width x thickness." },
    { "top", "WxT", "A top plate only." },
    { "bottom", "WxT", "A bottom plate only." },
    { "plate-dist", "D", "Types the horizontal plates' distance from mid-height." },
    { "sides", "HxT", "Vertical side plates, height x thickness." },
    { "side-dist", "D", "Types the side plates' distance from the axis." },
    { "last-edited", "hor|ver", "The group edited last when the plates clash (default ver)." },
    { "format", "text|csv|json", "Output format (default text; json for --batch)." },
};

std::optional<std::string> Value(const QCommandLineParser& parser, const char* name) {
    if (!parser.isSet(QString::fromLatin1(name)))
        return std::nullopt;
    return parser.value(QString::fromLatin1(name)).toStdString();
}

std::optional<OutputFormat> ParseFormat(const std::string& text) {
    if (text == "text")
        return OutputFormat::Text;
    if (text == "csv")
        return OutputFormat::Csv;
    if (text == "json")
        return OutputFormat::Json;
    return std::nullopt;
}

struct OpenTable {
    ProfileTableFile Table;
    std::string Name;
    std::string Error;
};

void Open(OpenTable& table, const std::optional<std::string>& named) {
    const TableLocation location = LocateTableFile(named, ZELMORA_DATA_DIR);
    if (!location.Error.empty()) {
        table.Error = location.Error;
        return;
    }
    table.Name = location.Path;
    if (!table.Table.Open(location.Path))
        table.Error = "cannot read the table file '" + location.Path + "'";
}

int RunBatchFile(const std::string& path, OutputFormat format, OpenTable& table) {
    std::ifstream in(path);
    if (!in)
        return Fail(ExitCaseFailed, "--batch: cannot read '" + path + "'");
    const BatchSummary summary = RunBatch(in, std::cout, format, table.Table, table.Name);
    std::cout.flush();
    if (!summary.Error.empty())
        return Fail(ExitCaseFailed, "--batch " + path + ": " + summary.Error);
    if (!std::cout)
        return Fail(ExitCaseFailed, "cannot write the output");
    return summary.Failed == 0 ? 0 : ExitCaseFailed;
}

} // namespace

int RunCalcCommand(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelmora-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));

    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(argument.toStdString());
    const DoubleOption doubleOption = ExtractDoubleOption(arguments);
    QStringList rest;
    for (const std::string& argument : arguments)
        rest.append(QString::fromStdString(argument));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cross-section of European rolled I-profiles with plates, without the window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("SERIES"), QStringLiteral("INP, IPE or IPB."));
    parser.addPositionalArgument(QStringLiteral("SIZE"), QStringLiteral("Nominal height in mm."));
    // Taken out of the arguments beforehand; listed here for the help only.
    parser.addOption(QCommandLineOption(QStringLiteral("double"),
        QStringLiteral("--double[=DIST]: two profiles side by side, DIST typed as their axis "
                       "distance.")));
    for (const ValueOption& option : ValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.Name),
            QString::fromLatin1(option.Description), QString::fromLatin1(option.ValueName)));

    if (!parser.parse(rest))
        return Fail(ExitUsage, parser.errorText().toStdString());
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString() << HelpDetails;
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "zelmora-calc " << ZELMORA_VERSION << '\n';
        return 0;
    }
    if (!doubleOption.Error.empty())
        return Fail(ExitUsage, doubleOption.Error);
    for (const ValueOption& option : ValueOptions) {
        if (parser.values(QString::fromLatin1(option.Name)).size() > 1)
            return Fail(ExitUsage, std::string("--") + option.Name + ": given twice");
    }

    const std::optional<std::string> batch = Value(parser, "batch");
    const std::optional<std::string> formatText = Value(parser, "format");
    const std::optional<OutputFormat> format
        = ParseFormat(formatText.value_or(batch ? "json" : "text"));
    if (!format)
        return Fail(ExitUsage, "--format: expected text, csv or json; got '" + *formatText + "'");

    const QStringList positional = parser.positionalArguments();
    CaseOptions options;
    options.DoubleArrangement = doubleOption.Value;
    options.Plates = Value(parser, "plates");
    options.Top = Value(parser, "top");
    options.Bottom = Value(parser, "bottom");
    options.PlateDist = Value(parser, "plate-dist");
    options.Sides = Value(parser, "sides");
    options.SideDist = Value(parser, "side-dist");
    options.LastEdited = Value(parser, "last-edited");

    if (batch) {
        const bool caseOptions = !positional.isEmpty() || options.DoubleArrangement
            || options.Plates || options.Top || options.Bottom || options.PlateDist || options.Sides
            || options.SideDist || options.LastEdited;
        if (caseOptions)
            return Fail(ExitUsage,
                "--batch: SERIES, SIZE and the plate options go into the batch file's columns");
        if (*format == OutputFormat::Text)
            return Fail(ExitUsage, "--batch: writes csv or json, not text");
    } else {
        if (positional.size() != 2)
            return Fail(ExitUsage,
                "expected SERIES SIZE (like IPE 300) or --batch FILE; got "
                    + std::to_string(positional.size()) + " arguments");
        options.Series = positional[0].toStdString();
        options.Size = positional[1].toStdString();
    }

    OpenTable table;
    if (batch) {
        Open(table, Value(parser, "table"));
        if (!table.Error.empty())
            return Fail(ExitCaseFailed, table.Error);
        return RunBatchFile(*batch, *format, table);
    }

    const CaseParse parse = ParseCase(options, ArgumentNames::CommandLine);
    if (!parse.Case)
        return Fail(ExitUsage, parse.Error);
    Open(table, Value(parser, "table"));
    if (!table.Error.empty())
        return Fail(ExitCaseFailed, table.Error);
    const CaseRun run = RunCase(*parse.Case, table.Table, table.Name);
    if (!run.Report)
        return Fail(ExitCaseFailed, run.Error);
    std::cout << FormatCase(*run.Report, *format);
    std::cout.flush();
    if (!std::cout)
        return Fail(ExitCaseFailed, "cannot write the output");
    return 0;
}
