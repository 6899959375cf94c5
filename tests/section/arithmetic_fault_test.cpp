#include "section/arithmetic_fault.h"
#include "section/fp_number.h"

#include <climits>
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

// Each operation raises what IEEE 754 has it raise, and only where the result is not finite
// from operands that were.
TEST(FpFaultWatch, NamesWhatEachOperationRaises) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Real zero = 0.0;
    const Real huge = 1e308;
    const Real tiny = 1e-300;
    const Real two = 2.0;
    const Real minusOne = -1.0;
    struct Case {
        const char* name;
        Real (*operation)(Real, Real);
        Real a, b;
        ArithmeticFault fault;
    };
    const auto add = [](Real a, Real b) { return a + b; };
    const auto sub = [](Real a, Real b) { return a - b; };
    const auto mul = [](Real a, Real b) { return a * b; };
    const auto div = [](Real a, Real b) { return a / b; };
    const auto sqrt = [](Real a, Real) { return Sqrt(a); };
    const auto pow = [](Real a, Real b) { return Pow(a, b); };
    const auto hypot = [](Real a, Real b) { return Hypot(a, b); };
    const auto asin = [](Real a, Real) { return Asin(a); };
    const Case cases[] = {
        { "finite sum", add, two, two, ArithmeticFault::None },
        { "sum overflows", add, huge, huge, ArithmeticFault::Overflow },
        { "inf - inf", sub, inf, inf, ArithmeticFault::InvalidOperation },
        { "inf + 1 stays inf", add, inf, two, ArithmeticFault::None },
        { "NaN in, NaN out", add, nan, two, ArithmeticFault::None },
        { "product overflows", mul, huge, two, ArithmeticFault::Overflow },
        { "0 * inf", mul, zero, inf, ArithmeticFault::InvalidOperation },
        { "1 / 0", div, two, zero, ArithmeticFault::DivisionByZero },
        { "0 / 0", div, zero, zero, ArithmeticFault::InvalidOperation },
        { "inf / inf", div, inf, inf, ArithmeticFault::InvalidOperation },
        { "inf / 0 is exact", div, inf, zero, ArithmeticFault::None },
        { "over a tiny divisor", div, huge, tiny, ArithmeticFault::Overflow },
        { "sqrt(-1)", sqrt, minusOne, zero, ArithmeticFault::InvalidOperation },
        { "sqrt(-inf)", sqrt, -inf, zero, ArithmeticFault::InvalidOperation },
        { "sqrt(-0)", sqrt, -0.0, zero, ArithmeticFault::None },
        { "pow(0, -2)", pow, zero, -2.0, ArithmeticFault::DivisionByZero },
        { "pow(0, -inf)", pow, zero, -inf, ArithmeticFault::None },
        { "pow(-1, 0.5)", pow, minusOne, 0.5, ArithmeticFault::InvalidOperation },
        { "pow overflows", pow, huge, two, ArithmeticFault::Overflow },
        { "hypot overflows", hypot, 1.5e308, 1.5e308, ArithmeticFault::Overflow },
        { "hypot(inf, NaN)", hypot, inf, nan, ArithmeticFault::None },
        { "asin(2)", asin, two, zero, ArithmeticFault::InvalidOperation },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FpFaultWatch watch;
        (void)c.operation(c.a, c.b);
        EXPECT_EQ(watch.Fault(), c.fault);
    }
    {
        const FpFaultWatch watch;
        EXPECT_EQ(TruncToInt(3e9), INT_MIN);
        EXPECT_EQ(watch.Fault(), ArithmeticFault::InvalidOperation);
    }
    EXPECT_EQ(FaultMessage(ArithmeticFault::DivisionByZero), "Floating point division by zero");
}

// The first of the faults raised since the watch began, in a fixed order; a new watch
// starts clean.
TEST(FpFaultWatch, NamesTheFirstOfTheRaisedFaultsInOrder) {
    const Real zero = 0.0;
    const Real huge = 1e308;
    {
        const FpFaultWatch watch;
        (void)(huge * huge);
        (void)(huge / zero);
        EXPECT_EQ(watch.Fault(), ArithmeticFault::DivisionByZero);
        (void)(zero / zero);
        EXPECT_EQ(watch.Fault(), ArithmeticFault::InvalidOperation);
    }
    const FpFaultWatch watch;
    EXPECT_EQ(watch.Fault(), ArithmeticFault::None);
}

} // namespace
