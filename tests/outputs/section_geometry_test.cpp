#include "../section/worked_example.h"
#include "outputs/section_geometry.h"
#include "outputs/sheet_number.h"
#include "report/section_report.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

SectionReport ReportOf(const SectionSetup& setup) {
    SectionState state;
    ApplySetup(setup, state);
    (void)ComputeSection(state, setup.IsDouble);
    return MakeSectionReport(state, setup.IsDouble, { "INP", 200 }, "kalbor.klb");
}

} // namespace

TEST(SectionGeometry, ProfileIsTheWindowsTwelveCornerOutline) {
    const auto geometry = SectionGeometryOf(ReportOf({}));
    ASSERT_TRUE(geometry);
    ASSERT_EQ(geometry->Outlines.size(), 1U);
    // h 20, b 10, tf 1, tw 0.5, y up, clockwise from the top flange's upper left corner.
    const std::vector<std::pair<double, double>> expected { { -5, 10 }, { 5, 10 }, { 5, 9 },
        { 0.25, 9 }, { 0.25, -9 }, { 5, -9 }, { 5, -10 }, { -5, -10 }, { -5, -9 }, { -0.25, -9 },
        { -0.25, 9 }, { -5, 9 } };
    const std::vector<PointCm>& corners = geometry->Outlines[0].Corners;
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(corners[i].X, expected[i].first) << "corner " << i + 1;
        EXPECT_DOUBLE_EQ(corners[i].Y, expected[i].second) << "corner " << i + 1;
    }
}

// Every worked example: one outline a part, in the report's order and kind, spanning the
// overall height and width the window shows; the overall dimensions measure them.
TEST(SectionGeometry, SpansTheWindowsOverallSizes) {
    for (const SectionCase& example : WorkedExample) {
        SCOPED_TRACE(example.Name);
        const SectionReport report = ReportOf(example.Setup);
        const auto geometry = SectionGeometryOf(report);
        ASSERT_TRUE(geometry);
        ASSERT_EQ(geometry->Outlines.size(), report.Parts.size());
        for (std::size_t i = 0; i < report.Parts.size(); ++i) {
            EXPECT_EQ(geometry->Outlines[i].Kind, report.Parts[i].Kind);
            EXPECT_EQ(geometry->Outlines[i].Corners.size(),
                report.Parts[i].Kind == PartKind::Profile ? 12U : 4U);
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
    const auto geometry = SectionGeometryOf(ReportOf({ .HorPlateFlags = HorTopOnly,
        .HorPlateB = 12,
        .HorPlateT = 1.25,
        .VerPlateOn = 1,
        .VerPlateH = 25,
        .VerPlateT = 1,
        .LastPlateEdited = 1 }));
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
    SectionReport report = ReportOf({});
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
