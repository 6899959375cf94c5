#pragma once

#include "section/arithmetic_fault.h"
#include "section/section_state.h"

#include <array>
#include <optional>
#include <string>

// The plate boxes that the placement rules rewrite, each with the value it is to show
// (through FormatNumber); a box left empty here keeps its text.
struct PlateBoxUpdates {
    std::optional<double> HorBBox;
    std::optional<double> HorDBox;
    std::optional<double> VerHBox;
    std::optional<double> VerDBox;
};

// The seven results, unconverted.
struct SectionValues {
    double H = 0;
    double B = 0;
    double A = 0;
    double Ix = 0;
    double Iy = 0;
    double Wx = 0;
    double Wy = 0;
};

// Order of the result labels: H, B, A, Ix, Iy, Wx, Wy.
inline constexpr std::size_t ResultCount = 7;

struct SectionOutcome {
    PlateBoxUpdates Boxes;
    SectionValues Values;
    // The first floating-point fault of the computation, or a result that is not finite or
    // does not fit the integer it is shown as. When set, Captions are empty.
    ArithmeticFault Fault = ArithmeticFault::None;
    // "H= 20.0 Cm", "B= 10.0 Cm", "A= 30.0 Cm", "Ix = 2000 Cm", ...
    std::array<std::string, ResultCount> Captions;
};

// The seven results of a section whose plates are already placed, with the centroid shift
// of a single horizontal plate; changes nothing.
struct SectionResults {
    SectionValues Values;
    // Set only when exactly one horizontal plate takes part.
    std::optional<double> HorPlateShift;
    ArithmeticFault Fault = ArithmeticFault::None;
    // Empty when Fault is set.
    std::array<std::string, ResultCount> Captions;
};

// The results for state as it stands, without applying the placement rules: what the
// window shows after its last computation of state.
[[nodiscard]] SectionResults ComputeResults(const SectionState& state, bool isDouble);

// Applies the plate placement rules to state (plate sizes, distances, HorDAuto, VerDAuto,
// TotalH, TotalB, HorPlateShift) and computes the seven results.
[[nodiscard]] SectionOutcome ComputeSection(SectionState& state, bool isDouble);

// What ComputeSection does to state and to the plate boxes, and the fault it reports,
// without writing the captions: for replaying many computations of which only the state
// left and the fault count.
struct SectionRulesOutcome {
    PlateBoxUpdates Boxes;
    ArithmeticFault Fault = ArithmeticFault::None;
};
[[nodiscard]] SectionRulesOutcome ApplySectionRules(SectionState& state, bool isDouble);
