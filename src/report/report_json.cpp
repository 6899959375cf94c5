#include "report/report_formats.h"

#include <nlohmann/json.hpp>

namespace {

// Keys in the order the issue lists them.
using Json = nlohmann::ordered_json;

// Numbers as JSON numbers; nlohmann writes the shortest text that reads back as the same
// double. A zero is written without its sign.
Json Num(double value) {
    return value == 0 ? 0.0 : value;
}

Json HorizontalPlate(const std::optional<HorizontalPlateReport>& plate) {
    if (!plate)
        return nullptr;
    Json j = Json::object();
    j["width"] = Num(plate->Width);
    j["thickness"] = Num(plate->Thickness);
    j["distance"] = Num(plate->Distance);
    return j;
}

Json SidePlates(const std::optional<SidePlatesReport>& sides) {
    if (!sides)
        return nullptr;
    Json j = Json::object();
    j["height"] = Num(sides->Height);
    j["thickness"] = Num(sides->Thickness);
    j["distance"] = Num(sides->Distance);
    return j;
}

// line (when given), table, profile, arrangement, axis_distance, plates.
Json Inputs(const SectionReport& report, std::optional<int> line) {
    Json j = Json::object();
    if (line)
        j["line"] = *line;
    j["table"] = report.TableFile;
    const ProfilData& p = report.Profile;
    Json profile = Json::object();
    profile["series"] = report.Choice.Series;
    profile["size"] = report.Choice.Size;
    profile["h"] = Num(p.H);
    profile["b"] = Num(p.B);
    profile["tf"] = Num(p.Tf);
    profile["tw"] = Num(p.Tw);
    profile["A"] = Num(p.A);
    profile["Ix"] = Num(p.Ix);
    profile["Iy"] = Num(p.Iy);
    j["profile"] = std::move(profile);
    j["arrangement"] = report.IsDouble ? "double" : "single";
    j["axis_distance"] = report.IsDouble ? Num(report.AxisDistance) : Json(nullptr);
    Json plates = Json::object();
    plates["top"] = HorizontalPlate(report.Top);
    plates["bottom"] = HorizontalPlate(report.Bottom);
    plates["sides"] = SidePlates(report.Sides);
    j["plates"] = std::move(plates);
    return j;
}

constexpr const char* WindowKeys[ResultCount] = { "H", "B", "A", "Ix", "Iy", "Wx", "Wy" };

// One line; text that is not valid UTF-8 (a table file's name, say) gets U+FFFD.
std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string ReportJson(const SectionReport& report, std::optional<int> line) {
    Json j = Inputs(report, line);
    if (report.Fault != ArithmeticFault::None) {
        j["error"] = std::string(FaultMessage(report.Fault));
        return Dump(j);
    }

    const SectionValues& w = report.Window;
    const double values[ResultCount] = { w.H, w.B, w.A, w.Ix, w.Iy, w.Wx, w.Wy };
    Json window = Json::object();
    Json windowText = Json::object();
    for (std::size_t i = 0; i < ResultCount; ++i) {
        window[WindowKeys[i]] = Num(values[i]);
        windowText[WindowKeys[i]] = report.WindowText[i];
    }
    j["window"] = std::move(window);
    j["window_text"] = std::move(windowText);

    const CentroidalProperties& c = report.Centroidal;
    Json centroidal = Json::object();
    centroidal["A"] = Num(c.A);
    centroidal["y_centroid"] = Num(c.YCentroid);
    centroidal["Ix"] = Num(c.Ix);
    centroidal["Iy"] = Num(c.Iy);
    centroidal["y_top"] = Num(c.YTop);
    centroidal["y_bottom"] = Num(c.YBottom);
    centroidal["x_max"] = Num(c.XMax);
    centroidal["Wx_top"] = Num(c.WxTop);
    centroidal["Wx_bottom"] = Num(c.WxBottom);
    centroidal["Wy"] = Num(c.Wy);
    centroidal["ix"] = Num(c.RadiusX);
    centroidal["iy"] = Num(c.RadiusY);
    centroidal["mass_per_m"] = Num(c.MassPerMetre);
    j["centroidal"] = std::move(centroidal);

    Json parts = Json::array();
    for (const SectionPart& part : report.Parts) {
        Json p = Json::object();
        p["part"] = part.Name;
        p["A"] = Num(part.A);
        p["x"] = Num(part.X);
        p["y"] = Num(part.Y);
        p["Ix0"] = Num(part.Ix0);
        p["Iy0"] = Num(part.Iy0);
        parts.push_back(std::move(p));
    }
    j["parts"] = std::move(parts);
    j["notes"] = report.Notes;
    return Dump(j);
}

std::string ErrorJson(int line, std::string_view message) {
    Json j = Json::object();
    j["line"] = line;
    j["error"] = std::string(message);
    return Dump(j);
}
