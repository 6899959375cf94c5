#include "outputs/column_check_sheet.h"

#include "about/product_info.h"
#include "design/column_check_rows.h"
#include "design/column_check_text_fa.h"
#include "outputs/report_headings.h"
#include "outputs/sheet_fonts.h"
#include "outputs/sheet_number.h"

#include <QPainter>
#include <QTextOption>
#include <numeric>

namespace {

constexpr double PageWidth = 210; // mm
constexpr double PageHeight = 297;
constexpr double Margin = 15;
constexpr double ContentWidth = PageWidth - 2 * Margin;
constexpr double RowHeight = 4.6;
constexpr double ColumnGap = 6;
constexpr double HalfWidth = (ContentWidth - ColumnGap) / 2;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Number(double value) {
    return SheetNumber(value);
}

// Persian text holds letters of the Arabic block, whose UTF-8 lead bytes are 0xD8 to 0xDB.
bool IsPersian(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD8 && byte <= 0xDB;
    });
}

// Draws in millimetres from the page's top-left corner, right to left where Persian.
class Page {
public:
    explicit Page(QPainter& painter)
        : painter_(painter)
        , unit_(painter.device()->logicalDpiX() / 25.4) { }

    [[nodiscard]] QRectF Rect(double x, double y, double width, double height) const {
        return { x * unit_, y * unit_, width * unit_, height * unit_ };
    }

    void Line(double x1, double y1, double x2, double y2, double widthMm) {
        painter_.setPen(QPen(Qt::black, widthMm * unit_, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(x1 * unit_, y1 * unit_), QPointF(x2 * unit_, y2 * unit_));
    }

    // A cell's text in the face its script needs: Persian right to left on the right, Latin
    // with the given alignment.
    void Cell(double x, double y, double width, const std::string& text, double points,
        bool bold = false, Qt::Alignment latin = Qt::AlignRight) {
        const bool persian = IsPersian(text);
        painter_.setFont(persian ? SheetPersianFont(points, bold) : SheetLatinFont(points, bold));
        QTextOption option(
            (persian ? Qt::AlignRight : latin) | Qt::AlignAbsolute | Qt::AlignVCenter);
        option.setTextDirection(persian ? Qt::RightToLeft : Qt::LeftToRight);
        painter_.drawText(Rect(x, y, width, RowHeight), Text(text), option);
    }

    // A Persian paragraph wrapped within the width; returns its height in mm.
    double Paragraph(double x, double y, double width, const std::string& text, double points,
        const QColor& colour = Qt::black) {
        painter_.setFont(SheetPersianFont(points, false));
        painter_.setPen(colour);
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WordWrap);
        const QRectF area = Rect(x, y, width, PageHeight);
        const QRectF used = painter_.boundingRect(area, Text(text), option);
        painter_.drawText(area, Text(text), option);
        painter_.setPen(Qt::black);
        return used.height() / unit_;
    }

    // A Persian heading with a rule under it; returns the y below.
    double Heading(double x, double y, double width, const std::string& text) {
        painter_.setFont(SheetPersianFont(11, true));
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        option.setTextDirection(Qt::RightToLeft);
        painter_.drawText(Rect(x, y, width, 6.5), Text(text), option);
        Line(x, y + 6.8, x + width, y + 6.8, 0.3);
        return y + 8;
    }

    // Caption on the right, its value left of it; returns the y below.
    double Values(double x, double y, double width, const std::vector<CheckValueRow>& rows) {
        const double valueWidth = width * 0.42;
        for (const CheckValueRow& row : rows) {
            Cell(x + valueWidth, y, width - valueWidth - 1, row.Caption, 8.5);
            Cell(x, y, valueWidth - 2, CheckValueText(row, Number), 8.5);
            y += RowHeight;
        }
        return y;
    }

    // A table read right to left: the first column on the right; returns the y below.
    double Table(double y, const std::vector<double>& widths, const std::vector<std::string>& heads,
        const std::vector<std::vector<std::string>>& rows) {
        const double tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double right = Margin + ContentWidth;
        const auto drawRow = [&](const std::vector<std::string>& cells, bool bold) {
            double cellRight = right;
            for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
                cellRight -= widths[i];
                Cell(cellRight + 1, y, widths[i] - 2, cells[i], 8, bold,
                    i == 0 ? Qt::AlignRight : Qt::AlignHCenter);
            }
            y += RowHeight;
        };
        drawRow(heads, true);
        Line(right - tableWidth, y, right, y, 0.15);
        y += 0.4;
        for (const std::vector<std::string>& row : rows)
            drawRow(row, false);
        return y;
    }

private:
    QPainter& painter_;
    double unit_;
};

QString SeriesAndSize(const SectionReport& report) {
    return Text(report.Choice.Series) + QStringLiteral(" ") + QString::number(report.Choice.Size);
}

double DrawHeader(
    Page& page, const SectionReport& report, const ColumnCheck& check, const SheetStamp& stamp) {
    double y = 12;
    page.Cell(Margin + 70, y + 1.5, ContentWidth - 70, CheckTitle(check), 15, true);
    page.Cell(Margin, y, 70, ProductTitle, 14, true, Qt::AlignLeft);
    page.Cell(Margin, y + 5.5, 70, VersionLine, 8, false, Qt::AlignLeft);
    y += 11;
    page.Cell(Margin, y, 90,
        (SeriesAndSize(report) + QStringLiteral(" · ") + stamp.Date).toStdString(), 9, true,
        Qt::AlignLeft);
    page.Cell(Margin + 90, y, ContentWidth - 90,
        report.IsDouble ? ReportHeadings::Double : ReportHeadings::Single, 9);
    y += RowHeight + 1;
    page.Line(Margin, y, Margin + ContentWidth, y, 0.5);
    return y + 2;
}

void DrawFooter(Page& page) {
    const double y = PageHeight - Margin - 4;
    page.Line(Margin, y, Margin + ContentWidth, y, 0.3);
    page.Cell(Margin, y + 0.5, ContentWidth, ProductTitle, 7, false, Qt::AlignLeft);
    page.Cell(Margin, y + 0.5, ContentWidth, CheckCaptions::SheetFooter, 7);
}

// The element table's columns, from the right.
const std::vector<double> ElementWidths { 40, 12, 12, 17, 15, 17, 17, 13, 17 };
const std::vector<double> RuleWidths { 45, 30, 30, 30, 30 };

} // namespace

void DrawColumnCheckPage(QPainter& painter, const SectionReport& report, const ColumnCheckRun& run,
    const SheetStamp& stamp) {
    Page page(painter);
    const ColumnCheck& check = run.Check;
    double y = DrawHeader(page, report, check, stamp);

    // The inputs first, on the right, as the eye reads right to left.
    constexpr double RightColumn = Margin + HalfWidth + ColumnGap;
    const std::vector<CheckValueRow> inputs = CheckInputRows(run);
    double rightY = y;
    if (!inputs.empty()) {
        rightY = page.Heading(RightColumn, y, HalfWidth, CheckCaptions::Inputs);
        rightY = page.Values(RightColumn, rightY, HalfWidth, inputs);
    }
    if (check.Refusal) {
        // Beside the inputs, or across the page where an input was refused.
        const double width = inputs.empty() ? ContentWidth : HalfWidth;
        const double leftY = page.Heading(Margin, y, width, CheckCaptions::Refused);
        page.Paragraph(Margin, leftY, width, RefusalTextFa(*check.Refusal), 9.5, QColor(176, 0, 0));
        DrawFooter(page);
        return;
    }
    // Under the inputs the strength, beside them the slenderness chain that leads to it.
    rightY = page.Heading(RightColumn, rightY + 3, HalfWidth, CheckCaptions::Strength);
    rightY = page.Values(RightColumn, rightY, HalfWidth, CheckStrengthRows(check));
    double leftY = page.Heading(Margin, y, HalfWidth, CheckCaptions::Slenderness);
    leftY = page.Values(Margin, leftY, HalfWidth, CheckSlendernessRows(check));
    y = std::max(leftY, rightY) + 3;

    y = page.Heading(Margin, y, ContentWidth, CheckCaptions::Elements);
    std::vector<std::vector<std::string>> elements;
    for (const CompressionElement& element : check.Elements)
        elements.push_back(ElementTableCells(element, Number));
    y = page.Table(y, ElementWidths, ElementTableHeads(), elements) + 3;

    if (!check.Checks.empty()) {
        y = page.Heading(
            Margin, y, ContentWidth, std::string(CheckCaptions::TiePlateRules) + " (E6.2)");
        std::vector<std::vector<std::string>> rules;
        for (const CheckLine& line : check.Checks)
            rules.push_back(RuleTableCells(line, Number));
        y = page.Table(y, RuleWidths, RuleTableHeads(), rules) + 3;
    }

    y = page.Heading(Margin, y, ContentWidth, CheckCaptions::Notes);
    const double bottom = PageHeight - Margin - 6;
    for (const std::string& note : CheckNotes(check)) {
        if (y >= bottom)
            break;
        y += page.Paragraph(Margin, y, ContentWidth, "• " + note, 8.5) + 1;
    }
    DrawFooter(page);
}
