#pragma once

// Numbers as text for the outputs that other programs and people read: '.' decimals in
// every locale, no thousands separators, the given number of significant digits.

#include <string>

// "5458.33" for (5458.333, 6); fixed notation from 1e-4 up to 1e15, scientific outside
// that range; "0" for zero; "nan", "inf" and "-inf" for values that are not finite.
[[nodiscard]] std::string ValueText(double value, int significantDigits);

// Fixed notation with the given number of decimals, locale-free.
[[nodiscard]] std::string FixedText(double value, int decimals);
