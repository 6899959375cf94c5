#include "outputs/value_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

std::string FixedText(double value, int decimals) {
    std::array<char, 400> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return ValueText(value, 6);
    std::string text(buffer.data(), result.ptr);
    // A value that rounds to zero reads as zero, without a sign.
    if (text.find_first_not_of("-0.") == std::string::npos)
        return text.front() == '-' ? text.substr(1) : text;
    return text;
}

std::string ValueText(double value, int significantDigits) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value == 0)
        return "0";
    std::array<char, 64> buffer {};
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-4 || magnitude >= 1e15) {
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
            std::chars_format::scientific, significantDigits - 1);
        return { buffer.data(), result.ptr };
    }
    // Digits before the point, counted after rounding (9.9999996 → "10.0000").
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    int decimals = std::max(0, significantDigits - 1 - exponent);
    auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    rounded = std::fabs(rounded);
    if (decimals > 0 && rounded >= std::pow(10.0, exponent + 1)) {
        ++exponent;
        decimals = std::max(0, significantDigits - 1 - exponent);
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
            std::chars_format::fixed, decimals);
        text.assign(buffer.data(), result.ptr);
    }
    return text;
}
