#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// The floating-point faults that end a user action: an invalid operation (including a
// double that does not fit the integer it is converted to), a division by zero, and an
// overflow. C++ arithmetic raises no error for them, so the computations watch the
// floating-point status flags and report the first fault as data.
enum class ArithmeticFault {
    None,
    InvalidOperation,
    DivisionByZero,
    Overflow,
};

// The text shown to the user for a fault.
[[nodiscard]] std::string_view FaultMessage(ArithmeticFault fault);

// Clears the flags of the trapped faults on construction; Fault() tells which of them
// were raised since.
class FpFaultWatch {
public:
    FpFaultWatch();
    [[nodiscard]] ArithmeticFault Fault() const;
};

// The fault of a computation whose watch saw none but whose values cannot be shown. Where
// the machine keeps floating-point status flags that is an invalid operation (a value too
// large for its integer). WebAssembly keeps none: there an infinity among the values tells
// of an overflow, and any other value that is not finite of an invalid operation.
[[nodiscard]] ArithmeticFault UnflaggedFault(std::initializer_list<double> values);

// The value truncated toward zero, or nothing when it is not finite or does not fit a
// signed 32-bit integer (an invalid operation).
[[nodiscard]] std::optional<std::int32_t> TruncToInt32(double value);
