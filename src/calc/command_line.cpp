#include "calc/command_line.h"

#include "calc/calc_run.h"
#include "calc/case_options.h"
#include "outputs/section_dxf.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

#ifdef ZELMORA_CALC_SHEET
#include "outputs/calculation_sheet.h"

#include <QGuiApplication>
#endif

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
    { "sheet", "FILE", "Also writes the calculation sheet, one A4 page, as PDF." },
    { "dxf", "FILE", "Also writes the section drawing as DXF (R12, millimetres)." },
};

// The sheet needs fonts, so a GUI application on Qt's offscreen platform; everything else
// runs on Qt Core alone, with no display and no platform plugin. zelmora-calc links no
// QtGui, which would slow every start; for a sheet it runs zelmora-calc-sheet instead.
bool WantsSheet(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sheet") == 0 || std::strncmp(argv[i], "--sheet=", 8) == 0)
            return true;
    }
    return false;
}

#ifdef ZELMORA_CALC_SHEET
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    if (!WantsSheet(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
#else
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The sheet's command beside this program (a build tree), else where it is installed.
std::string SheetProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = self.parent_path() / "zelmora-calc-sheet";
        if (std::filesystem::is_regular_file(beside, error))
            return beside.string();
    }
    return ZELMORA_CALC_SHEET_PROGRAM;
}
#endif

// Writes the files asked for; an error text naming the option, or empty.
std::string WriteFiles(const SectionReport& report, const std::optional<std::string>& sheet,
    const std::optional<std::string>& dxf) {
    if (dxf) {
        if (const std::string error = WriteSectionDxf(report, *dxf); !error.empty())
            return "--dxf: " + error;
    }
#ifdef ZELMORA_CALC_SHEET
    if (sheet) {
        if (const std::string error = WriteSheetPdf(report, *sheet); !error.empty())
            return "--sheet: " + error;
    }
#else
    if (sheet)
        return "--sheet: needs zelmora-calc-sheet";
#endif
    return {};
}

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
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return Fail(ExitCaseFailed, "--batch: '" + path + "' is a folder, not a CSV file");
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
#ifndef ZELMORA_CALC_SHEET
    if (WantsSheet(argc, argv)) {
        const std::string program = SheetProgram();
        execv(program.c_str(), argv);
        return Fail(ExitCaseFailed, "--sheet: cannot run " + program + ": " + std::strerror(errno));
    }
#endif
    const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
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
        if (parser.isSet(QStringLiteral("sheet")) || parser.isSet(QStringLiteral("dxf")))
            return Fail(ExitUsage, "--sheet and --dxf: one case at a time, not with --batch");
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
    if (const std::string error
        = WriteFiles(*run.Report, Value(parser, "sheet"), Value(parser, "dxf"));
        !error.empty())
        return Fail(ExitCaseFailed, error);
    std::cout << FormatCase(*run.Report, *format);
    std::cout.flush();
    if (!std::cout)
        return Fail(ExitCaseFailed, "cannot write the output");
    return 0;
}
