#include "section/section_properties.h"
#include "worked_example.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

std::array<std::string, ResultCount> ToStrings(const std::array<const char*, ResultCount>& texts) {
    std::array<std::string, ResultCount> result;
    for (std::size_t i = 0; i < ResultCount; ++i)
        result[i] = texts[i];
    return result;
}

// Runs a case and checks every caption, the plate values it names, and that each
// rewritten box shows the value that its plate member holds afterwards.
void CheckCase(const SectionCase& c) {
    SCOPED_TRACE(c.Name);
    SectionState state;
    ApplySetup(c.Setup, state);
    const SectionOutcome outcome = ComputeSection(state, c.Setup.IsDouble);

    EXPECT_EQ(outcome.Fault, ArithmeticFault::None);
    EXPECT_EQ(outcome.Captions, ToStrings(c.Captions));
    if (c.Dh) {
        EXPECT_DOUBLE_EQ(state.HorPlateD, *c.Dh);
    }
    if (c.Bh) {
        EXPECT_DOUBLE_EQ(state.HorPlateB, *c.Bh);
    }
    if (c.Hv) {
        EXPECT_DOUBLE_EQ(state.VerPlateH, *c.Hv);
    }
    if (c.Dv) {
        EXPECT_DOUBLE_EQ(state.VerPlateD, *c.Dv);
    }
    if (c.Shift) {
        EXPECT_DOUBLE_EQ(state.HorPlateShift, *c.Shift);
    }
    EXPECT_EQ(state.HorDAuto, 1);
    EXPECT_EQ(state.VerDAuto, 1);

    const bool horizontal = (c.Setup.HorPlateFlags & HorReady) != 0;
    const bool vertical = c.Setup.VerPlateOn == 1;
    const PlateBoxUpdates& boxes = outcome.Boxes;
    ASSERT_EQ(boxes.HorDBox.has_value(), horizontal);
    ASSERT_EQ(boxes.HorBBox.has_value(), horizontal);
    ASSERT_EQ(boxes.VerDBox.has_value(), vertical);
    // The height box changes only when a rule changed the height.
    ASSERT_EQ(boxes.VerHBox.has_value(), c.Hv.has_value());
    if (horizontal) {
        EXPECT_EQ(*boxes.HorDBox, state.HorPlateD);
        EXPECT_EQ(*boxes.HorBBox, state.HorPlateB);
    }
    if (vertical) {
        EXPECT_EQ(*boxes.VerDBox, state.VerPlateD);
    }
    if (boxes.VerHBox) {
        EXPECT_EQ(*boxes.VerHBox, state.VerPlateH);
    }
}

TEST(ComputeSection, WorkedExample) {
    for (const SectionCase& c : WorkedExample)
        CheckCase(c);
}

// A single plate with side plates (whose area stays out of the centroid shift), and a
// single plate held clear of the flange (the modulus divisor ignores the distance).
TEST(ComputeSection, SinglePlateCases) {
    const SectionCase cases[] = {
        { .Name = "top plate 12 x 1, vertical plates 18 x 1, no clash",
            .Setup = { .HorPlateFlags = HorTopOnly,
                .HorPlateB = 12,
                .HorPlateT = 1,
                .VerPlateOn = 1,
                .VerPlateH = 18,
                .VerPlateT = 1,
                .LastPlateEdited = 1 },
            .Captions = { "H= 21.0 Cm", "B= 12.0 Cm", "A= 78.0 Cm", "Ix = 3918 Cm", "Iy = 1386 Cm",
                "Wx = 279 Cm", "Wy = 231 Cm" },
            .Dh = 10.5,
            .Bh = 12,
            .Dv = 5.5,
            .Shift = 3 },
        { .Name = "top plate 12 x 1, 12 typed as distance",
            .Setup = { .HorPlateFlags = HorTopOnly,
                .HorPlateB = 12,
                .HorPlateT = 1,
                .HorPlateD = 12,
                .HorDAuto = 0 },
            .Captions = { "H= 22.5 Cm", "B= 12.0 Cm", "A= 42.0 Cm", "Ix = 3235 Cm", "Iy = 294 Cm",
                "Wx = 224 Cm", "Wy = 49 Cm" },
            .Dh = 12 },
    };
    for (const SectionCase& c : cases)
        CheckCase(c);

    // Neither group giving way must matter for the first case.
    SectionState state;
    SectionSetup setup = cases[0].Setup;
    setup.LastPlateEdited = 2;
    ApplySetup(setup, state);
    EXPECT_EQ(ComputeSection(state, false).Captions, ToStrings(cases[0].Captions));
}

TEST(ComputeSection, CaptionsIgnoreTheLocaleDecimalSeparator) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    for (const char* name : { "de_DE.UTF-8", "fa_IR.UTF-8", "de_DE" }) {
        if (!std::setlocale(LC_ALL, name))
            continue;
        SCOPED_TRACE(name);
        SectionState state;
        ApplySetup(WorkedExample[5].Setup, state);
        EXPECT_EQ(ComputeSection(state, true).Captions, ToStrings(WorkedExample[5].Captions));
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ComputeSection, TopAndBottomPlateAloneShowTheSame) {
    for (const SectionSetup& setup : {
             SectionSetup { .HorPlateB = 12, .HorPlateT = 1 },
             SectionSetup { .IsDouble = true, .AxisDist = 16, .HorPlateB = 30, .HorPlateT = 1 },
         }) {
        SectionState top;
        SectionState bottom;
        ApplySetup(setup, top);
        ApplySetup(setup, bottom);
        top.HorPlateFlags = HorTopOnly;
        bottom.HorPlateFlags = HorBottomOnly;
        const SectionOutcome fromTop = ComputeSection(top, setup.IsDouble);
        const SectionOutcome fromBottom = ComputeSection(bottom, setup.IsDouble);
        EXPECT_FALSE(fromTop.Captions[0].empty());
        EXPECT_EQ(fromTop.Captions, fromBottom.Captions);
    }
}

TEST(ComputeSection, GroupsThatAreNotReadyTakeNoPart) {
    SectionState state;
    ApplySetup({ .HorPlateFlags = HorTop | HorBottom,
                   .HorPlateB = 30,
                   .HorPlateT = 0,
                   .HorPlateD = 12,
                   .HorDAuto = 0,
                   .VerPlateOn = 0,
                   .VerPlateH = 25,
                   .VerPlateT = 0,
                   .VerPlateD = 3,
                   .VerDAuto = 0,
                   .LastPlateEdited = 1 },
        state);
    const SectionOutcome outcome = ComputeSection(state, false);

    EXPECT_EQ(outcome.Captions, ToStrings(WorkedExample[0].Captions));
    EXPECT_FALSE(outcome.Boxes.HorBBox || outcome.Boxes.HorDBox || outcome.Boxes.VerHBox
        || outcome.Boxes.VerDBox);
    // The typed distances wait for the group to take part.
    EXPECT_EQ(state.HorPlateD, 12);
    EXPECT_EQ(state.HorDAuto, 0);
    EXPECT_EQ(state.VerPlateD, 3);
    EXPECT_EQ(state.VerDAuto, 0);
    EXPECT_EQ(state.VerPlateH, 25);
}

TEST(ComputeSection, TypedDistanceAppliesToOneCall) {
    SectionState state;
    ApplySetup({ .HorPlateFlags = HorBoth,
                   .HorPlateB = 12,
                   .HorPlateT = 1,
                   .HorPlateD = 12,
                   .HorDAuto = 0,
                   .VerPlateOn = 1,
                   .VerPlateH = 25,
                   .VerPlateT = 1,
                   .VerPlateD = 8,
                   .VerDAuto = 0 },
        state);
    (void)ComputeSection(state, false);
    EXPECT_EQ(state.HorPlateD, 12);
    EXPECT_EQ(state.VerPlateD, 8);

    const SectionOutcome again = ComputeSection(state, false);
    EXPECT_EQ(state.HorPlateD, 10.5);
    EXPECT_EQ(state.VerPlateD, 5.5);
    EXPECT_EQ(again.Captions[0], "H= 25.0 Cm");
    EXPECT_EQ(again.Captions[1], "B= 12.0 Cm");

    // A typed distance that leaves no gap to the flange tips is replaced at once.
    state.VerPlateD = 5;
    state.VerDAuto = 0;
    (void)ComputeSection(state, false);
    EXPECT_EQ(state.VerPlateD, 5.5);
}

TEST(ComputeSection, TypedDistanceThatTouchesTheFlangeIsReplaced) {
    // With exact arithmetic a touching distance equals its replacement, so the case needs a
    // distance one unit in the last place above (h + Th)/2 for which 2·Dh − Th still rounds
    // to exactly h.
    const double th = std::ldexp(1.0, -49);
    const double typed = std::nextafter(10.0, 11.0);
    ASSERT_EQ(2 * typed - th, 20.0);
    ASSERT_EQ((20.0 + th) / 2, 10.0);

    SectionState state;
    ApplySetup({ .HorPlateFlags = HorBoth,
                   .HorPlateB = 12,
                   .HorPlateT = th,
                   .HorPlateD = typed,
                   .HorDAuto = 0 },
        state);
    const SectionOutcome outcome = ComputeSection(state, false);
    EXPECT_EQ(state.HorPlateD, 10.0);
    EXPECT_EQ(outcome.Boxes.HorDBox, 10.0);
    EXPECT_EQ(state.HorDAuto, 1);
}

TEST(ComputeSection, DoublePlatesAlwaysBridgeTheGap) {
    SectionState state;
    ApplySetup(WorkedExample[6].Setup, state);
    (void)ComputeSection(state, true);
    EXPECT_EQ(state.HorPlateB, 6);

    // The user types a narrower width: the next call widens it again.
    state.HorPlateB = 3;
    const SectionOutcome outcome = ComputeSection(state, true);
    EXPECT_EQ(state.HorPlateB, 6);
    EXPECT_EQ(outcome.Boxes.HorBBox, 6.0);

    // A wider plate is left as it is.
    state.HorPlateB = 7;
    (void)ComputeSection(state, true);
    EXPECT_EQ(state.HorPlateB, 7);
}

TEST(ComputeSection, ClashNeedsBothOverlapsStrictly) {
    struct ClashCase {
        const char* name;
        double bh; // horizontal plate width; the vertical plates' gap is 10
        double hv; // vertical plate height; the horizontal plates' gap is 20
        int lastEdited;
        double bhAfter;
        double hvAfter;
    };
    const ClashCase cases[] = {
        { "widths touch", 10, 25, 1, 10, 25 },
        { "heights touch", 14, 20, 2, 14, 20 },
        { "clash, no group touched yet", 14, 25, 0, 14, 25 },
        { "clash, horizontal last", 14, 25, 1, 14, 20 },
        { "clash, vertical last", 14, 25, 2, 10, 25 },
    };
    for (const ClashCase& c : cases) {
        SCOPED_TRACE(c.name);
        SectionState state;
        ApplySetup({ .HorPlateFlags = HorBoth,
                       .HorPlateB = c.bh,
                       .HorPlateT = 1,
                       .VerPlateOn = 1,
                       .VerPlateH = c.hv,
                       .VerPlateT = 1,
                       .LastPlateEdited = c.lastEdited },
            state);
        const SectionOutcome outcome = ComputeSection(state, false);
        EXPECT_EQ(state.HorPlateB, c.bhAfter);
        EXPECT_EQ(state.VerPlateH, c.hvAfter);
        EXPECT_EQ(outcome.Boxes.HorBBox, c.bhAfter);
        EXPECT_EQ(outcome.Boxes.VerHBox.has_value(), c.hvAfter != c.hv);
    }
}

TEST(ComputeSection, PlatesAgainstTheWebKeepTheProfilesWidth) {
    SectionState state;
    ApplySetup({ .IsDouble = true,
                   .AxisDist = 16,
                   .VerPlateOn = 1,
                   .VerPlateH = 15,
                   .VerPlateT = 1,
                   .VerPlateD = 20,
                   .VerDAuto = 0,
                   .VerHAuto = 0 },
        state);
    const SectionOutcome outcome = ComputeSection(state, true);
    // Against the outer faces of the webs, replacing the typed distance.
    EXPECT_EQ(state.VerPlateD, 8.75);
    EXPECT_EQ(outcome.Boxes.VerDBox, 8.75);
    EXPECT_FALSE(outcome.Boxes.VerHBox.has_value());
    EXPECT_EQ(state.VerPlateH, 15);
    EXPECT_EQ(state.TotalB, 26);
    EXPECT_EQ(outcome.Captions[1], "B= 26.0 Cm");
}

TEST(ComputeSection, ResultsThatCannotBeShownAreFaults) {
    const double inf = std::numeric_limits<double>::infinity();
    struct FaultCase {
        const char* name;
        SectionSetup setup;
        ArithmeticFault fault;
    };
    const FaultCase cases[] = {
        { "no profile", { .Profil = {} }, ArithmeticFault::InvalidOperation },
        { "huge plate", { .HorPlateFlags = HorBoth, .HorPlateB = 1e200, .HorPlateT = 1 },
            ArithmeticFault::Overflow },
        { "infinite plate", { .HorPlateFlags = HorBoth, .HorPlateB = inf, .HorPlateT = 1 },
            ArithmeticFault::InvalidOperation },
        { "Ix just beyond the integer range",
            { .Profil = { 20, 10, 1, 0.5, 30, 2147483648.0, 150 } },
            ArithmeticFault::InvalidOperation },
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SectionState state;
        ApplySetup(c.setup, state);
        const SectionOutcome outcome = ComputeSection(state, false);
        EXPECT_EQ(outcome.Fault, c.fault);
        for (const std::string& caption : outcome.Captions)
            EXPECT_EQ(caption, "");
        // The placement rules ran before the fault: their boxes still show the plates.
        if ((c.setup.HorPlateFlags & HorReady) != 0) {
            EXPECT_EQ(outcome.Boxes.HorBBox, c.setup.HorPlateB);
            EXPECT_EQ(outcome.Boxes.HorDBox, state.HorPlateD);
        }
    }

    SectionState largest;
    ApplySetup({ .Profil = { 20, 10, 1, 0.5, 30, 2147483647.5, 150 } }, largest);
    const SectionOutcome outcome = ComputeSection(largest, false);
    EXPECT_EQ(outcome.Fault, ArithmeticFault::None);
    EXPECT_EQ(outcome.Captions[3], "Ix = 2147483647 Cm");
}

} // namespace
