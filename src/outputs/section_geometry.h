#pragma once

// The section's true geometry for drawings: outlines in cm, y up, x from the vertical axis
// of symmetry, y from the profiles' mid-height, as the report places the parts. The
// calculation sheet and the DXF drawing both draw from this, so they show the same thing.

#include "report/section_report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PointCm {
    double X = 0;
    double Y = 0;
};

// One closed outline, counter-clockwise: each vertex's edge runs to the next one, the last
// vertex's back to the first; straight, or the vertex's arc where its bulge is not 0.
struct Outline {
    PartKind Kind = PartKind::Profile;
    std::vector<OutlineVertex> Vertices;
};

// A dimension line: it measures From..To along one axis and runs at Offset on the other
// axis; its extension lines start at Base. Thickness is set for a plate's dimension, whose
// text reads "width × thickness".
struct DimensionLine {
    bool Horizontal = true;
    double From = 0;
    double To = 0;
    double Offset = 0;
    double Base = 0;
    double Length = 0;
    std::optional<double> Thickness;
};

struct SectionGeometry {
    std::vector<Outline> Outlines; // profiles first, then plates, in the report's order
    // The overall extents of the outlines.
    double Left = 0;
    double Right = 0;
    double Bottom = 0;
    double Top = 0;
    PointCm Centroid;
    std::vector<DimensionLine> Dimensions;
};

// The span of the outlines together with their dimension lines, cm.
struct DrawingSpan {
    double Left = 0;
    double Right = 0;
    double Bottom = 0;
    double Top = 0;
};
[[nodiscard]] DrawingSpan DrawingSpanOf(const SectionGeometry& geometry);

// The geometry of a report without a fault: each profile its true outline (the report's,
// root fillets and toe radii as arcs), or the twelve corners the window draws when its sizes
// make none; each plate the four corners of its rectangle; the overall height and width and
// the plate sizes as dimension lines, spaced by a fraction of the section's size. Nothing
// when the report has a fault or no parts.
[[nodiscard]] std::optional<SectionGeometry> SectionGeometryOf(const SectionReport& report);

// The text of a dimension: "30", or "30 × 1.2" for a plate (times is the sign between),
// with lengths scaled by unitsPerCm (1 for cm, 10 for mm), rounded to the given number of
// significant digits.
[[nodiscard]] std::string DimensionText(
    const DimensionLine& dimension, double unitsPerCm, int significant, std::string_view times);
