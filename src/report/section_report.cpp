#include "report/section_report.h"

#include "report/report_notes.h"
#include "section/plastic_moduli.h"
#include "section/stack_arena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

SectionPart MakePart(PartKind kind, PartSide side, const char* name, double a, double x, double y,
    double ix0, double iy0, double halfHeight, double halfWidth) {
    SectionPart part;
    part.Kind = kind;
    part.Side = side;
    part.Name = name;
    part.A = a;
    part.X = x;
    part.Y = y;
    part.Ix0 = ix0;
    part.Iy0 = iy0;
    part.HalfHeight = halfHeight;
    part.HalfWidth = halfWidth;
    return part;
}

// The parts exactly where the window's computation takes them: the top (bottom) plate
// when HasTopPlate (HasBottomPlate), the side plates when VerPlateOn is 1.
std::vector<SectionPart> PartsOf(const SectionState& state, bool isDouble) {
    const ProfilData& p = state.Profil;
    std::vector<SectionPart> parts;
    parts.reserve(6);
    if (isDouble) {
        const double half = state.AxisDist / 2;
        parts.push_back(MakePart(PartKind::Profile, PartSide::Left, "left profile", p.A, -half, 0,
            p.Ix, p.Iy, p.H / 2, p.B / 2));
        parts.push_back(MakePart(PartKind::Profile, PartSide::Right, "right profile", p.A, half, 0,
            p.Ix, p.Iy, p.H / 2, p.B / 2));
    } else {
        parts.push_back(MakePart(PartKind::Profile, PartSide::Middle, "profile", p.A, 0, 0, p.Ix,
            p.Iy, p.H / 2, p.B / 2));
    }

    const double Bh = state.HorPlateB;
    const double Th = state.HorPlateT;
    const double Dh = state.HorPlateD;
    const double plateA = Bh * Th;
    const double plateIx0 = Bh * Th * Th * Th / 12;
    const double plateIy0 = Th * Bh * Bh * Bh / 12;
    if (HasTopPlate(state.HorPlateFlags))
        parts.push_back(MakePart(PartKind::TopPlate, PartSide::Middle, "top plate", plateA, 0, Dh,
            plateIx0, plateIy0, Th / 2, Bh / 2));
    if (HasBottomPlate(state.HorPlateFlags))
        parts.push_back(MakePart(PartKind::BottomPlate, PartSide::Middle, "bottom plate", plateA, 0,
            -Dh, plateIx0, plateIy0, Th / 2, Bh / 2));

    if (state.VerPlateOn == 1) {
        const double Hv = state.VerPlateH;
        const double Tv = state.VerPlateT;
        const double Dv = state.VerPlateD;
        const double sideA = Hv * Tv;
        const double sideIx0 = Tv * Hv * Hv * Hv / 12;
        const double sideIy0 = Hv * Tv * Tv * Tv / 12;
        parts.push_back(MakePart(PartKind::SidePlate, PartSide::Left, "left side plate", sideA, -Dv,
            0, sideIx0, sideIy0, Hv / 2, Tv / 2));
        parts.push_back(MakePart(PartKind::SidePlate, PartSide::Right, "right side plate", sideA,
            Dv, 0, sideIx0, sideIy0, Hv / 2, Tv / 2));
    }
    return parts;
}

// The parallel-axis sums about the true centroid; fills the parts' transfer terms.
CentroidalProperties CentroidalOf(std::vector<SectionPart>& parts) {
    CentroidalProperties c;
    double firstMoment = 0;
    for (const SectionPart& part : parts) {
        c.A += part.A;
        firstMoment += part.A * part.Y;
    }
    c.YCentroid = firstMoment / c.A;

    // Every part has a profile among them, so the extremes start from the first part.
    double highest = parts.front().Y + parts.front().HalfHeight;
    double lowest = parts.front().Y - parts.front().HalfHeight;
    for (SectionPart& part : parts) {
        const double dy = part.Y - c.YCentroid;
        part.IxTransfer = part.A * dy * dy;
        part.IyTransfer = part.A * part.X * part.X;
        c.Ix += part.Ix0 + part.IxTransfer;
        c.Iy += part.Iy0 + part.IyTransfer;
        highest = std::max(highest, part.Y + part.HalfHeight);
        lowest = std::min(lowest, part.Y - part.HalfHeight);
        c.XMax = std::max(c.XMax, std::abs(part.X) + part.HalfWidth);
    }
    c.YTop = highest - c.YCentroid;
    c.YBottom = c.YCentroid - lowest;
    c.WxTop = c.Ix / c.YTop;
    c.WxBottom = c.Ix / c.YBottom;
    c.Wy = c.Iy / c.XMax;
    c.RadiusX = std::sqrt(c.Ix / c.A);
    c.RadiusY = std::sqrt(c.Iy / c.A);
    // Steel, 7850 kg/m³: 1 cm² over 1 m is 100 cm³ = 0.785 kg.
    c.MassPerMetre = 0.785 * c.A;
    return c;
}

// The plastic properties of the parts as placed, the profiles with the given outline.
std::optional<PlasticProperties> PlasticOf(const ProfileOutline& outline,
    const std::vector<SectionPart>& parts, const CentroidalProperties& c) {
    std::array<std::byte, 512> buffer;
    StackArena arena(buffer.data(), buffer.size());
    ArenaVector<PlasticPart> placed(&arena);
    placed.reserve(parts.size());
    for (const SectionPart& part : parts) {
        placed.push_back(
            { part.Kind == PartKind::Profile, part.X, part.Y, part.HalfWidth, part.HalfHeight });
    }
    const std::optional<PlasticModuli> moduli = PlasticModuliOf(outline, placed);
    if (!moduli)
        return std::nullopt;
    return PlasticProperties { moduli->YPna, moduli->XPna, moduli->WplX, moduli->WplY,
        moduli->WplX / std::min(c.WxTop, c.WxBottom), moduli->WplY / c.Wy };
}

bool AllFinite(const std::optional<PlasticProperties>& p) {
    return !p
        || (std::isfinite(p->YPna) && std::isfinite(p->XPna) && std::isfinite(p->WplX)
            && std::isfinite(p->WplY) && std::isfinite(p->ShapeFactorX)
            && std::isfinite(p->ShapeFactorY));
}

bool AllFinite(const CentroidalProperties& c, const std::vector<SectionPart>& parts) {
    const double values[] = { c.A, c.YCentroid, c.Ix, c.Iy, c.YTop, c.YBottom, c.XMax, c.WxTop,
        c.WxBottom, c.Wy, c.RadiusX, c.RadiusY, c.MassPerMetre };
    if (!std::all_of(
            std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
        return false;
    return std::all_of(parts.begin(), parts.end(), [](const SectionPart& part) {
        return std::isfinite(part.A) && std::isfinite(part.X) && std::isfinite(part.Y)
            && std::isfinite(part.Ix0) && std::isfinite(part.Iy0) && std::isfinite(part.IxTransfer)
            && std::isfinite(part.IyTransfer);
    });
}

} // namespace

SectionReport MakeSectionReport(const SectionState& state, bool isDouble,
    const ProfileChoice& choice, std::string_view tableFile) {
    SectionReport report;
    report.TableFile = tableFile;
    report.Choice = choice;
    report.Profile = state.Profil;
    report.IsDouble = isDouble;
    report.AxisDistance = isDouble ? state.AxisDist : 0;
    const HorizontalPlateReport plate { state.HorPlateB, state.HorPlateT, state.HorPlateD };
    if (HasTopPlate(state.HorPlateFlags))
        report.Top = plate;
    if (HasBottomPlate(state.HorPlateFlags))
        report.Bottom = plate;
    if (state.VerPlateOn == 1)
        report.Sides = SidePlatesReport { state.VerPlateH, state.VerPlateT, state.VerPlateD };

    // The window's own computation, as it would show it: a fault there is the report's
    // fault, as it ends the window's action. It starts its own watch, so it runs first.
    SectionResults window = ComputeResults(state, isDouble);
    report.Fault = window.Fault;
    if (report.Fault == ArithmeticFault::None) {
        // The report's own sums, watched like the window's: a section of no area, for
        // one, has no centroid.
        const FpFaultWatch watch;
        report.Parts = PartsOf(state, isDouble);
        report.Centroidal = CentroidalOf(report.Parts);
        report.Outline = MakeProfileOutline(state.Profil, FlangeShapeOfSeries(choice.Series));
        if (report.Outline)
            report.Plastic = PlasticOf(*report.Outline, report.Parts, report.Centroidal);
        report.Fault = watch.Fault();
        if (report.Fault == ArithmeticFault::None
            && !(AllFinite(report.Centroidal, report.Parts) && AllFinite(report.Plastic)))
            report.Fault = ArithmeticFault::InvalidOperation;
    }
    if (report.Fault != ArithmeticFault::None) {
        // No value of a faulted computation may be shown: keep only the inputs.
        report.Parts.clear();
        report.Centroidal = {};
        report.Outline.reset();
        report.Plastic.reset();
        return report;
    }

    report.Window = window.Values;
    report.WindowText = std::move(window.Captions);
    report.Notes = SectionNotes(report, window.HorPlateShift);
    if (!report.Outline || !report.Plastic) {
        SectionNote none;
        none.Reason = report.Outline ? NoteReason::PlateWithoutSize : NoteReason::NoOutline;
        report.Notes.push_back(none);
    }
    return report;
}
