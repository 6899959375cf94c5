#include "report/number_chars.h"

#include <charconv>
#include <cstdlib>
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <iterator>

namespace {

// The shortest round-trip digits of a finite value (no leading or trailing zeros) and the
// power of ten of the first one, read from fmt's shortest text ("123.45", "1.2345e+17").
struct Decimal {
    bool Negative = false;
    char Digits[24] {};
    int Count = 0;
    int Exponent = 0;
};

Decimal DecimalOf(double value) {
    // Formats compiled ahead: the page then carries no format-string parser.
    char text[40];
    const char* const end = fmt::format_to(text, FMT_COMPILE("{}"), value);
    Decimal d;
    const char* c = text;
    if (*c == '-') {
        d.Negative = true;
        ++c;
    }
    int pointAt = -1;
    int exponent = 0;
    int leadingZeros = 0;
    for (; c < end; ++c) {
        if (*c == '.') {
            pointAt = d.Count + leadingZeros;
        } else if (*c == 'e') {
            const char* digits = c + 1;
            if (digits < end && *digits == '+')
                ++digits;
            std::from_chars(digits, end, exponent);
            break;
        } else if (*c == '0' && d.Count == 0) {
            ++leadingZeros;
        } else {
            d.Digits[d.Count++] = *c;
        }
    }
    const int integerDigits = pointAt < 0 ? d.Count + leadingZeros : pointAt;
    d.Exponent = exponent + integerDigits - leadingZeros - 1;
    while (d.Count > 1 && d.Digits[d.Count - 1] == '0')
        --d.Count;
    if (d.Count == 0) {
        d.Digits[0] = '0';
        d.Count = 1;
        d.Exponent = 0;
    }
    return d;
}

int ExponentDigits(int exponent) {
    const int magnitude = std::abs(exponent);
    return magnitude < 100 ? 2 : 3;
}

} // namespace

void AppendShortestDigits(std::string& out, double value) {
    const Decimal d = DecimalOf(value);
    const int sign = d.Negative ? 1 : 0;
    const int scientific = sign + 1 + (d.Count > 1 ? d.Count : 0) + 2 + ExponentDigits(d.Exponent);
    int fixed = 0;
    if (d.Exponent < 0)
        fixed = sign + 2 + (-d.Exponent - 1) + d.Count;
    else if (d.Exponent + 1 >= d.Count)
        fixed = sign + d.Exponent + 1;
    else
        fixed = sign + d.Count + 1;

    if (scientific < fixed) {
        if (d.Negative)
            out += '-';
        out += d.Digits[0];
        if (d.Count > 1) {
            out += '.';
            out.append(d.Digits + 1, static_cast<std::size_t>(d.Count - 1));
        }
        out += d.Exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(d.Exponent);
        if (magnitude < 10)
            out += '0';
        fmt::format_to(std::back_inserter(out), FMT_COMPILE("{}"), magnitude);
    } else if (d.Exponent + 1 >= d.Count) {
        // A whole number in fixed form has all its digits, so the exact value's are the
        // nearest.
        fmt::format_to(std::back_inserter(out), FMT_COMPILE("{:.0f}"), value);
    } else {
        if (d.Negative)
            out += '-';
        if (d.Exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.Exponent - 1), '0');
            out.append(d.Digits, static_cast<std::size_t>(d.Count));
        } else {
            const auto whole = static_cast<std::size_t>(d.Exponent) + 1;
            out.append(d.Digits, whole);
            out += '.';
            out.append(d.Digits + whole, static_cast<std::size_t>(d.Count) - whole);
        }
    }
}

void AppendShortest(std::string& out, double value) {
#if defined(__cpp_lib_to_chars)
    // The standard library's own is a third faster, and the digits are the same.
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
    AppendShortestDigits(out, value);
#endif
}

std::string FixedText(double value, int decimals) {
    return fmt::format(FMT_COMPILE("{:.{}f}"), value, decimals);
}

bool ReadDouble(std::string_view text, double& value) {
    const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc {} && end == text.data() + text.size();
}
