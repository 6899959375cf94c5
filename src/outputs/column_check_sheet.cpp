#include "outputs/column_check_sheet.h"

#include "about/product_info.h"
#include "design/column_check_rows.h"
#include "design/column_check_text_fa.h"
#include "outputs/persian_wording.h"
#include "outputs/sheet_number.h"
#include "outputs/sheet_painter.h"

#include <QPainter>
#include <numeric>

using namespace SheetLayout;

namespace {

constexpr double ColumnGap = 6;
constexpr double HalfWidth = (ContentWidth - ColumnGap) / 2;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Number(double value) {
    return SheetNumber(value);
}

// Caption on the right, its value left of it; returns the y below.
double DrawValues(
    SheetPainter& sheet, double x, double y, double width, const std::vector<CheckValueRow>& rows) {
    const double valueWidth = width * 0.42;
    for (const CheckValueRow& row : rows) {
        sheet.Cell(
            { x + valueWidth, y, width - valueWidth - 1, RowHeight }, Text(row.Caption), 8.5);
        sheet.Cell({ x, y, valueWidth - 2, RowHeight }, Text(CheckValueText(row, Number)), 8.5);
        y += RowHeight;
    }
    return y;
}

// A table of the check across the page, its Latin cells centred but for the first column.
double DrawCheckTable(SheetPainter& sheet, double y, const std::vector<double>& widths,
    const std::vector<std::string>& heads, const std::vector<std::vector<std::string>>& cells) {
    const auto list = [](const std::vector<std::string>& texts) {
        QStringList strings;
        for (const std::string& text : texts)
            strings.append(Text(text));
        return strings;
    };
    std::vector<QStringList> rows;
    rows.reserve(cells.size());
    for (const std::vector<std::string>& row : cells)
        rows.push_back(list(row));
    const double tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    return DrawTable(
        sheet, Margin + ContentWidth - tableWidth, y, widths, list(heads), rows, Qt::AlignHCenter);
}

QString SeriesAndSize(const SectionReport& report) {
    return Text(report.Choice.Series) + QStringLiteral(" ") + QString::number(report.Choice.Size);
}

double DrawHeader(SheetPainter& sheet, const SectionReport& report, const ColumnCheck& check,
    const SheetStamp& stamp) {
    double y = 12;
    sheet.Persian(
        { Margin + 70, y + 1.5, ContentWidth - 70, RowHeight }, Text(CheckTitle(check)), 15);
    sheet.Latin({ Margin, y, 70, RowHeight }, QString::fromUtf8(ProductTitle), 14,
        Qt::AlignLeft | Qt::AlignVCenter, true);
    sheet.Latin({ Margin, y + 5.5, 70, RowHeight }, QString::fromUtf8(VersionLine), 8);
    y += 11;
    sheet.Latin({ Margin, y, 90, RowHeight },
        SeriesAndSize(report) + QStringLiteral(" · ") + stamp.Date, 9,
        Qt::AlignLeft | Qt::AlignVCenter, true);
    sheet.Persian({ Margin + 90, y, ContentWidth - 90, RowHeight },
        QString::fromUtf8(report.IsDouble ? ReportHeadings::Double : ReportHeadings::Single), 9,
        false);
    y += RowHeight + 1;
    sheet.SetPen(0.5);
    sheet.Line(Margin, y, Margin + ContentWidth, y);
    return y + 2;
}

// The element table's columns, from the right.
const std::vector<double> ElementWidths { 40, 12, 12, 17, 15, 17, 17, 13, 17 };
const std::vector<double> RuleWidths { 45, 30, 30, 30, 30 };

} // namespace

void DrawColumnCheckPage(QPainter& painter, const SectionReport& report, const ColumnCheckRun& run,
    const SheetStamp& stamp) {
    SheetPainter sheet(painter);
    sheet.Pages = 2;
    const ColumnCheck& check = run.Check;
    double y = DrawHeader(sheet, report, check, stamp);

    // The inputs first, on the right, as the eye reads right to left.
    constexpr double RightColumn = Margin + HalfWidth + ColumnGap;
    const std::vector<CheckValueRow> inputs = CheckInputRows(run);
    double rightY = y;
    if (!inputs.empty()) {
        rightY = sheet.Heading(RightColumn, y, HalfWidth, Text(CheckCaptions::Inputs));
        rightY = DrawValues(sheet, RightColumn, rightY, HalfWidth, inputs);
    }
    if (check.Refusal) {
        // Beside the inputs, or across the page where an input was refused.
        const double width = inputs.empty() ? ContentWidth : HalfWidth;
        const double leftY = sheet.Heading(Margin, y, width, Text(CheckCaptions::Refused));
        sheet.PersianParagraph({ Margin, leftY, width, PageHeight },
            Text(RefusalTextFa(*check.Refusal)), 9.5, QColor(176, 0, 0));
        sheet.Footer(2);
        return;
    }
    // Under the inputs the strength, beside them the slenderness chain that leads to it.
    rightY = sheet.Heading(RightColumn, rightY + 3, HalfWidth, Text(CheckCaptions::Strength));
    rightY = DrawValues(sheet, RightColumn, rightY, HalfWidth, CheckStrengthRows(check));
    double leftY = sheet.Heading(Margin, y, HalfWidth, Text(CheckCaptions::Slenderness));
    leftY = DrawValues(sheet, Margin, leftY, HalfWidth, CheckSlendernessRows(check));
    y = std::max(leftY, rightY) + 3;

    y = sheet.Heading(Margin, y, ContentWidth, Text(CheckCaptions::Elements));
    std::vector<std::vector<std::string>> elements;
    for (const CompressionElement& element : check.Elements)
        elements.push_back(ElementTableCells(element, Number));
    y = DrawCheckTable(sheet, y, ElementWidths, ElementTableHeads(), elements) + 3;

    if (!check.Checks.empty()) {
        y = sheet.Heading(
            Margin, y, ContentWidth, Text(std::string(CheckCaptions::TiePlateRules) + " (E6.2)"));
        std::vector<std::vector<std::string>> rules;
        for (const CheckLine& line : check.Checks)
            rules.push_back(RuleTableCells(line, Number));
        y = DrawCheckTable(sheet, y, RuleWidths, RuleTableHeads(), rules) + 3;
    }

    y = sheet.Heading(Margin, y, ContentWidth, Text(CheckCaptions::Notes));
    const double bottom = PageHeight - Margin - 6;
    for (const std::string& note : CheckNotes(check)) {
        if (y >= bottom)
            break;
        y += sheet.PersianParagraph({ Margin, y, ContentWidth, PageHeight }, Text("• " + note), 8.5)
            + 1;
    }
    sheet.Footer(2);
}
