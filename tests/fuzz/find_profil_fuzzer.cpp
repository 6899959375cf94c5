// libFuzzer target for the table lookup. Input: one selector byte choosing the series name
// (INP, IPE, IPB, or up to four bytes taken from the input), a little-endian 32-bit size,
// then the bytes of the table file.
//
// Beside the sanitizers, every lookup is compared with a plain in-memory reading of the same
// bytes that follows the file format step by step.

#include "catalogue/profile_table.h"
#include "section/section_state.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

struct Outputs {
    std::array<double, 7> Values { -1, -2, -3, -4, -5, -6, -7 };
};

// The lookup over bytes in memory; -1 wherever the file has ended.
int ReferenceLookup(const std::uint8_t* data, std::size_t size, std::string_view series,
    std::int32_t wanted, Outputs& out) {
    const auto at = [&](std::uint64_t i) { return i < size ? int { data[i] } : -1; };
    if (at(0) < 0)
        return 1;
    std::uint64_t start = 1;
    int t = 0;
    for (; t < at(0); ++t) {
        for (int i = 0; i < 3; ++i) {
            if (at(start + static_cast<std::uint64_t>(i)) < 0)
                return 1;
        }
        if (series.size() == 3 && std::memcmp(data + start, series.data(), 3) == 0)
            break;
        if (at(start + 3) < 0)
            return 1;
        std::uint64_t length = 0;
        for (int f = 0; f < 8; ++f) {
            const int w = at(start + 4 + static_cast<std::uint64_t>(f));
            if (w < 1 || w > 3)
                return 1;
            length += static_cast<std::uint64_t>(w);
        }
        start += 20 + static_cast<std::uint64_t>(at(start + 3)) * length;
    }
    if (t == at(0))
        return 1;

    std::array<int, 8> widths {};
    std::array<std::int64_t, 8> scales {};
    std::uint64_t length = 0;
    if (at(start + 3) < 0)
        return 1;
    for (int f = 0; f < 8; ++f) {
        widths[f] = at(start + 4 + static_cast<std::uint64_t>(f));
        if (widths[f] < 1 || widths[f] > 3)
            return 1;
        length += static_cast<std::uint64_t>(widths[f]);
    }
    for (int f = 0; f < 8; ++f) {
        const int e = at(start + 12 + static_cast<std::uint64_t>(f));
        if (e < 0 || e > 9)
            return 1;
        scales[f] = 1;
        for (int i = 0; i < e; ++i)
            scales[f] *= 10;
    }
    for (int k = 0; k < at(start + 3); ++k) {
        std::uint64_t p = start + 20 + static_cast<std::uint64_t>(k) * length;
        std::array<std::int64_t, 8> raw {};
        for (int f = 0; f < 8; ++f) {
            for (int b = 0; b < widths[f]; ++b, ++p) {
                if (at(p) < 0)
                    return 1; // field 0, or a later field of the matching row, is cut off
                raw[f] |= std::int64_t { at(p) } << (8 * b);
            }
            if (f == 0 && (raw[0] * 10) / scales[0] != wanted)
                break;
        }
        if ((raw[0] * 10) / scales[0] != wanted)
            continue;
        const int fields[7] = { 0, 1, 2, 3, 5, 6, 7 };
        for (int i = 0; i < 7; ++i)
            out.Values[i]
                = static_cast<double>(raw[fields[i]]) / static_cast<double>(scales[fields[i]]);
        return 0;
    }
    return 1;
}

const std::string& TablePath() {
    static const std::string path = "/tmp/find_profil_fuzz_" + std::to_string(::getpid()) + ".klb";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    static const char* const kSeries[] = { "INP", "IPE", "IPB" };
    const int selector = data[0];
    std::size_t used = 1;
    std::string series;
    if (selector % 4 < 3) {
        series = kSeries[selector % 4];
    } else {
        const std::size_t nameLength = static_cast<std::size_t>(selector / 4 % 5);
        if (size < used + nameLength + 4)
            return 0;
        series.assign(reinterpret_cast<const char*>(data + used), nameLength);
        used += nameLength;
    }
    if (size < used + 4)
        return 0;
    std::uint32_t sizeBits = 0;
    std::memcpy(&sizeBits, data + used, 4);
    used += 4;
    const auto wanted = static_cast<std::int32_t>(sizeBits);
    const std::uint8_t* file = data + used;
    const std::size_t fileSize = size - used;

    {
        std::ofstream out(TablePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file), static_cast<std::streamsize>(fileSize));
    }
    SectionState state;
    state.TableOpen = state.TableFile.Open(TablePath()) ? 1 : 0;
    if (state.TableOpen == 0)
        std::abort();

    Outputs got;
    auto& v = got.Values;
    const int result = FindProfil(state, series, wanted, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    Outputs expected;
    const int reference = ReferenceLookup(file, fileSize, series, wanted, expected);

    if (result != reference)
        std::abort();
    if (got.Values != expected.Values)
        std::abort();
    if (result == 0) {
        for (const double value : got.Values) {
            if (!std::isfinite(value) || value < 0)
                std::abort();
        }
    }
    if (state.TableOpen != 1 || !state.TableFile.IsOpen())
        std::abort();
    return 0;
}
