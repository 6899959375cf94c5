#include "about/credits.h"

std::uint32_t CreditRandom::Next() {
    state_ = state_ * Multiplier + 1;
    return static_cast<std::uint32_t>(state_ >> 32) & 0x7FFFFFFFu;
}

namespace {

[[nodiscard]] std::uint8_t KeyByte(CreditRandom& random) {
    return static_cast<std::uint8_t>(random.Next() % 256);
}

// Code points of bytes 0x80–0xFF in Windows code page 1256.
constexpr std::array<char16_t, 128> Cp1256High = {
    // 0x80
    u'\u20AC',
    u'\u067E',
    u'\u201A',
    u'\u0192',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    u'\u02C6',
    u'\u2030',
    u'\u0679',
    u'\u2039',
    u'\u0152',
    u'\u0686',
    u'\u0698',
    u'\u0688',
    // 0x90
    u'\u06AF',
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    u'\u06A9',
    u'\u2122',
    u'\u0691',
    u'\u203A',
    u'\u0153',
    u'\u200C',
    u'\u200D',
    u'\u06BA',
    // 0xA0
    u'\u00A0',
    u'\u060C',
    u'\u00A2',
    u'\u00A3',
    u'\u00A4',
    u'\u00A5',
    u'\u00A6',
    u'\u00A7',
    u'\u00A8',
    u'\u00A9',
    u'\u06BE',
    u'\u00AB',
    u'\u00AC',
    u'\u00AD',
    u'\u00AE',
    u'\u00AF',
    // 0xB0
    u'\u00B0',
    u'\u00B1',
    u'\u00B2',
    u'\u00B3',
    u'\u00B4',
    u'\u00B5',
    u'\u00B6',
    u'\u00B7',
    u'\u00B8',
    u'\u00B9',
    u'\u061B',
    u'\u00BB',
    u'\u00BC',
    u'\u00BD',
    u'\u00BE',
    u'\u061F',
    // 0xC0
    u'\u06C1',
    u'\u0621',
    u'\u0622',
    u'\u0623',
    u'\u0624',
    u'\u0625',
    u'\u0626',
    u'\u0627',
    u'\u0628',
    u'\u0629',
    u'\u062A',
    u'\u062B',
    u'\u062C',
    u'\u062D',
    u'\u062E',
    u'\u062F',
    // 0xD0
    u'\u0630',
    u'\u0631',
    u'\u0632',
    u'\u0633',
    u'\u0634',
    u'\u0635',
    u'\u0636',
    u'\u00D7',
    u'\u0637',
    u'\u0638',
    u'\u0639',
    u'\u063A',
    u'\u0640',
    u'\u0641',
    u'\u0642',
    u'\u0643',
    // 0xE0
    u'\u00E0',
    u'\u0644',
    u'\u00E2',
    u'\u0645',
    u'\u0646',
    u'\u0647',
    u'\u0648',
    u'\u00E7',
    u'\u00E8',
    u'\u00E9',
    u'\u00EA',
    u'\u00EB',
    u'\u0649',
    u'\u064A',
    u'\u00EE',
    u'\u00EF',
    // 0xF0
    u'\u064B',
    u'\u064C',
    u'\u064D',
    u'\u064E',
    u'\u00F4',
    u'\u064F',
    u'\u0650',
    u'\u00F7',
    u'\u0651',
    u'\u00F9',
    u'\u0652',
    u'\u00FB',
    u'\u00FC',
    u'\u200E',
    u'\u200F',
    u'\u06D2',
};

void AppendUtf8(std::string& out, char16_t code) {
    const auto byte = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0u | (code >> 6u));
        byte(0x80u | (code & 0x3Fu));
    } else {
        byte(0xE0u | (code >> 12u));
        byte(0x80u | ((code >> 6u) & 0x3Fu));
        byte(0x80u | (code & 0x3Fu));
    }
}

} // namespace

std::string UnscrambleCredit(std::span<const std::uint8_t> scrambled, std::uint32_t seed) {
    CreditRandom random(seed);
    std::string text;
    for (const std::uint8_t stored : scrambled) {
        const auto clear = static_cast<std::uint8_t>(KeyByte(random) ^ stored);
        if (clear == 0)
            break;
        text.push_back(static_cast<char>(clear));
    }
    return text;
}

std::vector<std::uint8_t> ScrambleCredit(
    std::string_view clear, std::size_t length, std::uint32_t seed) {
    CreditRandom random(seed);
    std::vector<std::uint8_t> stored(length);
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte
            = i < clear.size() ? static_cast<std::uint8_t>(clear[i]) : std::uint8_t { 0 };
        stored[i] = static_cast<std::uint8_t>(KeyByte(random) ^ byte);
    }
    return stored;
}

std::string Cp1256ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte < 0x80 ? char16_t { byte } : Cp1256High[byte - 0x80u]);
    }
    return out;
}

// Produced by tools/credit_bytes; the clear lines are checked by the credit tests.
const std::uint32_t CreditSeed = 0x6D3A91C5u;
const std::array<std::uint8_t, 58> NameBytes = {
    0x05,
    0x31,
    0x29,
    0x2C,
    0xC4,
    0x71,
    0x2D,
    0x0E,
    0x2C,
    0x04,
    0x91,
    0x75,
    0x74,
    0xD2,
    0x7D,
    0x66,
    0xF3,
    0x75,
    0xC0,
    0x8B,
    0x0F,
    0xB4,
    0x0F,
    0x6A,
    0xE3,
    0xEF,
    0x49,
    0x8D,
    0x84,
    0x95,
    0x7A,
    0x8A,
    0x1F,
    0x0D,
    0xD2,
    0xEC,
    0xE2,
    0xAF,
    0xB2,
    0x6A,
    0x4D,
    0xE1,
    0x7C,
    0xEF,
    0x90,
    0x47,
    0xD9,
    0xC2,
    0xD8,
    0xDC,
    0x30,
    0xCA,
    0xC8,
    0xCD,
    0x94,
    0x6A,
    0x0C,
    0xD0,
};
const std::array<std::uint8_t, 23> EMailBytes = {
    0x28,
    0x3A,
    0x3C,
    0x2A,
    0xE3,
    0x71,
    0x27,
    0x18,
    0x7A,
    0x04,
    0x8C,
    0x7A,
    0x7A,
    0xC0,
    0x77,
    0x6E,
    0xEA,
    0x71,
    0xC9,
    0x80,
    0x2F,
    0xD6,
    0x76,
};
