#include "../section/worked_example.h"
#include "design/column_check.h"
#include "design/column_check_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// The report of the state the window leaves after its computation of setup.
SectionReport ReportOf(const SectionSetup& setup) {
    SectionState state;
    ApplySetup(setup, state);
    (void)ComputeSection(state, setup.IsDouble);
    return MakeSectionReport(state, setup.IsDouble, { "IPE", 200 }, "kalbor.klb");
}

ColumnCheckInput Lengths(double klx, double kly, double fy = 240) {
    ColumnCheckInput input;
    input.Fy = fy;
    input.KLx = klx;
    input.KLy = kly;
    return input;
}

void ExpectNear(double actual, double expected, double relative, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

bool HasNote(const ColumnCheck& check, NoteKind kind) {
    for (const ColumnNote& note : check.Notes)
        if (note.Kind == kind)
            return true;
    return false;
}

constexpr double Inch = 2.54;
constexpr double Ksi = 6.894757; // MPa
constexpr double Kip = 4.448222; // kN

// AISC Design Examples v15.0 (for AISC 360-16), Example E.2, "Built-up column with a slender
// web": PL 1 in. × 8 in. flanges, PL ¼ in. × 15 in. web, ASTM A572 Gr. 50, 15 ft pinned
// about both axes. KL/ry = 86.5 and Fe = 38.3 ksi as published for this example; Fcr = 28.9
// ksi (E3-2), web h/tw = 60 > 47.2 slender, Ae = 19.1 in², φcPn = 497 kips, Pn/Ωc = 331 kips
// as v15.0 gives them (these E7 figures still to be confirmed against the printed page). The
// welded plates are a profile without root radius here. The example takes E = 29 000 ksi
// (199 948 MPa), the check 200 000 MPa. Worst deviation: φcPn 0.22 % above 497 kips (498.1;
// the example rounds Fcr and Ae before multiplying).
TEST(ColumnCheck, AiscExampleE2BuiltUpColumnWithSlenderWeb) {
    const double d = 17 * Inch, b = 8 * Inch, tf = 1 * Inch, tw = 0.25 * Inch;
    const double h = d - 2 * tf;
    const double a = 2 * b * tf + h * tw;
    const double ix
        = 2 * (b * tf * tf * tf / 12 + b * tf * (d - tf) * (d - tf) / 4) + tw * h * h * h / 12;
    const double iy = 2 * tf * b * b * b / 12 + h * tw * tw * tw / 12;
    SectionSetup setup;
    setup.Profil = { d, b, tf, tw, a, ix, iy, 0 };
    const ColumnCheck check
        = CheckColumn(ReportOf(setup), Lengths(15 * 12 * Inch, 15 * 12 * Inch, 50 * Ksi));
    ASSERT_FALSE(check.Refusal);
    EXPECT_EQ(check.GoverningAxis, BucklingAxis::Y);
    ExpectNear(check.KLr, 86.5, 0.005, "KL/r");
    ExpectNear(check.Fe, 38.3 * Ksi, 0.005, "Fe");
    ExpectNear(check.Fcr, 28.9 * Ksi, 0.005, "Fcr");
    EXPECT_EQ(check.FcrEquationUsed, FcrEquation::E3_2);
    ASSERT_EQ(check.Elements.size(), 2U);
    EXPECT_FALSE(check.Elements[0].Slender);
    const CompressionElement& web = check.Elements[1];
    EXPECT_TRUE(web.Slender);
    EXPECT_NEAR(web.Ratio, 60.0, 1e-9);
    ExpectNear(web.LambdaR * std::sqrt(check.Fy / check.Fcr), 47.2, 0.005, "web limit");
    ExpectNear(check.Ae, 19.1 * Inch * Inch, 0.005, "Ae");
    ExpectNear(check.PhiPn, 497 * Kip, 0.01, "phi Pn");
    ExpectNear(check.PnOverOmega, 331 * Kip, 0.01, "Pn / Omega");
    EXPECT_TRUE(check.Slender);
}

struct ElementRow {
    ElementKind Kind;
    int TableCase;
    double B;
    double T;
    int Count;
};

struct ElementCase {
    const char* Name;
    SectionSetup Setup;
    std::vector<ElementRow> Rows;
};

// The example profile h = 20, b = 10, tf = 1, tw = 0.5 with a root radius of 1: the web is
// 20 − 2 − 2 = 16 high. Each section's element rows in the table's order.
TEST(ColumnCheck, ElementsOfEachArrangement) {
    ProfilData profile = ExampleProfil;
    profile.R = 1;
    const ElementRow flange1 { ElementKind::RolledFlange, 1, 5, 1, 2 };
    const ElementRow web1 { ElementKind::RolledWeb, 5, 16, 0.5, 1 };
    const ElementRow flange2 { ElementKind::RolledFlange, 1, 5, 1, 4 };
    const ElementRow web2 { ElementKind::RolledWeb, 5, 16, 0.5, 2 };
    const ElementCase cases[] = {
        { "one profile", { .Profil = profile }, { flange1, web1 } },
        { "cover plates over the flanges only",
            { .HorPlateFlags = HorBoth, .HorPlateB = 10, .HorPlateT = 1, .Profil = profile },
            { flange1, web1 } },
        { "projecting cover plates",
            { .HorPlateFlags = HorBoth, .HorPlateB = 14, .HorPlateT = 1.5, .Profil = profile },
            { flange1, web1, { ElementKind::CoverPlateOverhang, 1, 2, 1.5, 4 } } },
        { "pair with one cover plate spanning the gap",
            { .IsDouble = true,
                .AxisDist = 25,
                .HorPlateFlags = HorTopOnly,
                .HorPlateB = 30,
                .HorPlateT = 1,
                .Profil = profile },
            { flange2, web2, { ElementKind::CoverPlateSpan, 7, 15, 1, 1 } } },
        { "pair with cover plates beyond the outer flange tips",
            { .IsDouble = true,
                .AxisDist = 25,
                .HorPlateFlags = HorBoth,
                .HorPlateB = 39,
                .HorPlateT = 1,
                .Profil = profile },
            { flange2, web2, { ElementKind::CoverPlateSpan, 7, 15, 1, 2 },
                { ElementKind::CoverPlateOverhang, 1, 2, 1, 4 } } },
        { "side plates against the flange tips",
            { .VerPlateOn = 1, .VerPlateH = 20, .VerPlateT = 1, .Profil = profile },
            { flange1, web1, { ElementKind::SidePlateSpan, 8, 18, 1, 2 } } },
        { "side plates taller than the profile",
            { .VerPlateOn = 1, .VerPlateH = 24, .VerPlateT = 1, .Profil = profile },
            { flange1, web1, { ElementKind::SidePlateSpan, 8, 18, 1, 2 },
                { ElementKind::SidePlateEnds, 1, 2, 1, 4 } } },
        { "side plates against the web",
            { .VerPlateOn = 1, .VerPlateH = 10, .VerPlateT = 1, .VerHAuto = 0, .Profil = profile },
            { flange1, web1 } },
        // The cover plate rests on the side plates' edges: it projects from their outer faces.
        { "cover plate on side plates as high as the profile",
            { .HorPlateFlags = HorTopOnly,
                .HorPlateB = 14,
                .HorPlateT = 1,
                .VerPlateOn = 1,
                .VerPlateH = 20,
                .VerPlateT = 1,
                .Profil = profile },
            { flange1, web1, { ElementKind::CoverPlateOverhang, 1, 1, 1, 2 },
                { ElementKind::SidePlateSpan, 8, 18, 1, 2 } } },
        // Taller side plates kept (edited last): the cover plates are narrowed between them.
        { "cover plates narrowed between taller side plates",
            { .HorPlateFlags = HorBoth,
                .HorPlateB = 16,
                .HorPlateT = 1,
                .VerPlateOn = 1,
                .VerPlateH = 24,
                .VerPlateT = 1,
                .LastPlateEdited = 2,
                .Profil = profile },
            { flange1, web1, { ElementKind::SidePlateSpan, 8, 18, 1, 2 },
                { ElementKind::SidePlateEnds, 1, 2, 1, 4 } } },
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ColumnCheck check = CheckColumn(ReportOf(c.Setup), Lengths(300, 300));
        ASSERT_FALSE(check.Refusal) << RefusalText(*check.Refusal);
        ASSERT_EQ(check.Elements.size(), c.Rows.size());
        for (std::size_t i = 0; i < c.Rows.size(); ++i) {
            const CompressionElement& el = check.Elements[i];
            const ElementRow& row = c.Rows[i];
            SCOPED_TRACE(ElementName(row.Kind));
            EXPECT_EQ(el.Kind, row.Kind);
            EXPECT_EQ(el.TableCase, row.TableCase);
            EXPECT_DOUBLE_EQ(el.B, row.B);
            EXPECT_DOUBLE_EQ(el.T, row.T);
            EXPECT_EQ(el.Count, row.Count);
            EXPECT_DOUBLE_EQ(el.Ratio, row.B / row.T);
            // √(E/Fy) = √(200000/240) for each case's factor.
            const double root = std::sqrt(200000.0 / 240);
            const double factor = row.TableCase == 7 ? 1.40 : row.TableCase == 1 ? 0.56 : 1.49;
            EXPECT_DOUBLE_EQ(el.LambdaR, factor * root);
            EXPECT_EQ(el.Stiffened, row.TableCase != 1);
        }
    }
}

// Fy/Fe = 2.25 at KL/r = 1.5π√(E/Fy) = 136.03 for Fy = 240. The example profile alone: ry =
// √5, rx = √(2000/30); KLx small so that y governs. Hand values:
//   KL/r = 130: Fe = π²·200000/130² = 116.80, Fy/Fe = 2.0548, Fcr = 0.658^2.0548·240 = 101.555
//   KL/r = 140: Fe = 100.71, Fy/Fe = 2.3831, Fcr = 0.877·Fe = 88.323
TEST(ColumnCheck, CriticalStressOnBothSidesOfTheE3Limit) {
    struct Row {
        double KLr;
        FcrEquation Equation;
        double Fcr;
    };
    const Row rows[]
        = { { 130, FcrEquation::E3_2, 101.55538817 }, { 140, FcrEquation::E3_3, 88.32288836 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.KLr);
        const ColumnCheck check = CheckColumn(ReportOf({}), Lengths(100, row.KLr * std::sqrt(5.0)));
        ASSERT_FALSE(check.Refusal);
        EXPECT_EQ(check.GoverningAxis, BucklingAxis::Y);
        EXPECT_NEAR(check.KLr, row.KLr, 1e-9);
        EXPECT_EQ(check.FcrEquationUsed, row.Equation);
        EXPECT_NEAR(check.Fcr, row.Fcr, 1e-6);
        // Nothing slender: Pn = Fcr·A, MPa·cm²/10 in kN.
        EXPECT_DOUBLE_EQ(check.Ae, 30);
        EXPECT_NEAR(check.Pn, row.Fcr * 3, 1e-6);
        EXPECT_NEAR(check.PhiPn, 0.9 * row.Fcr * 3, 1e-6);
        EXPECT_NEAR(check.PnOverOmega, row.Fcr * 3 / 1.67, 1e-6);
    }
    // x governs where its Fcr is the lower one.
    const ColumnCheck aboutX = CheckColumn(ReportOf({}), Lengths(2000, 100));
    EXPECT_EQ(aboutX.GoverningAxis, BucklingAxis::X);
    EXPECT_NEAR(aboutX.KLr, 2000 / std::sqrt(2000.0 / 30), 1e-9);
}

// Two example profiles with Iy = 120 (ri = √(120/30) = 2 exactly) at e = 20, no cover plate:
// Iy = 2(120 + 30·10²) = 6240, ry = √104, KLy = 500 → (KL/r)o = 49.0290. a = 70, 80, 90 give
// a/ri = 35, 40, 45.
TEST(ColumnCheck, ModifiedSlendernessOfABattenedPair) {
    struct Row {
        TieConnection Connection;
        double A;
        BattenEquation Equation;
        double KLrM;
    };
    const double o = 49.02903378454601;
    const Row rows[] = {
        { TieConnection::Welded, 70, BattenEquation::E6_2a, o },
        { TieConnection::Welded, 80, BattenEquation::E6_2a, o }, // 40 included
        { TieConnection::Welded, 90, BattenEquation::E6_2b, 62.46227784708267 },
        { TieConnection::Pretensioned, 80, BattenEquation::E6_2a, o },
        { TieConnection::Pretensioned, 90, BattenEquation::E6_2b, 62.46227784708267 },
        { TieConnection::SnugTight, 70, BattenEquation::E6_1, 60.23990499532809 },
        { TieConnection::SnugTight, 90, BattenEquation::E6_1, 66.54957666165994 },
    };
    ProfilData profile = ExampleProfil;
    profile.Iy = 120;
    for (const Row& row : rows) {
        SCOPED_TRACE(
            std::string(ConnectionKeyword(row.Connection)) + " a = " + std::to_string(row.A));
        ColumnCheckInput input = Lengths(100, 500);
        input.BattenSpacing = row.A;
        input.Connection = row.Connection;
        const ColumnCheck check
            = CheckColumn(ReportOf({ .IsDouble = true, .AxisDist = 20, .Profil = profile }), input);
        ASSERT_FALSE(check.Refusal);
        ASSERT_TRUE(check.Battens);
        EXPECT_DOUBLE_EQ(check.Battens->Ri, 2);
        EXPECT_DOUBLE_EQ(check.Battens->ARi, row.A / 2);
        EXPECT_EQ(check.Battens->Equation, row.Equation);
        EXPECT_EQ(check.Battens->Ki.has_value(), row.Equation == BattenEquation::E6_2b);
        EXPECT_NEAR(check.Battens->KLrO, o, 1e-9);
        EXPECT_NEAR(check.Battens->KLrM, row.KLrM, 1e-9);
        EXPECT_EQ(check.GoverningAxis, BucklingAxis::Y);
        EXPECT_NEAR(check.KLr, row.KLrM, 1e-9);
        EXPECT_TRUE(HasNote(check, NoteKind::TiePlatesWithoutLacing));
    }
}

// A side plate welded to each profile joins its component: plates 10 × 1 against the webs of
// the pair above sit at Dv = (20 + 0.5 + 1)/2 = 10.75. One component: A1 = 30 + 10 = 40,
// x_c = (30·10 + 10·10.75)/40 = 10.1875, I1 = 120 + 30·0.1875² + 10·1²/12 + 10·0.5625²
// = 125.0521, ri = √(I1/A1) = 1.768135.
TEST(ColumnCheck, SidePlateBelongsToItsComponent) {
    ProfilData profile = ExampleProfil;
    profile.Iy = 120;
    ColumnCheckInput input = Lengths(100, 500);
    input.BattenSpacing = 60;
    const ColumnCheck check = CheckColumn(ReportOf({ .IsDouble = true,
                                              .AxisDist = 20,
                                              .VerPlateOn = 1,
                                              .VerPlateH = 10,
                                              .VerPlateT = 1,
                                              .VerHAuto = 0,
                                              .Profil = profile }),
        input);
    ASSERT_TRUE(check.Battens);
    EXPECT_NEAR(check.Battens->Ri,
        std::sqrt((120 + 30 * 0.1875 * 0.1875 + 10.0 / 12 + 10 * 0.5625 * 0.5625) / 40), 1e-12);
    EXPECT_NEAR(check.Battens->Ri, 1.768135, 1e-6);
}

// E6.2 for the pair above, a = 90 welded (a/ri = 45, KL/r = 62.46: limit 46.85) with g = e =
// 20: end plates ≥ 20, intermediate ≥ 10, thickness ≥ 0.4.
TEST(ColumnCheck, TiePlateLinesPassFailOrUnknown) {
    ProfilData profile = ExampleProfil;
    profile.Iy = 120;
    const SectionReport report = ReportOf({ .IsDouble = true, .AxisDist = 20, .Profil = profile });
    ColumnCheckInput input = Lengths(100, 500);
    input.BattenSpacing = 90;

    const ColumnCheck unknown = CheckColumn(report, input);
    ASSERT_EQ(unknown.Checks.size(), 4U);
    EXPECT_EQ(unknown.Checks[0].Rule, CheckRule::ComponentSlenderness);
    EXPECT_DOUBLE_EQ(*unknown.Checks[0].Value, 45);
    EXPECT_NEAR(unknown.Checks[0].Limit, 0.75 * 62.46227784708267, 1e-9);
    EXPECT_EQ(unknown.Checks[0].Ok, true);
    const double limits[] = { 20, 10, 0.4 };
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(unknown.Checks[i].Limit, limits[i - 1]);
        EXPECT_FALSE(unknown.Checks[i].Value);
        EXPECT_FALSE(unknown.Checks[i].Ok);
    }
    EXPECT_TRUE(HasNote(unknown, NoteKind::TiePlateDistanceIsAxisDistance));

    input.TiePlates = TiePlateSizes { 20, 9.5, 0.5 };
    const ColumnCheck sized = CheckColumn(report, input);
    EXPECT_EQ(sized.Checks[1].Ok, true); // 20 ≥ 20
    EXPECT_EQ(sized.Checks[2].Ok, false); // 9.5 < 10
    EXPECT_EQ(sized.Checks[3].Ok, true);

    // A wide spacing fails the component's slenderness: a = 150, a/ri = 75 > ¾·KL/r.
    input.BattenSpacing = 150;
    EXPECT_EQ(CheckColumn(report, input).Checks[0].Ok, false);
}

// Projecting cover plates 40 × 0.5 on the example profile: overhang 15, b/t = 30 against
// λr = 0.56√(E/Fy) = 16.17. KL = 300 about both axes, Iy governs: ry = √(1216.67/70),
// Fcr = 226.370 MPa; limit 16.17·√(240/226.37) = 16.65 < 30, slender. Fel = (1.49·16.17/30)²·240,
// be = 15(1 − 0.22√(Fel/Fcr))√(Fel/Fcr) = 10.1454; Ae = 70 − 4·(15 − 10.1454)·0.5 = 60.2907.
TEST(ColumnCheck, SlenderUnstiffenedPlateLosesArea) {
    const ColumnCheck check
        = CheckColumn(ReportOf({ .HorPlateFlags = HorBoth, .HorPlateB = 40, .HorPlateT = 0.5 }),
            Lengths(300, 300));
    ASSERT_FALSE(check.Refusal);
    EXPECT_NEAR(check.Fcr, 226.36981201324093, 1e-6);
    ASSERT_EQ(check.Elements.size(), 3U);
    const CompressionElement& overhang = check.Elements[2];
    EXPECT_EQ(overhang.Kind, ElementKind::CoverPlateOverhang);
    EXPECT_TRUE(overhang.Slender);
    EXPECT_NEAR(overhang.Be, 10.145368500206914, 1e-9);
    EXPECT_FALSE(check.Elements[0].Slender);
    EXPECT_FALSE(check.Elements[1].Slender);
    EXPECT_NEAR(check.Ae, 60.29073700041383, 1e-9);
    EXPECT_TRUE(check.Slender);
}

TEST(ColumnCheck, NotesForSlendernessAndOneCoverPlate) {
    const ColumnCheck slender = CheckColumn(ReportOf({}), Lengths(100, 201 * std::sqrt(5.0)));
    EXPECT_TRUE(HasNote(slender, NoteKind::SlendernessAbove200));
    EXPECT_TRUE(HasNote(slender, NoteKind::TorsionalBucklingNotChecked));
    EXPECT_FALSE(HasNote(slender, NoteKind::TorsionalBucklingMayGovern));

    ColumnCheckInput input = Lengths(300, 300);
    input.BattenSpacing = 50;
    const ColumnCheck onePlate = CheckColumn(
        ReportOf({ .HorPlateFlags = HorTopOnly, .HorPlateB = 10, .HorPlateT = 1 }), input);
    EXPECT_FALSE(HasNote(onePlate, NoteKind::SlendernessAbove200));
    EXPECT_TRUE(HasNote(onePlate, NoteKind::TorsionalBucklingMayGovern));
    EXPECT_TRUE(HasNote(onePlate, NoteKind::BattenSpacingNotUsed));
    EXPECT_FALSE(onePlate.Battens);
    for (const ColumnNote& note : onePlate.Notes)
        EXPECT_FALSE(NoteText(note).empty());
}

struct RefusalCase {
    const char* Name;
    SectionReport Report;
    ColumnCheckInput Input;
    RefusalKind Kind;
};

TEST(ColumnCheck, RefusalsKeepTheInputsAndSayWhy) {
    const SectionReport plain = ReportOf({});
    auto with = [](ColumnCheckInput input, auto change) {
        change(input);
        return input;
    };
    SectionReport faulted = plain;
    faulted.Fault = ArithmeticFault::DivisionByZero;
    SectionReport noArea = plain;
    noArea.Centroidal.A = 0;
    // A typed distance holds the cover plates clear of the flanges (2·15 − 1 > 20).
    const SectionReport coverMoved = ReportOf({ .HorPlateFlags = HorBoth,
        .HorPlateB = 10,
        .HorPlateT = 1,
        .HorPlateD = 15,
        .HorDAuto = 0 });
    const SectionReport sidesMoved = ReportOf(
        { .VerPlateOn = 1, .VerPlateH = 20, .VerPlateT = 1, .VerPlateD = 9, .VerDAuto = 0 });
    SectionReport shortCover = ReportOf({ .IsDouble = true,
        .AxisDist = 30,
        .HorPlateFlags = HorTopOnly,
        .HorPlateB = 25,
        .HorPlateT = 1 });
    shortCover.Top->Width = 19; // the gap between the inner flange tips is 20
    const SectionReport pair = ReportOf({ .IsDouble = true, .AxisDist = 20 });
    ProfilData noWeb = ExampleProfil;
    noWeb.R = 10; // 20 − 2 − 20 < 0
    const ColumnCheckInput good = Lengths(300, 300);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    const RefusalCase cases[] = {
        { "faulted section", faulted, good, RefusalKind::SectionFault },
        { "Fy below 1", plain, Lengths(300, 300, 0.5), RefusalKind::InvalidInput },
        { "Fy above 1000", plain, Lengths(300, 300, 1001), RefusalKind::InvalidInput },
        { "Fy not a number", plain, Lengths(300, 300, nan), RefusalKind::InvalidInput },
        { "KLx zero", plain, Lengths(0, 300), RefusalKind::InvalidInput },
        { "KLy negative", plain, Lengths(300, -1), RefusalKind::InvalidInput },
        { "a zero", plain, with(good, [](auto& i) { i.BattenSpacing = 0.0; }),
            RefusalKind::InvalidInput },
        { "tie plate thickness zero", plain,
            with(good,
                [](auto& i) {
                    i.TiePlates = TiePlateSizes { 20, 10, 0 };
                }),
            RefusalKind::InvalidInput },
        { "cover plates moved", coverMoved, good, RefusalKind::PlateMoved },
        { "side plates moved", sidesMoved, good, RefusalKind::PlateMoved },
        { "cover plate short of a profile", shortCover, good, RefusalKind::CoverPlateShort },
        { "pair without a", pair, good, RefusalKind::BattenSpacingMissing },
        { "no web", ReportOf({ .Profil = noWeb }), good, RefusalKind::NoElementWidth },
        { "no area", noArea, good, RefusalKind::ArithmeticFault },
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ColumnCheck check = CheckColumn(c.Report, c.Input);
        ASSERT_TRUE(check.Refusal);
        EXPECT_EQ(check.Refusal->Kind, c.Kind);
        EXPECT_DOUBLE_EQ(check.KLx, c.Input.KLx);
        EXPECT_TRUE(check.Elements.empty());
        EXPECT_EQ(check.Pn, 0);
        EXPECT_EQ(RefusalText(*check.Refusal).rfind("No column check: ", 0), 0U);
    }
}

} // namespace
