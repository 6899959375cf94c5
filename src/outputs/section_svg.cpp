#include "outputs/section_svg.h"

#include "outputs/section_geometry.h"
#include "report/number_chars.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinates in the picture: x as it is, y turned down.
void Append(std::string& out, double value) {
    AppendShortest(out, std::abs(value) < 1e-12 ? 0.0 : value);
}

void Point(std::string& out, double x, double y) {
    Append(out, x);
    out += ' ';
    Append(out, -y);
}

// One closed outline; an edge with a bulge is the arc through which it turns by
// 4·atan(bulge), its radius from the chord.
std::string OutlinePath(const Outline& outline) {
    std::string d;
    const auto& v = outline.Vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const OutlineVertex& from = v[i];
        const OutlineVertex& to = v[(i + 1) % v.size()];
        if (i == 0) {
            d += 'M';
            Point(d, from.X, from.Y);
        }
        if (from.Bulge == 0) {
            d += " L ";
        } else {
            const double chord = std::hypot(to.X - from.X, to.Y - from.Y);
            const double radius
                = chord * (1 + from.Bulge * from.Bulge) / (4 * std::abs(from.Bulge));
            d += " A";
            Append(d, radius);
            d += ' ';
            Append(d, radius);
            // Counter-clockwise in y-up is clockwise once y is turned down.
            d += std::abs(from.Bulge) > 1 ? " 0 1 " : " 0 0 ";
            d += from.Bulge > 0 ? "1 " : "0 ";
        }
        Point(d, to.X, to.Y);
    }
    d += " Z";
    return d;
}

// A straight line of a path's data, after the lines before it.
void Line(std::string& d, const PointCm& from, const PointCm& to) {
    d += d.empty() ? "M" : " M";
    Point(d, from.X, from.Y);
    d += " L";
    Point(d, to.X, to.Y);
}

void AppendPath(std::string& svg, const char* kind, const std::string& d) {
    svg += "<path class=\"";
    svg += kind;
    svg += "\" d=\"";
    svg += d;
    svg += "\"/>\n";
}

} // namespace

std::string SectionSvg(const SectionReport& report) {
    const std::optional<SectionGeometry> geometry = SectionGeometryOf(report);
    if (!geometry)
        return {};
    const SectionGeometry& g = *geometry;
    const auto [left, right, bottom, top] = DrawingSpanOf(g);
    const double margin = 0.08 * std::max(right - left, top - bottom);
    const double font = 0.035 * std::max(right - left, top - bottom);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"";
    Point(svg, left - margin, top + margin);
    svg += ' ';
    Append(svg, right - left + 2 * margin);
    svg += ' ';
    Append(svg, top - bottom + 2 * margin);
    svg += "\" class=\"section\">\n";
    for (const Outline& outline : g.Outlines)
        AppendPath(
            svg, outline.Kind == PartKind::Profile ? "profile" : "plate", OutlinePath(outline));
    const double arm = margin / 3;
    const PointCm& c = g.Centroid;
    std::string axes;
    Line(axes, { c.X - arm, c.Y }, { c.X + arm, c.Y });
    Line(axes, { c.X, c.Y - arm }, { c.X, c.Y + arm });
    AppendPath(svg, "axes", axes);
    for (const DimensionLine& d : g.Dimensions) {
        const auto at = [&d](double along, double across) {
            return d.Horizontal ? PointCm { along, across } : PointCm { across, along };
        };
        const PointCm a = at(d.From, d.Offset), b = at(d.To, d.Offset);
        const PointCm a0 = at(d.From, d.Base), b0 = at(d.To, d.Base);
        // The dimension line, then the extension line from each end's base.
        std::string lines;
        Line(lines, a, b);
        Line(lines, a0, a);
        Line(lines, b0, b);
        AppendPath(svg, "dimension", lines);
        const PointCm mid = at((d.From + d.To) / 2, d.Offset);
        svg += "<text x=\"";
        Append(svg, mid.X);
        svg += "\" y=\"";
        Append(svg, -mid.Y - font * 0.3);
        svg += "\" font-size=\"";
        Append(svg, font);
        svg += "\"";
        if (!d.Horizontal) {
            svg += " transform=\"rotate(-90 ";
            Point(svg, mid.X, mid.Y);
            svg += ")\"";
        }
        svg += '>';
        svg += DimensionText(d, 1, 4, " × ");
        svg += "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}
