#include "report/report_number.h"

#include "report/number_chars.h"

#include <algorithm>
#include <cmath>

namespace {

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

} // namespace

void AppendRoundTripNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += NonFinite(value);
        return;
    }
    if (value == 0)
        value = 0; // no "-0"
    AppendShortest(out, value);
}

std::string RoundTripNumber(double value) {
    std::string text;
    AppendRoundTripNumber(text, value);
    return text;
}

std::string ReadableNumber(double value, int significant) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::clamp(significant - 1 - magnitude, 0, 17);
    std::string result = FixedText(value, decimals);
    if (result.find('.') != std::string::npos) {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    if (result == "-0")
        return "0";
    return result;
}
