#include "section/fp_number.h"

namespace soft_fp {

void RaiseForResult(double result, double a, double b) {
    if (std::isnan(result)) {
        if (!std::isnan(a) && !std::isnan(b))
            raised |= Invalid;
    } else if (std::isfinite(a) && std::isfinite(b)) {
        raised |= Overflow;
    }
}

void RaiseForQuotient(double result, double a, double b) {
    // A finite dividend over zero is an exact infinity.
    if (std::isinf(result) && std::isfinite(a) && b == 0)
        raised |= DivisionByZero;
    else
        RaiseForResult(result, a, b);
}

void RaiseForPower(double result, double x, double y) {
    if (std::isinf(result) && x == 0 && std::isfinite(y))
        raised |= DivisionByZero;
    else
        RaiseForResult(result, x, y);
}

} // namespace soft_fp
