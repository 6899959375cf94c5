#include "outputs/section_dxf.h"

#include "outputs/section_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <memory>
#include <numbers>

namespace {

constexpr double MmPerCm = 10;
constexpr int DimensionDigits = 5;
constexpr const char* ProfilesLayer = "PROFILES";
constexpr const char* PlatesLayer = "PLATES";
constexpr const char* AxesLayer = "AXES";
constexpr const char* DimensionsLayer = "DIMENSIONS";
constexpr const char* TextStyle = "STANDARD";
constexpr int ByLayer = 256;

// Layer colours (the AutoCAD colour index): white, cyan, red, green.
struct LayerRow {
    const char* Name;
    int Colour;
};
constexpr std::array<LayerRow, 5> Layers { {
    { "0", 7 },
    { ProfilesLayer, 7 },
    { PlatesLayer, 4 },
    { AxesLayer, 1 },
    { DimensionsLayer, 3 },
} };

DL_Attributes OnLayer(const char* layer) {
    return { layer, ByLayer, 0, "BYLAYER", 1.0 };
}

struct PointMm {
    double X = 0;
    double Y = 0;
};

PointMm Mm(double xCm, double yCm) {
    return { xCm * MmPerCm, yCm * MmPerCm };
}

class DxfDrawing {
public:
    DxfDrawing(DL_Dxf& dxf, DL_WriterA& writer)
        : dxf_(dxf)
        , writer_(writer) { }

    void Line(const char* layer, PointMm from, PointMm to) {
        dxf_.writeLine(writer_, DL_LineData(from.X, from.Y, 0, to.X, to.Y, 0), OnLayer(layer));
    }

    // Arcs as bulges: the same number on paper whatever the unit.
    void ClosedPolyline(const char* layer, const std::vector<OutlineVertex>& vertices) {
        constexpr int Closed = 1;
        dxf_.writePolyline(writer_,
            DL_PolylineData(static_cast<int>(vertices.size()), 0, 0, Closed), OnLayer(layer));
        for (const OutlineVertex& vertex : vertices) {
            const PointMm p = Mm(vertex.X, vertex.Y);
            dxf_.writeVertex(writer_, DL_VertexData(p.X, p.Y, 0, vertex.Bulge));
        }
        dxf_.writePolylineEnd(writer_);
    }

    // Text centred on its baseline at the point, turned by degrees.
    void Text(
        const char* layer, PointMm at, double height, double degrees, const std::string& text) {
        constexpr int Centre = 1;
        constexpr int Baseline = 0;
        // dxflib takes the angle in radians and writes it in degrees, as DXF wants.
        dxf_.writeText(writer_,
            DL_TextData(at.X, at.Y, 0, at.X, at.Y, 0, height, 1.0, 0, Centre, Baseline, text,
                TextStyle, degrees * std::numbers::pi / 180),
            OnLayer(layer));
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& writer_;
};

void WriteTables(DL_Dxf& dxf, DL_WriterA& writer) {
    writer.sectionTables();
    dxf.writeVPort(writer);
    writer.tableLinetypes(1);
    dxf.writeLinetype(writer, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    writer.tableEnd();
    writer.tableLayers(static_cast<int>(Layers.size()));
    for (const LayerRow& layer : Layers) {
        dxf.writeLayer(writer, DL_LayerData(layer.Name, 0),
            DL_Attributes("", layer.Colour, 0, "CONTINUOUS", 1.0));
    }
    writer.tableEnd();
    writer.tableStyle(1);
    dxf.writeStyle(writer, DL_StyleData(TextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    writer.tableEnd();
    dxf.writeView(writer);
    dxf.writeUcs(writer);
    writer.tableAppid(1);
    dxf.writeAppid(writer, "ACAD");
    writer.tableEnd();
    writer.sectionEnd();
}

void WriteDimension(DxfDrawing& drawing, const DimensionLine& d, double textHeight) {
    // The measured points on the line, the extension lines from the outline to a little
    // past the line, a short oblique tick at each end and the text over the middle.
    const double overshoot = textHeight * 0.5;
    const double tick = textHeight * 0.4;
    const double offset = d.Offset * MmPerCm;
    const double base = d.Base * MmPerCm;
    const double beyond = offset + (offset > base ? overshoot : -overshoot);
    const auto at = [&d](double along, double across) {
        return d.Horizontal ? PointMm { along, across } : PointMm { across, along };
    };
    const double from = d.From * MmPerCm;
    const double to = d.To * MmPerCm;
    drawing.Line(DimensionsLayer, at(from, offset), at(to, offset));
    for (const double end : { from, to }) {
        drawing.Line(DimensionsLayer, at(end, base), at(end, beyond));
        drawing.Line(DimensionsLayer, at(end - tick, offset - tick), at(end + tick, offset + tick));
    }
    const double middle = (from + to) * 0.5;
    const std::string text = DimensionText(d, MmPerCm, DimensionDigits, " x ");
    // Horizontal texts sit above their line, vertical ones left of it, reading upwards.
    const double gap = textHeight * 0.4;
    if (d.Horizontal)
        drawing.Text(DimensionsLayer, at(middle, offset + gap), textHeight, 0, text);
    else
        drawing.Text(DimensionsLayer, at(middle, offset - gap), textHeight, 90, text);
}

// Through C stdio: the page's engine has no iostreams.
bool EndsWithEof(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(path.c_str(), "rb"), &std::fclose);
    std::array<char, 4> tail {};
    return file && std::fseek(file.get(), -4, SEEK_END) == 0
        && std::fread(tail.data(), 1, tail.size(), file.get()) == tail.size()
        && std::string_view(tail.data(), tail.size()) == "EOF\n";
}

} // namespace

std::string WriteSectionDxf(const SectionReport& report, const std::string& path) {
    const std::optional<SectionGeometry> geometry = SectionGeometryOf(report);
    if (!geometry)
        return report.Fault != ArithmeticFault::None
            ? "No drawing: " + std::string(FaultMessage(report.Fault))
            : std::string("No drawing: the section has no parts");

    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> writer(dxf.out(path.c_str(), DL_Codes::AC1009));
    if (!writer)
        return "Cannot write '" + path + "'";

    dxf.writeHeader(*writer);
    const PointMm low = Mm(geometry->Left, geometry->Bottom);
    const PointMm high = Mm(geometry->Right, geometry->Top);
    writer->dxfString(9, "$EXTMIN");
    writer->dxfReal(10, low.X);
    writer->dxfReal(20, low.Y);
    writer->dxfString(9, "$EXTMAX");
    writer->dxfReal(10, high.X);
    writer->dxfReal(20, high.Y);
    writer->sectionEnd();
    WriteTables(dxf, *writer);
    writer->sectionBlocks();
    writer->sectionEnd();

    writer->sectionEntities();
    DxfDrawing drawing(dxf, *writer);
    for (const Outline& outline : geometry->Outlines) {
        drawing.ClosedPolyline(
            outline.Kind == PartKind::Profile ? ProfilesLayer : PlatesLayer, outline.Vertices);
    }
    const double size = std::max(high.X - low.X, high.Y - low.Y);
    const double arm = size * 0.04;
    const PointMm centre = Mm(geometry->Centroid.X, geometry->Centroid.Y);
    drawing.Line(AxesLayer, { centre.X - arm, centre.Y }, { centre.X + arm, centre.Y });
    drawing.Line(AxesLayer, { centre.X, centre.Y - arm }, { centre.X, centre.Y + arm });
    const double textHeight = std::max(size * 0.035, 1.0);
    for (const DimensionLine& dimension : geometry->Dimensions)
        WriteDimension(drawing, dimension, textHeight);
    writer->sectionEnd();
    writer->dxfEOF();
    writer->close();

    if (!EndsWithEof(path))
        return "Cannot write '" + path + "': the file is incomplete";
    return {};
}
