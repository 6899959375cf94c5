#include "design/modified_slenderness.h"

#include <gtest/gtest.h>

namespace {

// E6.1 against AISC Design Examples v16.0 (2023; Chapter E of AISC 360-22, whose E6.1 is the
// one of 360-16), the only published worked examples of E6-2b found: built-up members with
// welded connectors and a/ri above 40. No published example of a double-I or double-channel
// column with tie plates under the 2016 rules was found, so the step is proven here on its
// own with the printed (Lc/r)o, a and ri (inches cancel). Printed values, then the worst
// deviation of this arithmetic from the printed (Lc/r)m:
//   E.13, two WT9×20 back to back (Ki = 0.86, as for the check's I-shaped components):
//     (Lc/r)o = 28.9, a = 54.0 in., ri = 1.27 in., a/ri = 42.5, (Lc/r)m = 46.6   (+0.02 %)
//   E.5, 2L4×3½×⅜ (Ki = 0.50): (Lc/r)o = 56.8, a = 32.0 in., ri = 0.719 in., a/ri = 44.5,
//     (Lc/r)m = 61.0                                                               (+0.01 %)
//   E.6, 2L5×3×¼ (Ki = 0.50): (Lc/r)o = 72.2, a = 32.0 in., ri = 0.652 in., a/ri = 49.1,
//     (Lc/r)m = 76.3                                                               (−0.06 %)
TEST(ModifiedSlenderness, PublishedExamplesOfE6_2b) {
    struct Example {
        const char* Name;
        double KLrO;
        double A;
        double Ri;
        double Ki;
        double ARi;
        double KLrM;
    };
    const Example examples[] = {
        { "E.13 double WT", 28.9, 54.0, 1.27, KiOtherComponents, 42.5, 46.6 },
        { "E.5 double angle", 56.8, 32.0, 0.719, KiAnglesBackToBack, 44.5, 61.0 },
        { "E.6 double angle", 72.2, 32.0, 0.652, KiAnglesBackToBack, 49.1, 76.3 },
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.Name);
        const double aRi = e.A / e.Ri;
        EXPECT_NEAR(aRi, e.ARi, 0.05); // to the printed rounding
        for (const TieConnection connection :
            { TieConnection::Welded, TieConnection::Pretensioned }) {
            const ModifiedSlenderness m = ModifiedSlendernessOf(e.KLrO, aRi, connection, e.Ki);
            EXPECT_EQ(m.Equation, BattenEquation::E6_2b);
            EXPECT_EQ(m.Ki, e.Ki);
            EXPECT_NEAR(m.KLrM, e.KLrM, 0.05);
        }
    }
}

} // namespace
