#pragma once

// E6.1 of AISC 360-16 on its own: the modified slenderness of a built-up member whose
// components are joined at intervals a, about the axis where the joints carry shear. The
// column check uses it for a pair of profiles with tie plates; it takes any components, so
// that worked examples of other shapes can prove the arithmetic.

#include <optional>

// How the connectors (here tie plates) of the components are fastened.
enum class TieConnection { Welded, Pretensioned, SnugTight };

// The equations of E6.1.
enum class BattenEquation { E6_1, E6_2a, E6_2b };

// Ki of E6-2b.
inline constexpr double KiAnglesBackToBack = 0.50;
inline constexpr double KiChannelsBackToBack = 0.75;
inline constexpr double KiOtherComponents = 0.86;

struct ModifiedSlenderness {
    BattenEquation Equation = BattenEquation::E6_1;
    std::optional<double> Ki; // only where the equation uses it (E6-2b)
    double KLrM = 0;
};

// klrO: (KL/r)o of the whole member about the axis; aRi: a/ri of one component between
// connectors; ki: the components' Ki, used by E6-2b. Snug-tight bolts take E6-1, welded or
// pretensioned connectors E6-2a up to a/ri = 40 (included) and E6-2b above.
[[nodiscard]] ModifiedSlenderness ModifiedSlendernessOf(
    double klrO, double aRi, TieConnection connection, double ki);
