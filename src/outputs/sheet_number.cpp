#include "outputs/sheet_number.h"

#include "report/number_chars.h"
#include "report/report_number.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int SheetDigits = 4;

} // namespace

std::string SheetNumber(double value) {
    if (!std::isfinite(value) || value == 0)
        return ReadableNumber(value);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(SheetDigits - 1 - magnitude, 0, 17);
    std::string result = FixedText(value, decimals);
    // A value that rounds up to the next power of ten (9.9996 → "10.000") has one decimal
    // too many.
    double rounded = 0;
    if (decimals > 0 && ReadDouble(result, rounded)
        && std::fabs(rounded) >= std::pow(10.0, magnitude + 1))
        result = FixedText(value, decimals - 1);
    return result;
}
