#include "catalogue/profile_selection.h"

#include <array>
#include <climits>
#include <cmath>

namespace {

constexpr std::array kInpSizes { 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
    340, 360, 380, 400, 425, 450, 475, 500, 550, 600 };
constexpr std::array kIpeSizes { 80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360,
    400, 450, 500, 550, 600 };
constexpr std::array kIpbSizes { 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340,
    360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000 };

// White space as the C locale's isspace knows it.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::span<const int> SizeList(int seriesPosition) {
    switch (seriesPosition) {
        case 0:
            return kInpSizes;
        case 1:
            return kIpeSizes;
        case 2:
            return kIpbSizes;
        default:
            return {};
    }
}

long ReadSizeText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate toward the sign so that LONG_MIN is reachable; saturate like strtol where
    // atol itself would overflow.
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            if (value < (LONG_MIN + digit) / 10)
                return LONG_MIN;
            value = value * 10 - digit;
        } else {
            if (value > (LONG_MAX - digit) / 10)
                return LONG_MAX;
            value = value * 10 + digit;
        }
    }
    return value;
}

int SizePositionAfterSeriesChange(std::span<const int> sizes, long previousSize) {
    int count = 0;
    for (const int size : sizes) {
        if (size > previousSize)
            break;
        ++count;
    }
    return count == 0 ? 0 : count - 1;
}

double DoubleAxisDist(double B, double A, double Ix, double Iy) {
    // A row without a meaningful distance (a negative root, a division by zero) falls back
    // to the flange width, the smallest distance at which the flanges do not overlap.
    if (!(Ix >= Iy) || !(A > 0))
        return B;
    const double d = std::sqrt((Ix - Iy) * 4 / A);
    if (!std::isfinite(d))
        return B;
    return d > B ? d : B;
}
