#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The layout of one table of the profile table file, as raw integers: what a file holds
// before any scale is applied. Used to write table files (the packing tool, test fixtures).
struct RawTable {
    std::string Name; // three characters
    std::array<std::uint8_t, 8> Widths {}; // bytes per field, 1 to 3
    std::array<std::uint8_t, 8> Exponents {}; // field scale is 10^exponent
    std::vector<std::array<std::uint32_t, 8>> Rows;
};

// The bytes of a table file holding the given tables in order. Values are written
// little-endian in their field's width; the caller keeps them within that width.
[[nodiscard]] std::vector<std::uint8_t> EncodeTableFile(const std::vector<RawTable>& tables);
