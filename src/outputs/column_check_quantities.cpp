#include "outputs/column_check_quantities.h"

namespace {

constexpr const char* Cm = "cm";
constexpr const char* Mpa = "MPa";

} // namespace

std::vector<Quantity> ColumnCheckQuantities(const ColumnCheckRun& run) {
    const ColumnCheck& c = run.Check;
    // A refused input leaves the others unknown.
    if (c.Refusal && c.Refusal->Kind == RefusalKind::InvalidInput)
        return {};
    const ColumnCheckInput& in = run.Input;
    std::vector<Quantity> rows {
        { "Fy", in.Fy, Mpa },
        { "E", SteelModulus, Mpa },
        { "KLx", in.KLx, Cm },
        { "KLy", in.KLy, Cm },
    };
    if (in.BattenSpacing)
        rows.push_back({ "a", *in.BattenSpacing, Cm });
    if (c.Refusal)
        return rows;
    rows.insert(rows.end(),
        {
            { "rx", c.Rx, Cm },
            { "ry", c.Ry, Cm },
            { "KLr_x", c.KLrX, "" },
            { "KLr_y", c.KLrY, "" },
        });
    if (c.Battens) {
        rows.push_back({ "ri", c.Battens->Ri, Cm });
        rows.push_back({ "a_ri", c.Battens->ARi, "" });
        if (c.Battens->Ki)
            rows.push_back({ "Ki", *c.Battens->Ki, "" });
        rows.push_back({ "KLr_m", c.Battens->KLrM, "" });
    }
    rows.insert(rows.end(),
        {
            { "KLr", c.KLr, "" },
            { "Fe", c.Fe, Mpa },
            { "Fcr", c.Fcr, Mpa },
            { "Ae", c.Ae, "cm²" },
            { "Pn", c.Pn, "kN" },
            { "phi_Pn", c.PhiPn, "kN" },
            { "Pn_over_Omega", c.PnOverOmega, "kN" },
            { "Pn", TonnesForce(c.Pn), "tf" },
            { "phi_Pn", TonnesForce(c.PhiPn), "tf" },
            { "Pn_over_Omega", TonnesForce(c.PnOverOmega), "tf" },
        });
    return rows;
}

std::vector<Quantity> CopiedQuantities(const SectionReport& report, const ColumnCheckRun* check) {
    std::vector<Quantity> quantities = ReportQuantities(report);
    if (check != nullptr && !quantities.empty()) {
        const std::vector<Quantity> more = ColumnCheckQuantities(*check);
        quantities.insert(quantities.end(), more.begin(), more.end());
    }
    return quantities;
}
