#pragma once

// Numbers to text and back without the C library's locale, the same in every build
// (std::to_chars for doubles is missing from some standard libraries the core is built with).

#include <string>
#include <string_view>

// The shortest text that reads back as value, in std::to_chars' plain form: fixed or
// scientific, whichever is shorter (fixed on a tie). For finite values only.
void AppendShortest(std::string& out, double value);
// The same text built from fmt's shortest digits, for a standard library without
// floating-point std::to_chars; AppendShortest uses it there.
void AppendShortestDigits(std::string& out, double value);

// value with exactly decimals digits after the point, correctly rounded ("%.*f" in the C
// locale); "inf", "-inf", "nan" and "-nan" for the others.
[[nodiscard]] std::string FixedText(double value, int decimals);

// The decimal number that is the whole of text, or nothing.
[[nodiscard]] bool ReadDouble(std::string_view text, double& value);
