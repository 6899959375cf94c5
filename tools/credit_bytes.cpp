// Prints the stored form of the about dialog's two credit lines as C++ initialisers, so
// the wording or the seed can be changed:
//     credit_bytes SEED "NAME LINE" "E-MAIL LINE"
// The lines are taken as single-byte code page 1256 text, exactly as given.
#include "about/credits.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void PrintArray(
    std::string_view name, std::string_view clear, std::size_t length, std::uint32_t seed) {
    if (clear.size() > length)
        std::fprintf(stderr, "note: %.*s line cut from %zu to %zu bytes\n",
            static_cast<int>(name.size()), name.data(), clear.size(), length);
    const auto stored = ScrambleCredit(clear, length, seed);
    std::printf("const std::array<std::uint8_t, %zu> %.*s = {", length,
        static_cast<int>(name.size()), name.data());
    for (std::size_t i = 0; i < stored.size(); ++i)
        std::printf("%s0x%02X,", i % 12 == 0 ? "\n    " : " ", stored[i]);
    std::printf("\n};\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SEED NAME-LINE E-MAIL-LINE\n", argv[0]);
        return 2;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || seed > 0xFFFFFFFFull) {
        std::fprintf(stderr, "seed must be a number from 0 to 0xFFFFFFFF\n");
        return 2;
    }
    const auto seed32 = static_cast<std::uint32_t>(seed);
    std::printf("const std::uint32_t CreditSeed = 0x%08Xu;\n", seed32);
    PrintArray("NameBytes", argv[2], NameBytes.size(), seed32);
    PrintArray("EMailBytes", argv[3], EMailBytes.size(), seed32);
    return 0;
}
