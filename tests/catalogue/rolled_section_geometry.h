#pragma once

// Section values of rolled I-profiles computed from their nominal dimensions, to check
// tabulated values against. All inputs and results in one length unit (results in its
// square and fourth power).

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

struct SectionValues3 {
    double A = 0;
    double Ix = 0;
    double Iy = 0;
};

// Parallel flanges (IPE, HEB): two flanges, the web between them and four root fillets,
// each fillet a square r x r less a quarter circle, moved to the axes by parallel-axis terms.
inline SectionValues3 ParallelFlangeSection(double h, double b, double tw, double tf, double r) {
    const double pi = std::numbers::pi;
    const double webHeight = h - 2 * tf;

    // One fillet: its area, the distance of its centroid from the two faces it fills, and
    // its own second moment about a centroidal axis parallel to either face.
    const double filletArea = (1 - pi / 4) * r * r;
    const double c = r * (10 - 3 * pi) / (3 * (4 - pi));
    const double circleArea = pi * r * r / 4;
    const double circleOffset = r - 4 * r / (3 * pi); // quarter circle centroid from the face
    const double circleOwn = pi * r * r * r * r / 16 - circleArea * std::pow(4 * r / (3 * pi), 2);
    const double aboutFace
        = r * r * r * r / 3 - (circleOwn + circleArea * circleOffset * circleOffset);
    const double filletOwn = aboutFace - filletArea * c * c;

    SectionValues3 s;
    s.A = 2 * b * tf + webHeight * tw + 4 * filletArea;

    const double flangeArm = (h - tf) / 2;
    const double filletArmX = webHeight / 2 - c;
    s.Ix = 2 * (b * tf * tf * tf / 12 + b * tf * flangeArm * flangeArm)
        + tw * std::pow(webHeight, 3) / 12 + 4 * (filletOwn + filletArea * filletArmX * filletArmX);

    const double filletArmY = tw / 2 + c;
    s.Iy = 2 * tf * b * b * b / 12 + webHeight * tw * tw * tw / 12
        + 4 * (filletOwn + filletArea * filletArmY * filletArmY);
    return s;
}

namespace rolled_detail {

struct Point {
    double X = 0;
    double Y = 0;
};

// Replaces the sharp corner `corner` (between the edges from `before` and to `after`) with a
// circular arc of radius r tangent to both edges, as a run of points.
inline void AppendRoundedCorner(
    std::vector<Point>& out, Point before, Point corner, Point after, double r) {
    if (r <= 0) {
        out.push_back(corner);
        return;
    }
    const double ux = corner.X - before.X, uy = corner.Y - before.Y;
    const double vx = after.X - corner.X, vy = after.Y - corner.Y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    const Point u { ux / lu, uy / lu }, v { vx / lv, vy / lv };
    // Angle between the two edges at the corner, and the tangent length it needs.
    const double interior = std::acos(-(u.X * v.X + u.Y * v.Y));
    const double tangent = r / std::tan(interior / 2);
    const Point t1 { corner.X - u.X * tangent, corner.Y - u.Y * tangent };
    const Point t2 { corner.X + v.X * tangent, corner.Y + v.Y * tangent };
    // The centre lies on the bisector, inside the corner's angle.
    const double bx = v.X - u.X, by = v.Y - u.Y;
    const double lb = std::hypot(bx, by);
    const double centreDistance = r / std::sin(interior / 2);
    const Point centre { corner.X + bx / lb * centreDistance, corner.Y + by / lb * centreDistance };
    double a1 = std::atan2(t1.Y - centre.Y, t1.X - centre.X);
    double a2 = std::atan2(t2.Y - centre.Y, t2.X - centre.X);
    while (a2 - a1 > std::numbers::pi)
        a2 -= 2 * std::numbers::pi;
    while (a1 - a2 > std::numbers::pi)
        a2 += 2 * std::numbers::pi;
    constexpr int kSteps = 512;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = a1 + (a2 - a1) * i / kSteps;
        out.push_back({ centre.X + r * std::cos(a), centre.Y + r * std::sin(a) });
    }
}

} // namespace rolled_detail

// Tapered flanges (INP): the inner flange faces slope by `slope` (0.14 for 14 %), tf is the
// thickness at b/4 from the flange edge, r1 the root radius, r2 the toe radius. The outline
// of one quarter is integrated as a polygon whose arcs are split into short chords.
inline SectionValues3 TaperedFlangeSection(
    double h, double b, double tw, double tf, double r1, double r2, double slope) {
    using rolled_detail::Point;
    const auto innerFace = [&](double x) { return h / 2 - tf - slope * (b / 4 - x); };
    const Point web { tw / 2, innerFace(tw / 2) };
    const Point toe { b / 2, innerFace(b / 2) };

    std::vector<Point> outline { { 0, 0 }, { tw / 2, 0 } };
    rolled_detail::AppendRoundedCorner(outline, { tw / 2, 0 }, web, toe, r1);
    rolled_detail::AppendRoundedCorner(outline, web, toe, { b / 2, h / 2 }, r2);
    outline.push_back({ b / 2, h / 2 });
    outline.push_back({ 0, h / 2 });

    double area = 0, ix = 0, iy = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point p = outline[i], q = outline[(i + 1) % outline.size()];
        const double cross = p.X * q.Y - q.X * p.Y;
        area += cross / 2;
        ix += cross * (p.Y * p.Y + p.Y * q.Y + q.Y * q.Y) / 12;
        iy += cross * (p.X * p.X + p.X * q.X + q.X * q.X) / 12;
    }
    return { 4 * area, 4 * ix, 4 * iy };
}
