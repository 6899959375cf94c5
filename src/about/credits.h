#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The key stream of the scrambled credit lines: a 64-bit linear congruential generator
// seeded into its low 32 bits; each draw returns the high 32 bits of the new state with
// the top bit cleared.
class CreditRandom {
public:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;

    explicit CreditRandom(std::uint32_t seed)
        : state_(seed) { }
    [[nodiscard]] std::uint32_t Next();

private:
    std::uint64_t state_;
};

extern const std::uint32_t CreditSeed;
extern const std::array<std::uint8_t, 58> NameBytes;
extern const std::array<std::uint8_t, 23> EMailBytes;

// The clear bytes of a scrambled line up to its first zero byte (single-byte code page
// 1256 text).
[[nodiscard]] std::string UnscrambleCredit(
    std::span<const std::uint8_t> scrambled, std::uint32_t seed);

// The stored form of a clear line: padded with zero bytes or cut to length, then XORed
// with the key stream from its start.
[[nodiscard]] std::vector<std::uint8_t> ScrambleCredit(
    std::string_view clear, std::size_t length, std::uint32_t seed);

// Code page 1256 text as UTF-8.
[[nodiscard]] std::string Cp1256ToUtf8(std::string_view text);
