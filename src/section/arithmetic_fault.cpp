#include "section/arithmetic_fault.h"

#include <cfenv>
#include <cmath>

std::string_view FaultMessage(ArithmeticFault fault) {
    switch (fault) {
        case ArithmeticFault::None:
            return {};
        case ArithmeticFault::InvalidOperation:
            return "Invalid floating point operation";
        case ArithmeticFault::DivisionByZero:
            return "Floating point division by zero";
        case ArithmeticFault::Overflow:
            return "Floating point overflow";
    }
    return {};
}

// WebAssembly has no floating-point status flags: there the watch sees no fault, and the
// values' own checks (not finite, or not fitting their integer) report an invalid operation.
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)

namespace {

constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

} // namespace

constexpr bool kFlagsWatched = true;

FpFaultWatch::FpFaultWatch() {
    // Clearing the flags reloads the whole floating-point environment, many times the cost
    // of reading them; they are mostly clear already.
    if (std::fetestexcept(kTrappedFaults) != 0)
        std::feclearexcept(kTrappedFaults);
}

ArithmeticFault FpFaultWatch::Fault() const {
    const int raised = std::fetestexcept(kTrappedFaults);
    if (raised & FE_INVALID)
        return ArithmeticFault::InvalidOperation;
    if (raised & FE_DIVBYZERO)
        return ArithmeticFault::DivisionByZero;
    if (raised & FE_OVERFLOW)
        return ArithmeticFault::Overflow;
    return ArithmeticFault::None;
}

#else

constexpr bool kFlagsWatched = false;

FpFaultWatch::FpFaultWatch() = default;

ArithmeticFault FpFaultWatch::Fault() const {
    return ArithmeticFault::None;
}

#endif

ArithmeticFault UnflaggedFault(std::initializer_list<double> values) {
    if (kFlagsWatched)
        return ArithmeticFault::InvalidOperation;
    bool infinite = false;
    for (const double value : values) {
        if (std::isnan(value))
            return ArithmeticFault::InvalidOperation;
        infinite = infinite || std::isinf(value);
    }
    return infinite ? ArithmeticFault::Overflow : ArithmeticFault::InvalidOperation;
}

std::optional<std::int32_t> TruncToInt32(double value) {
    // -2^31 - 1 < value < 2^31 is exactly the range whose truncation fits.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
