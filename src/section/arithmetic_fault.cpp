#include "section/arithmetic_fault.h"

#include "section/fp_number.h"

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

FpFaultWatch::FpFaultWatch() {
    soft_fp::raised = 0;
}

ArithmeticFault FpFaultWatch::Fault() const {
    const unsigned raised = soft_fp::raised;
    if (raised & soft_fp::Invalid)
        return ArithmeticFault::InvalidOperation;
    if (raised & soft_fp::DivisionByZero)
        return ArithmeticFault::DivisionByZero;
    if (raised & soft_fp::Overflow)
        return ArithmeticFault::Overflow;
    return ArithmeticFault::None;
}

std::optional<std::int32_t> TruncToInt32(double value) {
    // -2^31 - 1 < value < 2^31 is exactly the range whose truncation fits.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
