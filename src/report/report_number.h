#pragma once

// Number text for the report's formats: independent of the C and C++ locales, always a
// '.' as the decimal separator, never an exponent in the readable form.

#include <string>

// The shortest text that reads back as the same double (std::to_chars); -0 gives "0".
// Not finite: "nan", "inf" or "-inf".
[[nodiscard]] std::string RoundTripNumber(double value);
// The same, appended to out without a string of its own.
void AppendRoundTripNumber(std::string& out, double value);

// value rounded to about significant digits for people: fixed notation, trailing zeros and
// a trailing point cut, -0 as "0" (1234.5678 → "1234.57", 0.000123456 → "0.000123456",
// 12345678.9 → "12345679").
[[nodiscard]] std::string ReadableNumber(double value, int significant = 6);
