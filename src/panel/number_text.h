#pragma once

#include <string>
#include <string_view>

// A length as edit-box text: "%-6.2f" with the blanks cut, so two decimals, a point as
// separator in every locale, and the minus sign kept for values that round to zero.
[[nodiscard]] std::string FormatNumber(double value);

// Reads edit-box text the way strtod reads it in the C locale, restricted to decimal
// numbers: leading white space, an optional sign, digits with an optional fraction after
// a point, an optional exponent; the rest is ignored. Text without such a number reads
// as 0, and so do "nan", "inf" and hexadecimal forms. Magnitudes beyond a double give
// an infinity, as strtod does.
[[nodiscard]] double ReadNumber(std::string_view text);
