#pragma once

#include <span>
#include <string_view>

// The sizes of the series at a position of the series list ("INP", "IPE", "IPB"),
// ascending; empty for any other position.
[[nodiscard]] std::span<const int> SizeList(int seriesPosition);

// The size list's text read as atol reads it: leading white space, a sign, decimal
// digits; anything else reads as 0.
[[nodiscard]] long ReadSizeText(std::string_view text);

// Where the size list of a newly chosen series lands: the largest size not above the
// size shown before, or the first item when every size is above it.
[[nodiscard]] int SizePositionAfterSeriesChange(std::span<const int> sizes, long previousSize);

// The default axis distance of the double arrangement: the distance at which the double
// section's Iy equals its Ix, but never less than the flange width B.
[[nodiscard]] double DoubleAxisDist(double B, double A, double Ix, double Iy);
