#pragma once

#include "catalogue/profile_table.h"
#include "section/section_state.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// A temporary table file that is removed again when the fixture goes.
class TempTableFile {
public:
    TempTableFile() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path()
            / ("zelmora_table_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)
                + ".klb");
    }
    ~TempTableFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempTableFile(const TempTableFile&) = delete;
    TempTableFile& operator=(const TempTableFile&) = delete;

    void Write(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }
    [[nodiscard]] std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Outputs preset to values no table holds, to see which ones a lookup wrote.
struct LookupOutputs {
    double H = -1, B = -2, Tf = -3, Tw = -4, A = -5, Ix = -6, Iy = -7;

    [[nodiscard]] bool Untouched() const {
        return H == -1 && B == -2 && Tf == -3 && Tw == -4 && A == -5 && Ix == -6 && Iy == -7;
    }
};

inline int Lookup(
    SectionState& state, std::string_view series, std::int32_t size, LookupOutputs& out) {
    return FindProfil(state, series, size, out.H, out.B, out.Tf, out.Tw, out.A, out.Ix, out.Iy);
}

// Opens `path` in the state the way the main window does at start.
inline void OpenTable(SectionState& state, const std::string& path) {
    state.TableOpen = state.TableFile.Open(path) ? 1 : 0;
}
