#include "details/details_html.h"

#include "outputs/centroidal_rows.h"
#include "outputs/report_headings.h"
#include "outputs/report_quantities.h"
#include "report/report_number.h"

#include <array>
#include <initializer_list>

namespace {

constexpr int DetailDigits = 6;

std::string Value(double value) {
    return ReadableNumber(value, DetailDigits);
}

// A Persian heading, right to left and on the right, as the window writes it.
std::string Heading(const char* text) {
    return std::string("<h3 dir=\"rtl\" align=\"right\">") + text + "</h3>\n";
}

std::string Row(std::initializer_list<std::string> cells, bool header = false) {
    const char* tag = header ? "th" : "td";
    std::string row = "<tr>";
    bool first = true;
    for (const std::string& cell : cells) {
        row += std::string("<") + tag + (first ? " align=\"left\"" : " align=\"right\"") + ">"
            + HtmlEscaped(cell) + "</" + tag + ">";
        first = false;
    }
    return row + "</tr>\n";
}

constexpr const char* TableStart = "<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n";

std::string ProfileTable(const SectionReport& report) {
    const ProfilData& p = report.Profile;
    return TableStart
        + Row({ "profile", "h cm", "b cm", "tf cm", "tw cm", "A cm²", "Ix cm⁴", "Iy cm⁴" }, true)
        + Row({ report.Choice.Series + " " + std::to_string(report.Choice.Size), Value(p.H),
            Value(p.B), Value(p.Tf), Value(p.Tw), Value(p.A), Value(p.Ix), Value(p.Iy) })
        + "</table>\n";
}

std::string PlatesTable(const SectionReport& report) {
    std::string html = std::string("<p dir=\"rtl\" align=\"right\">")
        + (report.IsDouble ? ReportHeadings::Double : ReportHeadings::Single) + "</p>\n";
    if (report.IsDouble)
        html += "<p>axis distance e = " + Value(report.AxisDistance) + " cm</p>\n";
    if (!report.Top && !report.Bottom && !report.Sides)
        return html + "<p>no plates</p>\n";
    html += TableStart;
    html += Row({ "plate", "size cm", "thickness cm", "position cm" }, true);
    if (report.Top)
        html += Row({ "top plate", Value(report.Top->Width), Value(report.Top->Thickness),
            "y = +" + Value(report.Top->Distance) });
    if (report.Bottom)
        html += Row({ "bottom plate", Value(report.Bottom->Width), Value(report.Bottom->Thickness),
            "y = −" + Value(report.Bottom->Distance) });
    if (report.Sides)
        html += Row({ "side plates", Value(report.Sides->Height), Value(report.Sides->Thickness),
            "x = ±" + Value(report.Sides->Distance) });
    return html + "</table>\n";
}

std::string PartsTable(const SectionReport& report) {
    std::string html = TableStart;
    html += Row(
        { "part", "A cm²", "x cm", "y cm", "Ix0 cm⁴", "Iy0 cm⁴", "A(y−yc)² cm⁴", "A·x² cm⁴" },
        true);
    for (const SectionPart& part : report.Parts) {
        html += Row({ part.Name, Value(part.A), Value(part.X), Value(part.Y), Value(part.Ix0),
            Value(part.Iy0), Value(part.IxTransfer), Value(part.IyTransfer) });
    }
    return html + "</table>\n";
}

std::string WindowValues(const SectionReport& report) {
    std::string html = "<p>";
    for (std::size_t i = 0; i < ResultCount; ++i) {
        html += HtmlEscaped(report.WindowText[i]) + WindowCaptionExponents[i];
        html += i + 1 < ResultCount ? "&nbsp;&nbsp;&nbsp; " : "";
    }
    return html + "</p>\n";
}

std::string CentroidalTable(const SectionReport& report) {
    std::string html = TableStart;
    for (const CentroidalRow& row : CentroidalRows(report.Centroidal))
        html += Row({ row.Meaning, row.Symbol, Value(row.Value), row.Unit });
    return html + "</table>\n";
}

std::string PlasticTable(const SectionReport& report) {
    if (!report.Plastic)
        return "<p>No plastic values (see the notes).</p>\n";
    std::string html = TableStart;
    for (const CentroidalRow& row : PlasticRows(*report.Plastic))
        html += Row({ row.Meaning, row.Symbol, Value(row.Value), row.Unit });
    return html + "</table>\n";
}

std::string NotesList(const SectionReport& report) {
    if (report.Notes.empty())
        return "<p>The window's values agree with the centroidal properties.</p>\n";
    std::string html = "<ul>\n";
    for (const std::string& note : report.Notes)
        html += "<li>" + HtmlEscaped(note) + "</li>\n";
    return html + "</ul>\n";
}

} // namespace

std::string ReportDetailsHtml(const SectionReport& report, std::string_view appendix) {
    std::string html = "<html><body>\n";
    if (report.Fault != ArithmeticFault::None) {
        return html + "<p style=\"color:#b00000\"><b>No results: "
            + HtmlEscaped(FaultMessage(report.Fault)) + "</b></p>\n</body></html>\n";
    }
    html += "<p>Table file: " + HtmlEscaped(report.TableFile) + "</p>\n";
    html += Heading(ReportHeadings::Profile) + ProfileTable(report);
    html += Heading(ReportHeadings::Plates) + PlatesTable(report);
    html += Heading(ReportHeadings::Parts) + PartsTable(report);
    html += Heading(ReportHeadings::WindowValues) + WindowValues(report);
    html += Heading(ReportHeadings::Centroidal) + CentroidalTable(report);
    html += Heading(ReportHeadings::Plastic) + PlasticTable(report);
    html += Heading(ReportHeadings::Notes) + NotesList(report);
    html += appendix;
    return html + "</body></html>\n";
}
