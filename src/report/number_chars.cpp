#include "report/number_chars.h"

#include <charconv>
#include <cstdlib>
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

namespace {

// The shortest round-trip digits of a finite value and the power of ten of the first one,
// read from fmt's shortest text ("123.45", "1.2345e+17").
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

Decimal DecimalOf(double value) {
    // Formats compiled ahead: the page then carries no format-string parser.
    const std::string text = fmt::format(FMT_COMPILE("{}"), value);
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.Negative = true;
        ++i;
    }
    int pointAt = -1;
    int exponent = 0;
    int leadingZeros = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            pointAt = static_cast<int>(d.Digits.size() + leadingZeros);
        } else if (c == 'e') {
            std::size_t digits = i + 1;
            if (digits < text.size() && text[digits] == '+')
                ++digits;
            std::from_chars(text.data() + digits, text.data() + text.size(), exponent);
            break;
        } else if (c == '0' && d.Digits.empty()) {
            ++leadingZeros;
        } else {
            d.Digits += c;
        }
    }
    const int integerDigits
        = pointAt < 0 ? static_cast<int>(d.Digits.size()) + leadingZeros : pointAt;
    d.Exponent = exponent + integerDigits - leadingZeros - 1;
    while (d.Digits.size() > 1 && d.Digits.back() == '0')
        d.Digits.pop_back();
    if (d.Digits.empty())
        return Decimal { d.Negative, std::string(1, '0'), 0 };
    return d;
}

std::string Scientific(const Decimal& d) {
    std::string text = d.Negative ? "-" : "";
    text += d.Digits[0];
    if (d.Digits.size() > 1) {
        text += '.';
        text.append(d.Digits, 1);
    }
    text += d.Exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(d.Exponent);
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

std::string Fixed(const Decimal& d, double value) {
    // A whole number in fixed form has all its digits, so the exact value's are the nearest.
    if (d.Exponent + 1 >= static_cast<int>(d.Digits.size()))
        return FixedText(value, 0);
    std::string text = d.Negative ? "-" : "";
    if (d.Exponent < 0) {
        const int zeros = -d.Exponent - 1;
        text += "0.";
        text.append(static_cast<std::size_t>(zeros), '0');
        text += d.Digits;
    } else {
        const auto whole = static_cast<std::size_t>(d.Exponent) + 1;
        text.append(d.Digits, 0, whole);
        text += '.';
        text.append(d.Digits, whole);
    }
    return text;
}

} // namespace

void AppendShortest(std::string& out, double value) {
    const Decimal d = DecimalOf(value);
    const std::string fixed = Fixed(d, value);
    const std::string scientific = Scientific(d);
    out += scientific.size() < fixed.size() ? scientific : fixed;
}

std::string FixedText(double value, int decimals) {
    return fmt::format(FMT_COMPILE("{:.{}f}"), value, decimals);
}

bool ReadDouble(std::string_view text, double& value) {
    const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc {} && end == text.data() + text.size();
}
