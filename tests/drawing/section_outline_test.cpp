#include "drawing/section_outline.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Path = std::vector<Point>;

// The lines of a closed outline through the points, back to the first.
std::vector<Segment> Closed(const Path& points) {
    std::vector<Segment> lines;
    for (std::size_t i = 0; i < points.size(); ++i)
        lines.push_back({ points[i], points[(i + 1) % points.size()] });
    return lines;
}

Path Rectangle(Point corner, Point opposite) {
    return { corner, { opposite.X, corner.Y }, opposite, { corner.X, opposite.Y } };
}

Path Shifted(Path points, int dx) {
    for (Point& p : points)
        p.X += dx;
    return points;
}

std::vector<Segment> Outlines(const std::vector<Path>& shapes) {
    std::vector<Segment> lines;
    for (const Path& shape : shapes) {
        const auto closed = Closed(shape);
        lines.insert(lines.end(), closed.begin(), closed.end());
    }
    return lines;
}

// H 16, B 8, Tf 1.25, Tw 0.75 at 10 px/cm centred on (421, 161). The inner flange face is
// trunc(80 − 12.5) = 67 from the centre, not 80 − trunc(12.5) = 68.
const Path SmallProfil = {
    { 381, 81 },
    { 461, 81 },
    { 461, 94 },
    { 424, 94 },
    { 424, 228 },
    { 461, 228 },
    { 461, 241 },
    { 381, 241 },
    { 381, 228 },
    { 418, 228 },
    { 418, 94 },
    { 381, 94 },
};

// SectionState owns the table file and cannot be copied, so cases describe a state by the
// function that fills it in.
using FillState = void (*)(SectionState&);

void Small(SectionState& state) {
    state.Profil = { .H = 16, .B = 8, .Tf = 1.25, .Tw = 0.75 };
    state.TotalB = 8;
}

void HorPlates(SectionState& state, int flags) {
    Small(state);
    state.HorPlateFlags = flags;
    state.HorPlateT = 1.125;
    state.HorPlateD = 8.5625;
    state.HorPlateB = 26;
    state.TotalB = 26;
}

void BothHorPlates(SectionState& state) {
    HorPlates(state, HorTop | HorBottom | HorReady);
}

void VerPlates(SectionState& state) {
    Small(state);
    state.VerPlateOn = 1;
    state.VerPlateT = 1;
    state.VerPlateH = 13.5;
    state.VerPlateD = 4.5;
    state.TotalB = 10;
}

void Doubled(SectionState& state) {
    Small(state);
    state.AxisDist = 16;
    state.TotalB = 24;
}

class MockCanvas : public Canvas {
public:
    MOCK_METHOD(void, FillRect, (int, int, int, int), (override));
    MOCK_METHOD(void, MoveTo, (int, int), (override));
    MOCK_METHOD(void, LineTo, (int, int), (override));
};

TEST(RecordingCanvas, LinesRunFromThePenAndFillsAreOnlyCounted) {
    RecordingCanvas canvas;
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.FillRect(0, 0, 10, 10);
    canvas.LineTo(5, 6);
    canvas.MoveTo(7, 8);
    canvas.LineTo(9, 10);
    EXPECT_EQ(canvas.Lines,
        (std::vector<Segment> {
            { { 1, 2 }, { 3, 4 } }, { { 3, 4 }, { 5, 6 } }, { { 7, 8 }, { 9, 10 } } }));
    EXPECT_EQ(canvas.Fills, 1);
}

TEST(DrawProfil, TwelveLinesThroughTheOutlineEachOffsetTruncatedOnItsOwn) {
    RecordingCanvas canvas;
    EXPECT_EQ(DrawProfil(canvas, 421, 161, 16, 8, 1.25, 0.75, 10), ArithmeticFault::None);
    EXPECT_EQ(canvas.Lines, Closed(SmallProfil));
    EXPECT_EQ(canvas.Fills, 0);
}

TEST(SectionFitScale, SmallerOfHeightAndWidthFit) {
    const struct {
        const char* name;
        FillState setup;
        double fit;
    } cases[] = {
        { "single profile, height decides", Small, 18.25 },
        { "double profile, width decides", Doubled, 13 },
        { "both horizontal plates, width decides", BothHorPlates, 12 },
        { "only the top plate still counts both sides",
            [](SectionState& s) {
                HorPlates(s, HorTop | HorReady);
                s.TotalB = 8;
            },
            16 },
        { "plates not ready: profile height",
            [](SectionState& s) {
                HorPlates(s, HorTop | HorBottom);
                s.TotalB = 8;
            },
            18.25 },
        { "vertical plates never enter the measure",
            [](SectionState& s) {
                VerPlates(s);
                s.VerPlateH = 100;
            },
            18.25 },
        { "overall height is not used",
            [](SectionState& s) {
                Small(s);
                s.TotalH = 1000;
            },
            18.25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionState state;
        c.setup(state);
        EXPECT_EQ(SectionFitScale(state), c.fit);
    }
}

TEST(SectionFitScale, NothingWithoutAPositiveFiniteMeasureAndWidth) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double H;
        double totalB;
        int flags;
        double plateD;
    } cases[] = {
        { "zero height", 0, 8, 0, 0 },
        { "zero width", 16, 0, 0, 0 },
        { "negative height", -16, 8, 0, 0 },
        { "not-a-number width", 16, nan, 0, 0 },
        { "infinite height", inf, 8, 0, 0 },
        { "quotient would overflow", 1e-310, 8, 0, 0 },
        { "ready plates of zero extent", 16, 8, HorTop | HorReady, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionState state;
        Small(state);
        state.Profil.H = c.H;
        state.TotalB = c.totalB;
        state.HorPlateFlags = c.flags;
        state.HorPlateD = c.plateD;
        EXPECT_EQ(SectionFitScale(state), std::nullopt);
    }
}

TEST(DrawSectionOutlines, ProfilesThenTopBottomAndVerticalPlates) {
    const Path topPlate = Rectangle({ 291, 71 }, { 551, 81 });
    const Path bottomPlate = Rectangle({ 291, 241 }, { 551, 251 });
    const Path leftPlate = Rectangle({ 371, 94 }, { 381, 228 });
    const Path rightPlate = Rectangle({ 461, 94 }, { 471, 228 });

    const struct {
        const char* name;
        FillState setup;
        bool isDouble;
        std::vector<Path> shapes;
    } cases[] = {
        { "single profile", Small, false, { SmallProfil } },
        { "double profile", Doubled, true,
            { Shifted(SmallProfil, -80), Shifted(SmallProfil, 80) } },
        { "both horizontal plates", BothHorPlates, false, { SmallProfil, topPlate, bottomPlate } },
        { "only the top plate", [](SectionState& s) { HorPlates(s, HorTop | HorReady); }, false,
            { SmallProfil, topPlate } },
        { "only the bottom plate", [](SectionState& s) { HorPlates(s, HorBottom | HorReady); },
            false, { SmallProfil, bottomPlate } },
        { "plates chosen but not ready", [](SectionState& s) { HorPlates(s, HorTop | HorBottom); },
            false, { SmallProfil } },
        { "vertical plates", VerPlates, false, { SmallProfil, leftPlate, rightPlate } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionState state;
        c.setup(state);
        RecordingCanvas canvas;
        EXPECT_EQ(DrawSectionOutlines(canvas, state, c.isDouble, 10), ArithmeticFault::None);
        EXPECT_EQ(canvas.Lines, Outlines(c.shapes));
    }
}

TEST(DrawSectionOutlines, ScaleZeroCollapsesEverythingOntoTheCentre) {
    SectionState state;
    VerPlates(state);
    state.AxisDist = 16;
    state.HorPlateFlags = HorTop | HorBottom | HorReady;
    state.HorPlateT = 1;
    state.HorPlateB = 20;
    state.HorPlateD = 9;

    RecordingCanvas canvas;
    EXPECT_EQ(DrawSectionOutlines(canvas, state, true, 0), ArithmeticFault::None);
    const Segment centre { { 421, 161 }, { 421, 161 } };
    EXPECT_EQ(canvas.Lines, std::vector<Segment>(2 * 12 + 4 * 4, centre));
}

constexpr int IntMax = std::numeric_limits<int>::max();

TEST(DrawProfil, OffsetsOrCoordinatesThatDoNotFitDrawNothing) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        int x;
        double H, B, Tf, Tw, scale;
    } cases[] = {
        { "huge height", 421, 1e10, 8, 1.25, 0.75, 10 },
        { "huge flange width", 421, 16, 1e10, 1.25, 0.75, 10 },
        { "huge flange thickness", 421, 16, 8, -1e10, 0.75, 10 },
        { "huge web thickness", 421, 16, 8, 1.25, 1e10, 10 },
        { "not-a-number thickness", 421, 16, 8, nan, 0.75, 10 },
        { "infinite scale", 421, 16, 8, 1.25, 0.75, inf },
        { "corner beyond the int range", IntMax - 10, 16, 8, 1.25, 0.75, 10 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::StrictMock<MockCanvas> canvas;
        EXPECT_EQ(DrawProfil(canvas, c.x, 161, c.H, c.B, c.Tf, c.Tw, c.scale),
            ArithmeticFault::InvalidOperation);
    }
}

TEST(DrawPlate, OffsetsOrCoordinatesThatDoNotFitDrawNothing) {
    const struct {
        const char* name;
        int y;
        double height, width;
    } cases[] = {
        { "huge height", 161, 1e10, 26 },
        { "huge width", 161, 1, -1e10 },
        { "not-a-number width", 161, 1, std::nan("") },
        { "corner beyond the int range", -IntMax, 10, 26 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::StrictMock<MockCanvas> canvas;
        EXPECT_EQ(
            DrawPlate(canvas, 421, c.y, c.height, c.width, 10), ArithmeticFault::InvalidOperation);
    }
}

TEST(DrawSectionOutlines, StopsAtTheFirstShapeThatDoesNotFit) {
    // A plate level of 2147483547 px fits above the centre but not below it.
    constexpr double farLevel = (IntMax - 100) / 10.0;
    const struct {
        const char* name;
        FillState setup;
        bool isDouble;
        ArithmeticFault fault;
        std::size_t lines;
    } cases[] = {
        { "profile centres",
            [](SectionState& s) {
                Doubled(s);
                s.AxisDist = 1e12;
            },
            true, ArithmeticFault::InvalidOperation, 0 },
        { "vertical plate centres",
            [](SectionState& s) {
                VerPlates(s);
                s.VerPlateD = 1e12;
            },
            false, ArithmeticFault::InvalidOperation, 12 },
        { "bottom plate level",
            [](SectionState& s) {
                BothHorPlates(s);
                s.HorPlateD = farLevel;
            },
            false, ArithmeticFault::InvalidOperation, 16 },
        { "a lone top plate at the same level fits",
            [](SectionState& s) {
                HorPlates(s, HorTop | HorReady);
                s.HorPlateD = farLevel;
            },
            false, ArithmeticFault::None, 16 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionState state;
        c.setup(state);
        RecordingCanvas canvas;
        EXPECT_EQ(DrawSectionOutlines(canvas, state, c.isDouble, 10), c.fault);
        EXPECT_EQ(canvas.Lines.size(), c.lines);
    }
}

} // namespace
