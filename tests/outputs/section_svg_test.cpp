#include "../report/worked_report.h"
#include "outputs/section_svg.h"

#include <gtest/gtest.h>
#include <string>

// The page's calculation sheet shows this text as it is, so it is held to the byte: y turned
// down, the fillets as arcs of their radius, the axes at the centroid, the dimensions outside
// the outline with the height's text turned along its line.
TEST(SectionSvg, TheWorkedProfileToTheByte) {
    SectionSetup setup;
    setup.Profil.R = 1.2;
    EXPECT_EQ(SectionSvg(ReportOf(setup)),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-9.192 -11.792 15.984 "
        "25.983999999999998\" class=\"section\">\n"
        "<path class=\"profile\" d=\"M-5 10 L 5 10 L 5 9 L 1.45 9 A1.2 1.2 0 0 0 0.25 7.8 "
        "L 0.25 -7.8 A1.2 1.2 0 0 0 1.45 -9 L 5 -9 L 5 -10 L -5 -10 L -5 -9 L -1.45 -9 "
        "A1.2 1.2 0 0 0 -0.25 -7.8 L -0.25 7.8 A1.2 1.2 0 0 0 -1.45 9 L -5 9 L -5 10 Z\"/>\n"
        "<path class=\"axes\" d=\"M-0.5973333333333333 0 L0.5973333333333333 0 "
        "M0 0.5973333333333333 L0 -0.5973333333333333\"/>\n"
        "<path class=\"dimension\" d=\"M-5 12.4 L5 12.4 M-5 10 L-5 12.4 M5 10 L5 12.4\"/>\n"
        "<text x=\"0\" y=\"12.1648\" font-size=\"0.784\">10</text>\n"
        "<path class=\"dimension\" d=\"M-7.4 10 L-7.4 -10 M-5 10 L-7.4 10 M-5 -10 "
        "L-7.4 -10\"/>\n"
        "<text x=\"-7.4\" y=\"-0.2352\" font-size=\"0.784\" "
        "transform=\"rotate(-90 -7.4 0)\">20</text>\n"
        "</svg>\n");
}

// A plate is a path of its own after the profiles, and its dimension names width × thickness.
TEST(SectionSvg, PlatesAndTheirSizes) {
    const std::string svg
        = SectionSvg(ReportOf({ .HorPlateFlags = HorTopOnly, .HorPlateB = 12, .HorPlateT = 1.25 }));
    const std::size_t profile = svg.find("<path class=\"profile\"");
    const std::size_t plate = svg.find("<path class=\"plate\"");
    ASSERT_NE(plate, std::string::npos);
    EXPECT_LT(profile, plate);
    EXPECT_EQ(svg.find("<path class=\"plate\"", plate + 1), std::string::npos);
    EXPECT_NE(svg.find(">12 × 1.25</text>"), std::string::npos);
}

TEST(SectionSvg, NothingForAFault) {
    SectionReport report = ReportOf({});
    report.Fault = ArithmeticFault::Overflow;
    EXPECT_EQ(SectionSvg(report), "");
}
