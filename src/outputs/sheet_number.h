#pragma once

#include <string>

// A number as the calculation sheet prints it: four significant digits, trailing zeros kept
// so that every number shows its precision ("6.000", "1943", "0.8333"), fixed notation,
// '.' as the decimal point in every locale; zero as "0".
[[nodiscard]] std::string SheetNumber(double value);
