#include "outputs/calculation_sheet.h"

#include "about/product_info.h"
#include "outputs/centroidal_rows.h"
#include "outputs/column_check_sheet.h"
#include "outputs/report_headings.h"
#include "outputs/section_geometry.h"
#include "outputs/sheet_fonts.h"
#include "outputs/sheet_number.h"

#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int DimensionDigits = 4;
constexpr double PageWidth = 210; // mm
constexpr double PageHeight = 297;
constexpr double Margin = 15;
constexpr double ContentWidth = PageWidth - 2 * Margin;
constexpr double RowHeight = 4.6;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString Value(double value) {
    return QString::fromStdString(SheetNumber(value));
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The window's caption with its exponent as a superscript, as the window shows it.
QString WindowCaption(const std::string& caption, std::size_t index) {
    return Text(caption) + Utf8(WindowCaptionExponents[index]);
}

// Drawing scales in use for details, as the paper's mm per cm of the section (1:1 is 10):
// the largest that fits is taken.
constexpr std::array<std::pair<double, const char*>, 19> DrawingScales { {
    { 10, "1:1" },
    { 5, "1:2" },
    { 4, "1:2.5" },
    { 10.0 / 3, "1:3" },
    { 2.5, "1:4" },
    { 2, "1:5" },
    { 10.0 / 6, "1:6" },
    { 10.0 / 7.5, "1:7.5" },
    { 1.25, "1:8" },
    { 1, "1:10" },
    { 0.8, "1:12.5" },
    { 10.0 / 15, "1:15" },
    { 0.5, "1:20" },
    { 0.4, "1:25" },
    { 10.0 / 30, "1:30" },
    { 0.25, "1:40" },
    { 0.2, "1:50" },
    { 10.0 / 75, "1:75" },
    { 0.1, "1:100" },
} };

// Draws in millimetres from the page's top-left corner on any device.
class SheetPainter {
public:
    explicit SheetPainter(QPainter& painter)
        : painter_(painter)
        , unit_(painter.device()->logicalDpiX() / 25.4) { }

    // How many pages the sheet has, for the footer.
    int Pages = 1;

    [[nodiscard]] double Unit() const { return unit_; }
    [[nodiscard]] QPainter& Painter() { return painter_; }

    [[nodiscard]] QRectF Rect(double x, double y, double width, double height) const {
        return { x * unit_, y * unit_, width * unit_, height * unit_ };
    }
    [[nodiscard]] QPointF Point(double x, double y) const { return { x * unit_, y * unit_ }; }

    void SetPen(double widthMm, const QColor& colour = Qt::black) {
        painter_.setPen(QPen(colour, widthMm * unit_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }

    void Line(double x1, double y1, double x2, double y2) {
        painter_.drawLine(Point(x1, y1), Point(x2, y2));
    }

    // Latin text, left to right.
    void Latin(const QRectF& mmRect, const QString& text, double points,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
        painter_.setFont(SheetLatinFont(points, bold));
        painter_.drawText(Rect(mmRect.x(), mmRect.y(), mmRect.width(), mmRect.height()),
            static_cast<int>(alignment | Qt::AlignAbsolute), text);
    }

    // Persian text, right to left and aligned to the right edge of the rectangle.
    void Persian(const QRectF& mmRect, const QString& text, double points, bool bold = true) {
        painter_.setFont(SheetPersianFont(points, bold));
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        option.setTextDirection(Qt::RightToLeft);
        painter_.drawText(
            Rect(mmRect.x(), mmRect.y(), mmRect.width(), mmRect.height()), text, option);
    }

    // A Persian heading with a rule under it, over the full width or a column of it;
    // returns the y below.
    double Heading(double y, const QString& text) { return Heading(Margin, y, ContentWidth, text); }
    double Heading(double x, double y, double width, const QString& text) {
        Persian({ x, y, width, 6.5 }, text, 11);
        SetPen(0.3);
        Line(x, y + 6.8, x + width, y + 6.8);
        return y + 8;
    }

private:
    QPainter& painter_;
    double unit_;
};

// A table of Latin cells: a bold header row, then the rows; returns the y below it.
double DrawTable(SheetPainter& sheet, double x, double y, const std::vector<double>& widths,
    const QStringList& header, const std::vector<QStringList>& rows) {
    const auto drawRow = [&](double rowY, const QStringList& cells, bool bold) {
        double cellX = x;
        for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(widths.size()); ++i) {
            const double width = widths[static_cast<std::size_t>(i)];
            // The first column names the row; numbers align right in theirs.
            const Qt::Alignment alignment
                = (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            sheet.Latin({ cellX + 1, rowY, width - 2, RowHeight }, cells[i], 8, alignment, bold);
            cellX += width;
        }
    };
    double tableWidth = 0;
    for (const double width : widths)
        tableWidth += width;
    drawRow(y, header, true);
    sheet.SetPen(0.15);
    sheet.Line(x, y + RowHeight, x + tableWidth, y + RowHeight);
    double rowY = y + RowHeight + 0.4;
    for (const QStringList& row : rows) {
        drawRow(rowY, row, false);
        rowY += RowHeight;
    }
    return rowY;
}

QString SeriesAndSize(const SectionReport& report) {
    return Text(report.Choice.Series) + QStringLiteral(" ") + QString::number(report.Choice.Size);
}

double DrawHeader(SheetPainter& sheet, const SectionReport& report, const SheetStamp& stamp) {
    double y = 12;
    sheet.Persian({ Margin + 80, y, ContentWidth - 80, 10 }, Utf8(ReportHeadings::SheetTitle), 16);
    sheet.Latin(
        { Margin, y, 80, 6 }, Text(ProductTitle), 14, Qt::AlignLeft | Qt::AlignVCenter, true);
    sheet.Latin({ Margin, y + 6, 80, 4 }, Text(VersionLine), 8);
    y += 11;
    sheet.Latin({ Margin, y, ContentWidth, RowHeight }, QStringLiteral("Date: ") + stamp.Date, 8);
    y += RowHeight;
    sheet.Latin({ Margin, y, ContentWidth, RowHeight },
        QStringLiteral("Table file: ") + Text(report.TableFile), 8);
    y += RowHeight + 1;
    sheet.SetPen(0.5);
    sheet.Line(Margin, y, Margin + ContentWidth, y);
    return y + 2;
}

double DrawProfile(SheetPainter& sheet, const SectionReport& report, double y) {
    y = sheet.Heading(y, Utf8(ReportHeadings::Profile));
    const ProfilData& p = report.Profile;
    return DrawTable(sheet, Margin, y, { 30, 20, 20, 20, 20, 23, 23, 24 },
               { QStringLiteral("profile"), QStringLiteral("h cm"), QStringLiteral("b cm"),
                   QStringLiteral("tf cm"), QStringLiteral("tw cm"), QStringLiteral("A cm²"),
                   QStringLiteral("Ix cm⁴"), QStringLiteral("Iy cm⁴") },
               { { SeriesAndSize(report), Value(p.H), Value(p.B), Value(p.Tf), Value(p.Tw),
                   Value(p.A), Value(p.Ix), Value(p.Iy) } })
        + 2;
}

double DrawPlates(
    SheetPainter& sheet, const SectionReport& report, double x, double y, double width) {
    y = sheet.Heading(x, y, width, Utf8(ReportHeadings::Plates));
    sheet.Persian({ x, y, width, 5.5 },
        report.IsDouble ? Utf8(ReportHeadings::Double) : Utf8(ReportHeadings::Single), 9, false);
    if (report.IsDouble)
        sheet.Latin({ x, y, width - 30, 5.5 },
            QStringLiteral("e = %1 cm").arg(Value(report.AxisDistance)), 8);
    y += 6;
    std::vector<QStringList> rows;
    const auto horizontal = [&rows](const std::optional<HorizontalPlateReport>& plate,
                                const QString& name, const QString& sign) {
        if (plate)
            rows.push_back({ name, Value(plate->Width), Value(plate->Thickness),
                sign + Value(plate->Distance) });
    };
    horizontal(report.Top, QStringLiteral("top plate"), QStringLiteral("y = +"));
    horizontal(report.Bottom, QStringLiteral("bottom plate"), QStringLiteral("y = −"));
    if (report.Sides)
        rows.push_back({ QStringLiteral("side plates"), Value(report.Sides->Height),
            Value(report.Sides->Thickness),
            QStringLiteral("x = ±") + Value(report.Sides->Distance) });
    if (rows.empty()) {
        sheet.Latin({ x, y, width, RowHeight }, QStringLiteral("no plates"), 8);
        return y + RowHeight;
    }
    return DrawTable(sheet, x, y, { 22, 21, 21, width - 64 },
        { QStringLiteral("plate"), QStringLiteral("size cm"), QStringLiteral("thick. cm"),
            QStringLiteral("position cm") },
        rows);
}

double DrawWindowValues(
    SheetPainter& sheet, const SectionReport& report, double x, double y, double width) {
    y = sheet.Heading(x, y, width, Utf8(ReportHeadings::WindowValues));
    // Laid out as the window shows them: H, B, A; Ix, Iy; Wx, Wy.
    const std::array<std::array<int, 3>, 3> rows { { { 0, 1, 2 }, { 3, 4, -1 }, { 5, 6, -1 } } };
    for (const auto& row : rows) {
        double cellX = x;
        for (const int index : row) {
            if (index >= 0) {
                const auto i = static_cast<std::size_t>(index);
                sheet.Latin(
                    { cellX, y, width / 3, 5.5 }, WindowCaption(report.WindowText[i], i), 9.5);
            }
            cellX += width / 3;
        }
        y += 5.5;
    }
    return y;
}

// The plastic properties under the window's values, one row each.
void DrawPlastic(
    SheetPainter& sheet, const SectionReport& report, double x, double y, double width) {
    y = sheet.Heading(x, y, width, Utf8(ReportHeadings::Plastic));
    if (!report.Plastic) {
        sheet.Latin({ x, y, width, RowHeight }, QStringLiteral("none: see the notes"), 8);
        return;
    }
    for (const CentroidalRow& row : PlasticRows(*report.Plastic)) {
        sheet.Latin({ x + 1, y, width - 36, RowHeight }, Text(row.Meaning), 8);
        sheet.Latin({ x + width - 36, y, 12, RowHeight }, Text(row.Symbol), 8,
            Qt::AlignLeft | Qt::AlignVCenter, true);
        sheet.Latin({ x + width - 26, y, 18, RowHeight }, Value(row.Value), 8,
            Qt::AlignRight | Qt::AlignVCenter);
        sheet.Latin({ x + width - 7, y, 7, RowHeight }, Text(row.Unit), 8);
        y += RowHeight;
    }
}

void DrawSectionDrawing(SheetPainter& sheet, const SectionReport& report, const QRectF& box) {
    const std::optional<SectionGeometry> geometry = SectionGeometryOf(report);
    if (!geometry)
        return;
    // The span of the drawing with its dimension lines.
    double left = geometry->Left;
    double right = geometry->Right;
    double bottom = geometry->Bottom;
    double top = geometry->Top;
    for (const DimensionLine& d : geometry->Dimensions) {
        if (d.Horizontal) {
            bottom = std::min(bottom, d.Offset);
            top = std::max(top, d.Offset);
        } else {
            left = std::min(left, d.Offset);
            right = std::max(right, d.Offset);
        }
    }
    // Room for the texts beyond the outermost dimension lines.
    constexpr double TextRoom = 5;
    const double usableWidth = box.width() - 2 * TextRoom;
    const double usableHeight = box.height() - 2 * TextRoom - 5;
    double scale = std::min(usableWidth / (right - left), usableHeight / (top - bottom));
    const char* scaleName = nullptr;
    for (const auto& [paperPerCm, name] : DrawingScales) {
        if (paperPerCm <= scale) {
            scale = paperPerCm;
            scaleName = name;
            break;
        }
    }
    if (!std::isfinite(scale) || scale <= 0)
        return;

    const double centreX = box.x() + box.width() * 0.5 - (left + right) * 0.5 * scale;
    const double centreY = box.y() + 5 + (box.height() - 5) * 0.5 + (bottom + top) * 0.5 * scale;
    const auto at = [&](double xCm, double yCm) {
        return sheet.Point(centreX + xCm * scale, centreY - yCm * scale);
    };

    QPainter& painter = sheet.Painter();
    sheet.SetPen(0.35);
    painter.setBrush(Qt::NoBrush);
    const double radiusScale = scale * sheet.Unit();
    for (const Outline& outline : geometry->Outlines) {
        // Qt's arcs, like the outline's, turn counter-clockwise for positive angles as the
        // page shows them.
        QPainterPath path;
        const std::vector<OutlineVertex>& vertices = outline.Vertices;
        path.moveTo(at(vertices.front().X, vertices.front().Y));
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const OutlineVertex& vertex = vertices[i];
            const OutlineVertex& next = vertices[(i + 1) % vertices.size()];
            if (vertex.Bulge == 0) {
                path.lineTo(at(next.X, next.Y));
                continue;
            }
            const OutlineArc& arc = vertex.Arc;
            const double r = arc.Radius * radiusScale;
            const QPointF centre = at(arc.CentreX, arc.CentreY);
            const double start = std::atan2(vertex.Y - arc.CentreY, vertex.X - arc.CentreX);
            path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                qRadiansToDegrees(start), qRadiansToDegrees(arc.Sweep));
        }
        path.closeSubpath();
        painter.drawPath(path);
    }

    const double arm = 2.5 / scale;
    sheet.SetPen(0.18, QColor(160, 0, 0));
    const PointCm c = geometry->Centroid;
    painter.drawLine(at(c.X - arm, c.Y), at(c.X + arm, c.Y));
    painter.drawLine(at(c.X, c.Y - arm), at(c.X, c.Y + arm));

    const double tick = 0.8 / scale;
    const double overshoot = 1.2 / scale;
    sheet.SetPen(0.13);
    for (const DimensionLine& d : geometry->Dimensions) {
        const auto point = [&d, &at](double along, double across) {
            return d.Horizontal ? at(along, across) : at(across, along);
        };
        const double beyond = d.Offset + (d.Offset > d.Base ? overshoot : -overshoot);
        painter.drawLine(point(d.From, d.Offset), point(d.To, d.Offset));
        for (const double end : { d.From, d.To }) {
            painter.drawLine(point(end, d.Base), point(end, beyond));
            painter.drawLine(
                point(end - tick, d.Offset - tick), point(end + tick, d.Offset + tick));
        }
        const QString text = QString::fromStdString(DimensionText(d, 1, DimensionDigits, " × "));
        const QPointF middle = point((d.From + d.To) * 0.5, d.Offset);
        painter.save();
        painter.translate(middle);
        if (!d.Horizontal)
            painter.rotate(-90);
        painter.setFont(SheetLatinFont(7, false));
        const double u = sheet.Unit();
        painter.drawText(QRectF(-30 * u, -4 * u, 60 * u, 3.7 * u),
            static_cast<int>(Qt::AlignHCenter | Qt::AlignBottom), text);
        painter.restore();
    }
    sheet.Latin({ box.x(), box.bottom() - 4, box.width(), 4 },
        QStringLiteral("scale %1, dimensions in cm").arg(QString::fromUtf8(scaleName)), 7,
        Qt::AlignLeft | Qt::AlignVCenter);
}

double DrawParts(SheetPainter& sheet, const SectionReport& report, double y) {
    y = sheet.Heading(y, Utf8(ReportHeadings::Parts));
    std::vector<QStringList> rows;
    for (const SectionPart& part : report.Parts) {
        rows.push_back({ Text(part.Name), Value(part.A), Value(part.X), Value(part.Y),
            Value(part.Ix0), Value(part.Iy0), Value(part.IxTransfer), Value(part.IyTransfer) });
    }
    return DrawTable(sheet, Margin, y, { 28, 18, 18, 18, 24, 24, 25, 25 },
               { QStringLiteral("part"), QStringLiteral("A cm²"), QStringLiteral("x cm"),
                   QStringLiteral("y cm"), QStringLiteral("Ix0 cm⁴"), QStringLiteral("Iy0 cm⁴"),
                   QStringLiteral("A(y−yc)² cm⁴"), QStringLiteral("A·x² cm⁴") },
               rows)
        + 2;
}

double DrawCentroidal(SheetPainter& sheet, const SectionReport& report, double y) {
    y = sheet.Heading(y, Utf8(ReportHeadings::Centroidal));
    const auto rows = CentroidalRows(report.Centroidal);
    // Two columns of rows side by side.
    constexpr std::size_t FirstColumn = 7;
    const double columnWidth = ContentWidth / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double x = Margin + (i < FirstColumn ? 0 : columnWidth);
        const double rowY = y + RowHeight * static_cast<double>(i % FirstColumn);
        const CentroidalRow& row = rows[i];
        sheet.Latin({ x + 1, rowY, 40, RowHeight }, Text(row.Meaning), 8);
        sheet.Latin({ x + 41, rowY, 16, RowHeight }, Text(row.Symbol), 8,
            Qt::AlignLeft | Qt::AlignVCenter, true);
        sheet.Latin({ x + 55, rowY, 22, RowHeight }, Value(row.Value), 8,
            Qt::AlignRight | Qt::AlignVCenter);
        sheet.Latin({ x + 78, rowY, 12, RowHeight }, Text(row.Unit), 8);
    }
    return y + RowHeight * FirstColumn + 2;
}

void DrawNotes(SheetPainter& sheet, const SectionReport& report, double y) {
    y = sheet.Heading(y, Utf8(ReportHeadings::Notes));
    if (report.Notes.empty()) {
        sheet.Latin({ Margin, y, ContentWidth, RowHeight },
            QStringLiteral("The window's values agree with the centroidal properties."), 8);
        return;
    }
    QPainter& painter = sheet.Painter();
    painter.setFont(SheetLatinFont(8, false));
    const double bottom = PageHeight - Margin - 6;
    for (const std::string& note : report.Notes) {
        const QRectF area = sheet.Rect(Margin, y, ContentWidth, bottom - y);
        const QString text = QStringLiteral("• ") + Text(note);
        const int flags = static_cast<int>(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        const QRectF used = painter.boundingRect(area, flags, text);
        painter.drawText(area, flags, text);
        y += used.height() / sheet.Unit() + 1;
        if (y >= bottom)
            break;
    }
}

void DrawFooter(SheetPainter& sheet) {
    const double y = PageHeight - Margin - 4;
    sheet.SetPen(0.3);
    sheet.Line(Margin, y, Margin + ContentWidth, y);
    sheet.Latin({ Margin, y + 0.5, ContentWidth, 4 },
        QStringLiteral("%1 · calculation sheet · page 1 of %2")
            .arg(Text(ProductTitle))
            .arg(sheet.Pages),
        7);
}

void DrawFirstPage(
    QPainter& painter, const SectionReport& report, const SheetStamp& stamp, int pages) {
    SheetPainter sheet(painter);
    sheet.Pages = pages;
    painter.setRenderHint(QPainter::Antialiasing);
    double y = DrawHeader(sheet, report, stamp);
    if (report.Fault != ArithmeticFault::None) {
        sheet.Latin({ Margin, y, ContentWidth, 8 },
            QStringLiteral("No results: ") + Text(std::string(FaultMessage(report.Fault))), 10);
        DrawFooter(sheet);
        return;
    }
    y = DrawProfile(sheet, report, y);

    // The drawing on the left, the arrangement, plates and the window's values on the right.
    constexpr double DrawingWidth = 92;
    constexpr double ColumnGap = 4;
    const double columnX = Margin + DrawingWidth + ColumnGap;
    const double columnWidth = ContentWidth - DrawingWidth - ColumnGap;
    (void)sheet.Heading(Margin, y, DrawingWidth, Utf8(ReportHeadings::Drawing));
    constexpr double DrawingHeight = 88;
    DrawSectionDrawing(sheet, report, { Margin, y + 8, DrawingWidth, DrawingHeight });
    double columnY = DrawPlates(sheet, report, columnX, y, columnWidth) + 3;
    columnY = DrawWindowValues(sheet, report, columnX, columnY, columnWidth) + 3;
    DrawPlastic(sheet, report, columnX, columnY, columnWidth);
    y += 8 + DrawingHeight + 2;

    y = DrawParts(sheet, report, y);
    y = DrawCentroidal(sheet, report, y);
    DrawNotes(sheet, report, y);
    DrawFooter(sheet);
}

} // namespace

SheetStamp TodaysStamp() {
    return { QDate::currentDate().toString(Qt::ISODate) };
}

void DrawCalculationSheet(QPainter& painter, const SectionReport& report, const SheetStamp& stamp,
    const ColumnCheckRun* check) {
    // The check's page follows where the device has pages.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
    const bool checkPage = check != nullptr && paged != nullptr;
    DrawFirstPage(painter, report, stamp, checkPage ? 2 : 1);
    if (checkPage && paged->newPage())
        DrawColumnCheckPage(painter, report, *check, stamp);
}

std::string WriteSheetPdf(const SectionReport& report, const std::string& path,
    const SheetStamp& stamp, const ColumnCheckRun* check) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // The resolution of a high-resolution printer, so the two lay out alike.
    writer.setResolution(1200);
    writer.setCreator(QString::fromUtf8(ProductTitle));
    writer.setTitle(QStringLiteral("Calculation sheet %1").arg(SeriesAndSize(report)));
    QPainter painter;
    if (!painter.begin(&writer))
        return "Cannot write '" + path + "'";
    DrawCalculationSheet(painter, report, stamp, check);
    if (!painter.end())
        return "Cannot write '" + path + "'";
    return {};
}
