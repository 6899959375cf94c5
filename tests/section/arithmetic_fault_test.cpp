#include "section/arithmetic_fault.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(TruncToInt32, TruncatesTowardZeroInsideTheRange) {
    EXPECT_EQ(TruncToInt32(2.9), 2);
    EXPECT_EQ(TruncToInt32(-2.9), -2);
    EXPECT_EQ(TruncToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(TruncToInt32(-2147483648.9), -2147483647 - 1);
}

TEST(TruncToInt32, RefusesWhatDoesNotFit) {
    for (double value :
        { 2147483648.0, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), std::nan("") }) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(TruncToInt32(value).has_value());
    }
}

volatile double zero = 0.0;
volatile double huge = 1e308;

TEST(FpFaultWatch, NamesEachTrappedFault) {
    {
        FpFaultWatch watch;
        EXPECT_EQ(watch.Fault(), ArithmeticFault::None);
    }
    {
        FpFaultWatch watch;
        volatile double r = 1.0 / zero;
        (void)r;
        EXPECT_EQ(watch.Fault(), ArithmeticFault::DivisionByZero);
    }
    {
        FpFaultWatch watch;
        volatile double r = zero / zero;
        (void)r;
        EXPECT_EQ(watch.Fault(), ArithmeticFault::InvalidOperation);
    }
    {
        FpFaultWatch watch;
        volatile double r = huge * 10.0;
        (void)r;
        EXPECT_EQ(watch.Fault(), ArithmeticFault::Overflow);
    }
    EXPECT_EQ(FaultMessage(ArithmeticFault::DivisionByZero), "Floating point division by zero");
}

// Where the flags are watched, a value that cannot be shown without a flag raised is one too
// large for its integer: an invalid operation, whatever else the values hold.
TEST(UnflaggedFault, IsAnInvalidOperationWhereFlagsAreWatched) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(UnflaggedFault({ 1.0, 3e9 }), ArithmeticFault::InvalidOperation);
    EXPECT_EQ(UnflaggedFault({ 1.0, inf }), ArithmeticFault::InvalidOperation);
}

} // namespace
