#include "design/column_check_html.h"

#include "design/column_check_rows.h"
#include "design/column_check_text_fa.h"
#include "outputs/report_quantities.h"
#include "report/report_number.h"

#include <algorithm>

namespace {

std::string Value(double value) {
    return ReadableNumber(value, 4);
}

std::string Heading(const std::string& text) {
    return "<h3 dir=\"rtl\" align=\"right\">" + HtmlEscaped(text) + "</h3>\n";
}

std::string Paragraph(const std::string& text, const char* style = nullptr) {
    std::string html = "<p dir=\"rtl\" align=\"right\"";
    if (style != nullptr)
        html += std::string(" style=\"") + style + "\"";
    return html + ">" + HtmlEscaped(text) + "</p>\n";
}

constexpr const char* TableStart
    = "<table align=\"right\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">\n";

// The first cell on the right: the cells are written from the left.
std::string RtlRow(std::vector<std::string> cells, bool header = false) {
    const char* tag = header ? "th" : "td";
    std::reverse(cells.begin(), cells.end());
    std::string row = "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool caption = i + 1 == cells.size();
        row += std::string("<") + tag + " align=\"" + (caption ? "right" : "center") + "\""
            + (caption ? " dir=\"rtl\"" : "") + ">" + HtmlEscaped(cells[i]) + "</" + tag + ">";
    }
    return row + "</tr>\n";
}

std::string ValueTable(const std::vector<CheckValueRow>& rows) {
    std::string html = TableStart;
    for (const CheckValueRow& row : rows)
        html += RtlRow({ row.Caption, CheckValueText(row, Value) });
    return html + "</table>\n";
}

// Tables float right in Qt's rich text; a clear paragraph keeps the next heading below.
constexpr const char* Clear = "<br clear=\"all\">\n";

} // namespace

std::string NoLengthsHtml() {
    return Paragraph(CheckCaptions::NoLengths);
}

std::string ColumnCheckHtml(const ColumnCheckRun& run, bool withInputs) {
    const ColumnCheck& check = run.Check;
    std::string html
        = "<h2 dir=\"rtl\" align=\"right\">" + HtmlEscaped(CheckTitle(check)) + "</h2>\n";
    if (const std::vector<CheckValueRow> inputs = CheckInputRows(run);
        withInputs && !inputs.empty())
        html += Heading(CheckCaptions::Inputs) + ValueTable(inputs) + Clear;
    if (check.Refusal) {
        return html + Heading(CheckCaptions::Refused)
            + Paragraph(RefusalTextFa(*check.Refusal), "color:#b00000; font-weight:bold");
    }
    html += Heading(CheckCaptions::Elements) + TableStart + RtlRow(ElementTableHeads(), true);
    for (const CompressionElement& element : check.Elements)
        html += RtlRow(ElementTableCells(element, Value));
    html += "</table>\n" + std::string(Clear);
    html += Heading(CheckCaptions::Slenderness) + ValueTable(CheckSlendernessRows(check)) + Clear;
    html += Heading(CheckCaptions::Strength) + ValueTable(CheckStrengthRows(check)) + Clear;
    if (!check.Checks.empty()) {
        html += Heading(std::string(CheckCaptions::TiePlateRules) + " (E6.2)") + TableStart
            + RtlRow(RuleTableHeads(), true);
        for (const CheckLine& line : check.Checks)
            html += RtlRow(RuleTableCells(line, Value));
        html += "</table>\n" + std::string(Clear);
    }
    html += Heading(CheckCaptions::Notes) + "<ul dir=\"rtl\">\n";
    for (const std::string& note : CheckNotes(check))
        html += "<li dir=\"rtl\" align=\"right\">" + HtmlEscaped(note) + "</li>\n";
    return html + "</ul>\n";
}
