#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The floating-point faults that end a user action: an invalid operation (including a
// double that does not fit the integer it is converted to), a division by zero, and an
// overflow. C++ arithmetic raises no error for them, so the computations do their arithmetic
// with Real (section/fp_number.h), which raises status flags of its own in every build, and
// report the fault as data.
enum class ArithmeticFault {
    None,
    InvalidOperation,
    DivisionByZero,
    Overflow,
};

// The text shown to the user for a fault.
[[nodiscard]] std::string_view FaultMessage(ArithmeticFault fault);

// Clears Real's flags of this thread on construction; Fault() tells which of them were
// raised since, an invalid operation first, then a division by zero, then an overflow.
class FpFaultWatch {
public:
    FpFaultWatch();
    [[nodiscard]] ArithmeticFault Fault() const;
};

// The value truncated toward zero, or nothing when it is not finite or does not fit a
// signed 32-bit integer (an invalid operation).
[[nodiscard]] std::optional<std::int32_t> TruncToInt32(double value);
