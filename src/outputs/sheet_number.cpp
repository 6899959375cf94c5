#include "outputs/sheet_number.h"

#include "report/report_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int SheetDigits = 4;

} // namespace

std::string SheetNumber(double value) {
    if (!std::isfinite(value) || value == 0)
        return ReadableNumber(value);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(SheetDigits - 1 - magnitude, 0, 17);
    std::array<char, 340> text {};
    const auto [end, error] = std::to_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc {})
        return ReadableNumber(value, SheetDigits);
    std::string result(text.data(), end);
    // A value that rounds up to the next power of ten (9.9996 → "10.000") has one decimal
    // too many.
    double rounded = 0;
    std::from_chars(result.data(), result.data() + result.size(), rounded);
    if (decimals > 0 && std::fabs(rounded) >= std::pow(10.0, magnitude + 1)) {
        const auto shorter = std::to_chars(
            text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals - 1);
        result.assign(text.data(), shorter.ptr);
    }
    return result;
}
