#include "../report/worked_report.h"
#include "outputs/section_geometry.h"
#include "outputs/sheet_number.h"
#include "report/section_report.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

// Each profile is the report's true outline where the report puts it; when the profile's
// sizes make no outline (fillets taller than the web), the window's twelve corners.
TEST(SectionGeometry, ProfilesAreTheirTrueOutlines) {
    SectionSetup setup { .IsDouble = true, .AxisDist = 16 };
    setup.Profil.R = 1.2;
    const SectionReport report = ReportOf(setup, "IPE");
    const auto geometry = SectionGeometryOf(report);
    ASSERT_TRUE(geometry && report.Outline);
    ASSERT_EQ(geometry->Outlines.size(), 2U);
    for (std::size_t part = 0; part < 2; ++part) {
        const double x = report.Parts[part].X;
        const std::vector<OutlineVertex>& vertices = geometry->Outlines[part].Vertices;
        ASSERT_EQ(vertices.size(), report.Outline->Count);
        int arcs = 0;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const OutlineVertex& own = report.Outline->Vertices[i];
            EXPECT_DOUBLE_EQ(vertices[i].X, own.X + x);
            EXPECT_DOUBLE_EQ(vertices[i].Y, own.Y);
            EXPECT_DOUBLE_EQ(vertices[i].Bulge, own.Bulge);
            if (own.Bulge != 0) {
                ++arcs;
                EXPECT_DOUBLE_EQ(vertices[i].Arc.CentreX, own.Arc.CentreX + x);
                EXPECT_DOUBLE_EQ(vertices[i].Arc.Radius, 1.2);
            }
        }
        EXPECT_EQ(arcs, 4);
    }

    setup.Profil.R = 9.5;
    const auto sharp = SectionGeometryOf(ReportOf(setup, "IPE"));
    ASSERT_TRUE(sharp);
    // h 20, b 10, tf 1, tw 0.5, y up, counter-clockwise from the bottom flange's lower left
    // corner; the left profile's web at x = -8.
    const std::vector<std::pair<double, double>> expected { { -5, -10 }, { 5, -10 }, { 5, -9 },
        { 0.25, -9 }, { 0.25, 9 }, { 5, 9 }, { 5, 10 }, { -5, 10 }, { -5, 9 }, { -0.25, 9 },
        { -0.25, -9 }, { -5, -9 } };
    const std::vector<OutlineVertex>& corners = sharp->Outlines[0].Vertices;
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(corners[i].X, expected[i].first - 8) << "corner " << i + 1;
        EXPECT_DOUBLE_EQ(corners[i].Y, expected[i].second) << "corner " << i + 1;
        EXPECT_EQ(corners[i].Bulge, 0);
    }
}

// Every worked example: one outline a part, in the report's order and kind, spanning the
// overall height and width the window shows; the overall dimensions measure them.
TEST(SectionGeometry, SpansTheWindowsOverallSizes) {
    for (const SectionCase& example : WorkedExample) {
        SCOPED_TRACE(example.Name);
        const SectionReport report = ReportOf(example.Setup, "INP");
        const auto geometry = SectionGeometryOf(report);
        ASSERT_TRUE(geometry);
        ASSERT_EQ(geometry->Outlines.size(), report.Parts.size());
        for (std::size_t i = 0; i < report.Parts.size(); ++i) {
            EXPECT_EQ(geometry->Outlines[i].Kind, report.Parts[i].Kind);
            EXPECT_EQ(geometry->Outlines[i].Vertices.size(),
                report.Parts[i].Kind == PartKind::Profile ? report.Outline->Count : 4U);
        }
        EXPECT_NEAR(geometry->Right - geometry->Left, report.Window.B, 1e-12);
        EXPECT_NEAR(geometry->Top - geometry->Bottom, report.Window.H, 1e-12);
        EXPECT_DOUBLE_EQ(geometry->Centroid.Y, report.Centroidal.YCentroid);

        ASSERT_GE(geometry->Dimensions.size(), 2U);
        const DimensionLine& width = geometry->Dimensions[geometry->Dimensions.size() - 2];
        const DimensionLine& height = geometry->Dimensions.back();
        EXPECT_TRUE(width.Horizontal);
        EXPECT_FALSE(height.Horizontal);
        EXPECT_NEAR(width.Length, report.Window.B, 1e-12);
        EXPECT_NEAR(height.Length, report.Window.H, 1e-12);
        // Outside the outlines, so that no dimension line crosses the section.
        EXPECT_LT(width.Offset, geometry->Bottom);
        EXPECT_LT(height.Offset, geometry->Left);
        for (const DimensionLine& d : geometry->Dimensions) {
            const bool outside = d.Horizontal
                ? d.Offset < geometry->Bottom || d.Offset > geometry->Top
                : d.Offset < geometry->Left || d.Offset > geometry->Right;
            EXPECT_TRUE(outside);
        }
    }
}

TEST(SectionGeometry, PlateDimensionsNameWidthAndThickness) {
    const SectionSetup setup { .HorPlateFlags = HorTopOnly,
        .HorPlateB = 12,
        .HorPlateT = 1.25,
        .VerPlateOn = 1,
        .VerPlateH = 25,
        .VerPlateT = 1,
        .LastPlateEdited = 1 };
    const auto geometry = SectionGeometryOf(ReportOf(setup, "INP"));
    ASSERT_TRUE(geometry);
    std::vector<std::string> centimetres;
    std::vector<std::string> millimetres;
    for (const DimensionLine& d : geometry->Dimensions) {
        centimetres.push_back(DimensionText(d, 1, 4, " × "));
        millimetres.push_back(DimensionText(d, 10, 5, " x "));
    }
    // Horizontal plates edited last: the clash cuts the side plates to the gap under the top
    // plate, 2·Dh − Th = 20; the overall height is h/2 + Dh + Th/2 = 21.25.
    EXPECT_EQ(centimetres, (std::vector<std::string> { "12 × 1.25", "20 × 1", "12", "21.25" }));
    EXPECT_EQ(millimetres, (std::vector<std::string> { "120 x 12.5", "200 x 10", "120", "212.5" }));
}

TEST(SectionGeometry, NoneForAFault) {
    SectionReport report = ReportOf({}, "INP");
    report.Fault = ArithmeticFault::Overflow;
    EXPECT_FALSE(SectionGeometryOf(report));
    EXPECT_FALSE(SectionGeometryOf(SectionReport {}));
}

TEST(SheetNumber, FourSignificantDigitsWithTheirZeros) {
    const std::pair<double, const char*> cases[] = {
        { 6, "6.000" },
        { 1943.3, "1943" },
        { 12345.6, "12346" },
        { 0.833333, "0.8333" },
        { -10.5, "-10.50" },
        { 9.99996, "10.00" },
        { 0.0000123456, "0.00001235" },
        { 0, "0" },
        { -0.0, "0" },
        { NAN, "nan" },
        { INFINITY, "inf" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SheetNumber(value), text) << value;
}
