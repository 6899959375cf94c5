#pragma once

#include <climits>
#include <cmath>
#include <type_traits>

// Floating-point status flags kept in software: WebAssembly has none, and reading the
// machine's would make the page and the desktop name faults differently. The watched
// computations use Real, whose operations raise these flags by the default rules of
// IEEE 754; FpFaultWatch reads them. One set per thread: batches compute on several.
namespace soft_fp {

inline constexpr unsigned Invalid = 1;
inline constexpr unsigned DivisionByZero = 2;
inline constexpr unsigned Overflow = 4;

inline thread_local unsigned raised = 0;

// The slow paths, reached only when a result is not finite, out of line to keep each
// operation small. A NaN made from operands that are not NaN is an invalid operation; an
// infinity made from finite operands an overflow.
[[gnu::cold]] void RaiseForResult(double result, double a, double b);
// The same, except that a finite dividend over zero is a division by zero.
[[gnu::cold]] void RaiseForQuotient(double result, double a, double b);
// The same, except that a zero to a finite negative power is a division by zero.
[[gnu::cold]] void RaiseForPower(double result, double x, double y);

} // namespace soft_fp

// A double whose arithmetic raises the software flags. It converts to and from double
// freely, so stored values stay double; arithmetic with a Real on either side is watched.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(double value)
        : value_(value) { }
    constexpr operator double() const { return value_; }

    [[nodiscard]] constexpr double Value() const { return value_; }

    friend Real operator-(Real a) { return Real(-a.value_); }

    friend Real operator+(Real a, Real b) { return Checked(a.value_ + b.value_, a, b); }
    friend Real operator-(Real a, Real b) { return Checked(a.value_ - b.value_, a, b); }
    friend Real operator*(Real a, Real b) { return Checked(a.value_ * b.value_, a, b); }
    friend Real operator/(Real a, Real b) {
        const double result = a.value_ / b.value_;
        if (!std::isfinite(result)) [[unlikely]]
            soft_fp::RaiseForQuotient(result, a.value_, b.value_);
        return Real(result);
    }

    // Mixed with a plain number: exact matches, so that the built-in operators on the
    // converted double never win.
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator+(Real a, T b) { return a + Real(static_cast<double>(b)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator+(T a, Real b) { return Real(static_cast<double>(a)) + b; }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator-(Real a, T b) { return a - Real(static_cast<double>(b)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator-(T a, Real b) { return Real(static_cast<double>(a)) - b; }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator*(Real a, T b) { return a * Real(static_cast<double>(b)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator*(T a, Real b) { return Real(static_cast<double>(a)) * b; }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator/(Real a, T b) { return a / Real(static_cast<double>(b)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    friend Real operator/(T a, Real b) { return Real(static_cast<double>(a)) / b; }

    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }

    // Comparisons go to the built-in ones on double and raise nothing. The machine's may
    // raise an invalid operation on a NaN, but no input is a NaN: one comes only from an
    // operation that raised it already, and it is the first fault.

private:
    static Real Checked(double result, Real a, Real b) {
        if (!std::isfinite(result)) [[unlikely]]
            soft_fp::RaiseForResult(result, a.value_, b.value_);
        return Real(result);
    }

    double value_ = 0;
};

// The library functions the watched computations call, raising what C's Annex F has them
// raise: a NaN from operands that are not NaN is invalid, an infinity from finite ones an
// overflow, except pow of a zero to a negative power, a division by zero.
[[nodiscard]] inline Real Sqrt(Real x) {
    const double result = std::sqrt(x.Value());
    if (std::isnan(result) && !std::isnan(x.Value())) [[unlikely]]
        soft_fp::raised |= soft_fp::Invalid;
    return result;
}

[[nodiscard]] inline Real Pow(Real x, Real y) {
    const double result = std::pow(x.Value(), y.Value());
    if (!std::isfinite(result)) [[unlikely]]
        soft_fp::RaiseForPower(result, x.Value(), y.Value());
    return result;
}

[[nodiscard]] inline Real Hypot(Real x, Real y) {
    const double result = std::hypot(x.Value(), y.Value());
    if (!std::isfinite(result)) [[unlikely]]
        soft_fp::RaiseForResult(result, x.Value(), y.Value());
    return result;
}

[[nodiscard]] inline Real Asin(Real x) {
    const double result = std::asin(x.Value());
    if (std::isnan(result) && !std::isnan(x.Value())) [[unlikely]]
        soft_fp::raised |= soft_fp::Invalid;
    return result;
}

// None of these makes a NaN from a number or an infinity from a finite one.
[[nodiscard]] inline Real Atan(Real x) {
    return std::atan(x.Value());
}
[[nodiscard]] inline Real Atan2(Real y, Real x) {
    return std::atan2(y.Value(), x.Value());
}
[[nodiscard]] inline Real Floor(Real x) {
    return std::floor(x.Value());
}
[[nodiscard]] inline Real Abs(Real x) {
    return std::fabs(x.Value());
}

// Truncation to int: a value that does not fit is an invalid operation and gives INT_MIN,
// what the desktop's conversion instruction gives.
[[nodiscard]] inline int TruncToInt(Real x) {
    // INT_MIN - 1 < x < INT_MAX + 1 is exactly the range whose truncation fits.
    if (!(x.Value() > static_cast<double>(INT_MIN) - 1.0
            && x.Value() < static_cast<double>(INT_MAX) + 1.0)) [[unlikely]] {
        soft_fp::raised |= soft_fp::Invalid;
        return INT_MIN;
    }
    return static_cast<int>(x.Value());
}
