#include "panel/number_text.h"

#include "report/number_chars.h"

#include <fast_float/fast_float.h>

std::string FormatNumber(double value) {
    return FixedText(value, 2);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Length of the longest prefix of text (after white space) that forms a decimal number.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

double ReadNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsCSpace(text[start]))
        ++start;
    std::string_view number = text.substr(start, NumberLength(text.substr(start)));
    if (number.empty())
        return 0.0;
    // fast_float rounds correctly, as strtod does, without strtod's long double arithmetic
    // (in software in the page); it takes no plus sign.
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    fast_float::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}
