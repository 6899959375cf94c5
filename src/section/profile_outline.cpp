#include "section/profile_outline.h"

#include "section/fp_number.h"

#include <cmath>

namespace {

struct Corner {
    double X = 0;
    double Y = 0;
    double Radius = 0;
};

constexpr std::size_t CornerCount = 12;
using Corners = std::array<Corner, CornerCount>;

bool PositiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}

// The twelve corners counter-clockwise from the bottom flange's lower left corner, each with
// the radius that rounds it; the same corners as the window's drawing, with the inner flange
// faces sloping for tapered flanges. Nothing when the flanges and the web do not make an I.
std::optional<Corners> CornersOf(const ProfilData& p, FlangeShape shape) {
    if (!PositiveFinite(p.H) || !PositiveFinite(p.B) || !PositiveFinite(p.Tf)
        || !PositiveFinite(p.Tw) || !std::isfinite(p.R) || p.R < 0 || p.Tw >= p.B)
        return std::nullopt;
    // The arithmetic here is Real, watched: the report's sums take the outline.
    const bool tapered = shape == FlangeShape::Tapered;
    const Real slope = tapered ? TaperedFlangeSlope : 0;
    const Real toeRadius = tapered ? TaperedToeRadiusRatio * Real(p.R) : Real(0);
    const Real a = Real(p.H) / 2;
    const Real b = Real(p.B) / 2;
    const Real w = Real(p.Tw) / 2;
    // The inner flange face's height above mid-height at x >= 0: Tf below the top at a
    // quarter of the flange width from its edge.
    const auto innerFace = [&](Real x) { return a - p.Tf - slope * (Real(p.B) / 4 - x); };
    const Real root = innerFace(w);
    const Real toe = innerFace(b);
    if (!(root > 0 && toe < a))
        return std::nullopt;
    return Corners { {
        { -b, -a, 0 },
        { b, -a, 0 },
        { b, -toe, toeRadius },
        { w, -root, p.R },
        { w, root, p.R },
        { b, toe, toeRadius },
        { b, a, 0 },
        { -b, a, 0 },
        { -b, toe, toeRadius },
        { -w, root, p.R },
        { -w, -root, p.R },
        { -b, -toe, toeRadius },
    } };
}

struct Direction {
    double X = 0;
    double Y = 0;
    double Length = 0;
};

Direction DirectionFrom(const Corner& from, const Corner& to) {
    const Real dx = Real(to.X) - from.X;
    const Real dy = Real(to.Y) - from.Y;
    const Real length = Sqrt(dx * dx + dy * dy);
    return { dx / length, dy / length, length };
}

// The turn at a corner, positive to the left as at every convex corner of a
// counter-clockwise outline, with the distance along both edges that its fillet takes.
struct Turn {
    double Sin = 0;
    double TanHalf = 0;
    double Tangent = 0;
};

Turn TurnAt(const Corner& corner, const Direction& in, const Direction& out) {
    const Real cosTurn = Real(in.X) * out.X + Real(in.Y) * out.Y;
    const Real sinTurn = Real(in.X) * out.Y - Real(in.Y) * out.X;
    const Real tanHalf = sinTurn / (1 + cosTurn);
    return { sinTurn, tanHalf, corner.Radius * Abs(tanHalf) };
}

// Appends the corner, or where it is rounded the arc tangent to both edges: its start on the
// edge coming in and its end on the edge going out.
void AppendCorner(ProfileOutline& outline, const Corner& corner, const Direction& in,
    const Direction& out, const Turn& turn) {
    OutlineVertex& start = outline.Vertices[outline.Count++];
    if (turn.Tangent == 0) {
        start = { corner.X, corner.Y, 0, {} };
        return;
    }
    const Real side = turn.Sin > 0 ? 1 : -1;
    const Real tanHalf = turn.TanHalf;
    start.X = corner.X - Real(in.X) * turn.Tangent;
    start.Y = corner.Y - Real(in.Y) * turn.Tangent;
    start.Bulge = tanHalf / (1 + Sqrt(1 + tanHalf * tanHalf));
    // The centre lies a radius from the start, square to the edge, on the side it turns to.
    start.Arc = { start.X - Real(in.Y) * corner.Radius * side,
        start.Y + Real(in.X) * corner.Radius * side, corner.Radius, 2 * Atan(tanHalf) };
    outline.Vertices[outline.Count++]
        = { corner.X + Real(out.X) * turn.Tangent, corner.Y + Real(out.Y) * turn.Tangent, 0, {} };
}

} // namespace

FlangeShape FlangeShapeOfSeries(std::string_view series) {
    return series == "INP" ? FlangeShape::Tapered : FlangeShape::Parallel;
}

std::optional<ProfileOutline> MakeProfileOutline(const ProfilData& p, FlangeShape shape) {
    const std::optional<Corners> corners = CornersOf(p, shape);
    if (!corners)
        return std::nullopt;

    std::array<Direction, CornerCount> edges;
    for (std::size_t i = 0; i < CornerCount; ++i)
        edges[i] = DirectionFrom((*corners)[i], (*corners)[i + 1 < CornerCount ? i + 1 : 0]);
    const auto before = [&edges](std::size_t i) { return edges[i > 0 ? i - 1 : CornerCount - 1]; };
    std::array<Turn, CornerCount> turns;
    for (std::size_t i = 0; i < CornerCount; ++i)
        turns[i] = TurnAt((*corners)[i], before(i), edges[i]);
    // Each edge must keep a straight piece between the fillets at its two ends.
    for (std::size_t i = 0; i < CornerCount; ++i) {
        if (!(Real(turns[i].Tangent) + turns[i + 1 < CornerCount ? i + 1 : 0].Tangent
                < edges[i].Length))
            return std::nullopt;
    }

    std::optional<ProfileOutline> outline(std::in_place);
    for (std::size_t i = 0; i < CornerCount; ++i)
        AppendCorner(*outline, (*corners)[i], before(i), edges[i], turns[i]);
    return outline;
}

ProfileOutline QuarterTurned(const ProfileOutline& outline) {
    ProfileOutline turned = outline;
    for (OutlineVertex& vertex : std::span(turned.Vertices.data(), turned.Count)) {
        const OutlineArc arc = vertex.Arc;
        vertex = { -vertex.Y, vertex.X, vertex.Bulge,
            { -arc.CentreY, arc.CentreX, arc.Radius, arc.Sweep } };
    }
    return turned;
}
