#include "report/number_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <iterator>

namespace {

// Whole numbers below this are exact doubles, so their shortest digits padded with zeros are
// the exact value's.
constexpr double ExactWholeLimit = 9007199254740992.0; // 2^53

// Two or three digits of an exponent's magnitude, as std::to_chars writes them.
char* WriteExponent(char* at, int exponent) {
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        *at++ = '0';
    return std::to_chars(at, at + 3, magnitude).ptr;
}

} // namespace

void AppendShortestDigits(std::string& out, double value) {
    // The text is built on the stack and appended once: a batch writes millions of numbers.
    char text[48];
    char* at = text;
    const bool negative = std::signbit(value);
    if (negative) {
        *at++ = '-';
        value = -value;
    }
    if (value == 0) {
        *at++ = '0';
        out.append(text, static_cast<std::size_t>(at - text));
        return;
    }
    // fmt's shortest round-trip digits (the ones its "{}" writes), as an integer and the
    // power of ten of its last digit.
    const auto decimal = fmt::detail::dragonbox::to_decimal(value);
    char digits[24];
    const char* const digitsEnd
        = std::to_chars(digits, digits + sizeof digits, decimal.significand).ptr;
    int count = static_cast<int>(digitsEnd - digits);
    const int exponent = decimal.exponent + count - 1; // of the first digit
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const int sign = negative ? 1 : 0;
    const int scientific
        = sign + 1 + (count > 1 ? count : 0) + 2 + (exponent > -100 && exponent < 100 ? 2 : 3);
    int fixed = 0;
    if (exponent < 0)
        fixed = sign + 2 + (-exponent - 1) + count;
    else if (exponent + 1 >= count)
        fixed = sign + exponent + 1;
    else
        fixed = sign + count + 1;

    if (scientific < fixed) {
        *at++ = digits[0];
        if (count > 1) {
            *at++ = '.';
            at = std::copy(digits + 1, digits + count, at);
        }
        at = WriteExponent(at, exponent);
    } else if (exponent + 1 >= count) {
        if (value < ExactWholeLimit) {
            at = std::copy(digits, digits + count, at);
            at = std::fill_n(at, exponent + 1 - count, '0');
        } else {
            // Beyond 2^53 the exact value's digits are not the shortest ones padded.
            at = fmt::format_to(at, FMT_COMPILE("{:.0f}"), value);
        }
    } else if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -exponent - 1, '0');
        at = std::copy(digits, digits + count, at);
    } else {
        const int whole = exponent + 1;
        at = std::copy(digits, digits + whole, at);
        *at++ = '.';
        at = std::copy(digits + whole, digits + count, at);
    }
    out.append(text, static_cast<std::size_t>(at - text));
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
