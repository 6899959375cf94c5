#include "design/column_check_rows.h"

#include "design/column_check_text.h"
#include "design/column_check_text_fa.h"

namespace C = CheckCaptions;

namespace {

constexpr const char* Cm = "cm";
constexpr const char* Mpa = "MPa";
constexpr const char* Kn = "kN";

CheckValueRow Number(const char* caption, double value, const char* unit = "") {
    return { caption, value, {}, unit, std::nullopt };
}

CheckValueRow Text(const char* caption, std::string_view text) {
    return { caption, std::nullopt, std::string(text), {}, std::nullopt };
}

CheckValueRow Force(const char* caption, double kilonewtons) {
    return { caption, kilonewtons, {}, Kn, TonnesForce(kilonewtons) };
}

} // namespace

std::string CheckValueText(const CheckValueRow& row, NumberText number) {
    if (!row.Number)
        return row.Text;
    std::string text = number(*row.Number);
    if (!row.Unit.empty())
        text += " " + row.Unit;
    if (row.Tonnes)
        text += " (" + number(*row.Tonnes) + " tf)";
    return text;
}

std::vector<CheckValueRow> CheckInputRows(const ColumnCheckRun& run) {
    if (run.Check.Refusal && run.Check.Refusal->Kind == RefusalKind::InvalidInput)
        return {};
    const ColumnCheckInput& in = run.Input;
    std::vector<CheckValueRow> rows {
        Number(C::Fy, in.Fy, Mpa),
        Number(C::E, SteelModulus, Mpa),
        Number(C::KLx, in.KLx, Cm),
        Number(C::KLy, in.KLy, Cm),
    };
    if (in.BattenSpacing) {
        rows.push_back(Number(C::BattenSpacing, *in.BattenSpacing, Cm));
        rows.push_back(Text(C::Connection, ConnectionTextFa(in.Connection)));
    }
    if (in.TiePlates) {
        rows.push_back(Number(C::EndLength, in.TiePlates->EndLength, Cm));
        rows.push_back(Number(C::IntermediateLength, in.TiePlates->IntermediateLength, Cm));
        rows.push_back(Number(C::TiePlateThickness, in.TiePlates->Thickness, Cm));
    }
    return rows;
}

std::vector<CheckValueRow> CheckSlendernessRows(const ColumnCheck& check) {
    std::vector<CheckValueRow> rows {
        Number(C::Area, check.A, "cm²"),
        Number(C::Ix, check.Ix, "cm⁴"),
        Number(C::Iy, check.Iy, "cm⁴"),
        Number(C::Rx, check.Rx, Cm),
        Number(C::Ry, check.Ry, Cm),
        Number(C::SlendernessX, check.KLrX),
        Number(C::SlendernessY, check.KLrY),
    };
    if (check.Battens) {
        const BattenSlenderness& b = *check.Battens;
        rows.push_back(Number(C::ComponentRadius, b.Ri, Cm));
        rows.push_back(Number(C::ComponentSlenderness, b.ARi));
        if (b.Ki)
            rows.push_back(Number(C::Ki, *b.Ki));
        rows.push_back(Text(C::BattenEquationUsed, BattenEquationName(b.Equation)));
        rows.push_back(Number(C::ModifiedSlenderness, b.KLrM));
    }
    rows.push_back(Text(C::GoverningAxis, AxisName(check.GoverningAxis)));
    rows.push_back(Number(C::GoverningSlenderness, check.KLr));
    rows.push_back(Number(C::Fe, check.Fe, Mpa));
    return rows;
}

std::vector<CheckValueRow> CheckStrengthRows(const ColumnCheck& check) {
    return {
        Number(C::Fcr, check.Fcr, Mpa),
        Text(C::FcrEquationUsed, FcrEquationName(check.FcrEquationUsed)),
        Number(C::EffectiveArea, check.Ae, "cm²"),
        Force(C::Pn, check.Pn),
        Force(C::PhiPn, check.PhiPn),
        Force(C::PnOverOmega, check.PnOverOmega),
    };
}

std::vector<std::string> ElementTableHeads() {
    return { C::Element, C::Count, C::TableCase, "b cm", "t cm", "b/t", "λr", C::SlenderElement,
        "be cm" };
}

std::vector<std::string> ElementTableCells(const CompressionElement& element, NumberText number) {
    return { std::string(ElementNameFa(element.Kind)), std::to_string(element.Count),
        std::to_string(element.TableCase), number(element.B), number(element.T),
        number(element.Ratio), number(element.LambdaR), element.Slender ? C::Yes : C::No,
        number(element.Be) };
}

std::vector<std::string> RuleTableHeads() {
    return { C::Rule, "", C::RuleValue, C::RuleLimit, C::RuleResult };
}

std::vector<std::string> RuleTableCells(const CheckLine& line, NumberText number) {
    const bool lengths = line.Rule != CheckRule::ComponentSlenderness;
    const auto withUnit = [&](double value) { return number(value) + (lengths ? " cm" : ""); };
    std::string result = C::NotGiven;
    if (line.Ok)
        result = *line.Ok ? C::Passes : C::Fails;
    return { std::string(CheckRuleTextFa(line.Rule)), std::string(CheckRuleFormula(line.Rule)),
        line.Value ? withUnit(*line.Value) : "—", withUnit(line.Limit), result };
}

std::vector<std::string> CheckNotes(const ColumnCheck& check) {
    std::vector<std::string> notes;
    notes.reserve(check.Notes.size());
    for (const ColumnNote& note : check.Notes)
        notes.push_back(NoteTextFa(note));
    return notes;
}

std::string CheckTitle(const ColumnCheck& check) {
    return std::string(C::Title) + " (" + std::string(DesignCodeName(check.Code)) + ")";
}
