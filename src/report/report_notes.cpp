#include "report/report_notes.h"

#include "report/report_number.h"

#include <algorithm>
#include <cmath>

// Which window values can differ from the centroidal ones, and why (the window's
// computation is in section/section_properties.cpp):
// - A and Iy: never. The window adds the same parts' areas, and its Iy is the same
//   parallel-axis sum (profiles at ±e/2, plates on the axis, side plates at ±Dv).
// - Ix: only with one cover plate and side plates. The window puts the centroid where the
//   profiles and the cover plate alone put it (s) and adds the side plates' own Tv·Hv³/12
//   only, about mid-height. The true Ix is larger by (2·Hv·Tv)·s·y_centroid: the window is
//   on the safe side.
// - Wx: with one cover plate always. The window divides by h/2 + Th + s, which is not the
//   distance to either extreme fibre: with the plate on the flange it is more than both
//   (safe side); with the plate held clear by a typed distance, or with side plates that
//   stand out beyond the cover plate or beyond the far flange, the farthest fibre can be
//   farther away than the divisor (unsafe side). With two plates or none the section is
//   symmetric, H is its true height and 2·Ix/H is exact.
// - H: with one cover plate and side plates taller than the profile, the window's
//   h/2 + Dh + Th/2 (or Hv when more) misses the side plates' ends beyond the far flange.
// - B and Wy: only for a state the window's controls do not make (horizontal plates ready
//   with neither box ticked: the window's B takes the plate width although no plate takes
//   part). The generic note covers it and anything not foreseen here.

namespace {

bool Differs(double window, double centroidal) {
    return std::abs(window - centroidal) > NoteTolerance * std::abs(centroidal);
}

std::string Num(double value) {
    return ReadableNumber(value, 5);
}

// "2.1 % smaller than"
std::string HowMuch(double window, double centroidal) {
    const char* direction = window < centroidal ? "smaller than" : "larger than";
    if (centroidal == 0)
        return direction;
    const double percent = std::abs(window - centroidal) / std::abs(centroidal) * 100;
    return ReadableNumber(percent, 2) + " % " + direction;
}

// For values that a strength or stiffness check divides by: less is on the safe side.
const char* Safety(double window, double centroidal) {
    return window < centroidal ? "on the safe side" : "on the unsafe side";
}

// "Ix: the window gives 2972.3 cm⁴, 2.1 % smaller than the centroidal Ix of 3036.1 cm⁴"
std::string Lead(
    const char* name, double window, double centroidal, const char* counterpart, const char* unit) {
    return std::string(name) + ": the window gives " + Num(window) + " " + unit + ", "
        + HowMuch(window, centroidal) + " " + counterpart + " of " + Num(centroidal) + " " + unit;
}

std::string Generic(const char* name, double window, double centroidal, const char* counterpart,
    const char* unit, bool resistance) {
    std::string note = Lead(name, window, centroidal, counterpart, unit)
        + "; the window's formula does not follow this arrangement of parts exactly";
    if (resistance)
        note += std::string("; ") + Safety(window, centroidal);
    return note + ".";
}

bool Near(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

// The part whose outer fibre is the highest (top) or lowest of the section; profiles come
// first among the parts, so they win a tie.
const SectionPart& FibrePart(const SectionReport& report, bool top) {
    const SectionPart* found = &report.Parts.front();
    double extreme = top ? found->Y + found->HalfHeight : found->Y - found->HalfHeight;
    for (const SectionPart& part : report.Parts) {
        const double edge = top ? part.Y + part.HalfHeight : part.Y - part.HalfHeight;
        if (top ? edge > extreme && !Near(edge, extreme) : edge < extreme && !Near(edge, extreme)) {
            extreme = edge;
            found = &part;
        }
    }
    return *found;
}

// "the bottom flange of the profile", "the top plate's outer face", ...
std::string FibreName(const SectionReport& report, bool top) {
    const char* side = top ? "top" : "bottom";
    switch (FibrePart(report, top).Kind) {
        case PartKind::Profile:
            return std::string("the ") + side
                + (report.IsDouble ? " flanges of the profiles" : " flange of the profile");
        case PartKind::TopPlate:
        case PartKind::BottomPlate:
            return "the cover plate's outer face";
        case PartKind::SidePlate:
            return std::string("the ") + side + " ends of the side plates";
    }
    return {};
}

} // namespace

std::vector<std::string> SectionNotes(const SectionReport& report, std::optional<double> shift) {
    std::vector<std::string> notes;
    if (report.Parts.empty())
        return notes;
    const ProfilData& p = report.Profile;
    const SectionValues& w = report.Window;
    const CentroidalProperties& c = report.Centroidal;
    const bool onePlate = report.Top.has_value() != report.Bottom.has_value();
    const HorizontalPlateReport* plate
        = onePlate ? (report.Top ? &*report.Top : &*report.Bottom) : nullptr;
    // The flange away from a single cover plate.
    const char* farFlange = report.Top ? "bottom flange" : "top flange";
    const char* profiles = report.IsDouble ? "profiles" : "profile";
    const char* profilesOf = report.IsDouble ? "profiles'" : "profile's";

    const double height = c.YTop + c.YBottom;
    if (Differs(w.H, height)) {
        if (onePlate && report.Sides && report.Sides->Height > p.H)
            notes.push_back(Lead("H", w.H, height, "the overall height y_top + y_bottom", "cm")
                + ": with one cover plate the window measures from the " + profilesOf + " "
                + farFlange + " to the cover plate's outer face, or takes the side plates' "
                + "height where that is more, and here the side plates stand out beyond the "
                + farFlange + ".");
        else
            notes.push_back(
                Generic("H", w.H, height, "the overall height y_top + y_bottom", "cm", false));
    }

    if (Differs(w.B, 2 * c.XMax))
        notes.push_back(Generic("B", w.B, 2 * c.XMax, "the overall width 2·x_max", "cm", false));

    if (Differs(w.A, c.A))
        notes.push_back(Generic("A", w.A, c.A, "the centroidal A", "cm²", true));

    const bool ixDiffers = Differs(w.Ix, c.Ix);
    if (ixDiffers) {
        if (onePlate && report.Sides && shift)
            notes.push_back(Lead("Ix", w.Ix, c.Ix, "the centroidal Ix", "cm⁴")
                + ": with one cover plate and side plates the window takes the side plates "
                + "about mid-height and keeps the centroid where the " + profiles
                + " and the cover plate alone put it (" + Num(*shift) + " cm from mid-height, "
                + "against " + Num(std::abs(c.YCentroid)) + " cm for the whole section), so "
                + "it leaves out " + Num(c.Ix - w.Ix) + " cm⁴ of parallel-axis terms; "
                + Safety(w.Ix, c.Ix) + ".");
        else
            notes.push_back(Generic("Ix", w.Ix, c.Ix, "the centroidal Ix", "cm⁴", true));
    }

    if (Differs(w.Iy, c.Iy))
        notes.push_back(Generic("Iy", w.Iy, c.Iy, "the centroidal Iy", "cm⁴", true));

    // The window's single Wx stands for the modulus a bending check uses: the one of the
    // fibre farthest from the neutral axis, where the stress is highest, that is the smaller
    // of Wx_top and Wx_bottom. For the symmetric sections both equal the window's 2·Ix/H;
    // comparing with the larger would pass an unsafe window value without a note.
    const double least = std::min(c.WxTop, c.WxBottom);
    if (Differs(w.Wx, least)) {
        const char* counterpart = "the least centroidal modulus min(Wx_top, Wx_bottom)";
        if (plate && shift) {
            const double divisor = p.H / 2 + plate->Thickness + *shift;
            const bool topFarther = c.YTop >= c.YBottom;
            const double farthest = std::max(c.YTop, c.YBottom);
            std::string why = "with one cover plate the window divides Ix by h/2 + Th + s = "
                + Num(divisor) + " cm, ";
            if (divisor > farthest) {
                why += "more than the distance to either extreme fibre (the farther, "
                    + FibreName(report, topFarther) + ", is " + Num(farthest)
                    + " cm from the centroid)";
            } else {
                why += "less than the " + Num(farthest) + " cm from the centroid to "
                    + FibreName(report, topFarther);
                const bool heldClear = 2 * plate->Distance - plate->Thickness > p.H * (1 + 1e-9);
                if (FibrePart(report, topFarther).Kind == PartKind::SidePlate)
                    why += ", since the side plates reach farther than the profile and the "
                           "cover plate and the divisor does not take them";
                else if (heldClear)
                    why += ", since the divisor does not follow the typed distance that "
                           "holds the cover plate clear of the flange";
            }
            if (ixDiffers)
                why += ", and its Ix leaves out parallel-axis terms of the side plates (see Ix)";
            notes.push_back(Lead("Wx", w.Wx, least, counterpart, "cm³") + ": " + why + "; "
                + Safety(w.Wx, least) + ".");
        } else {
            notes.push_back(Generic("Wx", w.Wx, least, counterpart, "cm³", true));
        }
    }

    if (Differs(w.Wy, c.Wy))
        notes.push_back(Generic("Wy", w.Wy, c.Wy, "the centroidal Wy", "cm³", true));
    return notes;
}
