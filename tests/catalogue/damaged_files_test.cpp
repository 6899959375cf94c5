// Replays the damaged table files of data/damaged through the lookup: none may crash, hang or
// write outputs without reporting a hit, and the damage decides the result only where the
// lookup has to read the damaged part.

#include "table_file_fixture.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kDamagedDir
    = std::filesystem::path(ZELMORA_TEST_DATA_DIR) / "catalogue/data/damaged";

TEST(DamagedTableFiles, NeverCrashOrWriteOnFailure) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kDamagedDir))
        files.push_back(entry.path());
    ASSERT_GE(files.size(), 10U);

    const char* const series[] = { "INP", "IPE", "IPB", "inp", "", "INPX", "\xff\xff\xff" };
    const std::int32_t sizes[] = { 0, 80, 100, 200, 1000, -1, INT_MAX, INT_MIN, 167772150 };
    for (const auto& path : files) {
        SectionState state;
        OpenTable(state, path.string());
        ASSERT_EQ(state.TableOpen, 1) << path;
        for (const char* name : series) {
            for (const std::int32_t size : sizes) {
                SCOPED_TRACE(path.filename().string() + " " + name + " " + std::to_string(size));
                LookupOutputs out;
                const int result = Lookup(state, name, size, out);
                ASSERT_TRUE(result == 0 || result == 1);
                if (result == 1) {
                    EXPECT_TRUE(out.Untouched());
                } else {
                    for (const double v : { out.H, out.B, out.Tf, out.Tw, out.A, out.Ix, out.Iy })
                        EXPECT_TRUE(std::isfinite(v) && v >= 0);
                }
            }
        }
        EXPECT_TRUE(state.TableFile.IsOpen());
    }
}

TEST(DamagedTableFiles, DamageMattersOnlyWhereTheWalkReads) {
    struct Case {
        const char* File;
        const char* Series;
        std::int32_t Size;
        int Result;
    };
    const Case cases[] = {
        { "empty.klb", "INP", 80, 1 },
        { "count_only.klb", "INP", 80, 1 },
        { "cut_in_first_header.klb", "INP", 80, 1 },
        { "cut_in_rows.klb", "INP", 80, 1 },
        { "cut_in_last_row.klb", "INP", 80, 0 },
        { "cut_in_last_row.klb", "IPB", 1000, 1 },
        { "count_too_large.klb", "IPB", 1000, 0 },
        { "count_too_large.klb", "XYZ", 80, 1 },
        { "row_count_too_large.klb", "INP", 100, 0 },
        { "width_zero.klb", "INP", 80, 1 },
        { "width_zero.klb", "IPE", 200, 1 }, // the walk must read the bad widths to skip the table
        { "width_four.klb", "INP", 80, 0 },
        { "width_four.klb", "IPE", 200, 1 },
        { "width_255.klb", "IPE", 200, 1 },
        { "exponent_10.klb", "INP", 80, 0 },
        { "exponent_10.klb", "IPE", 200, 1 },
        { "exponent_255.klb", "IPB", 1000, 1 },
        { "trailing_garbage.klb", "IPB", 1000, 0 },
        { "lower_case_names.klb", "INP", 80, 1 },
        { "all_ff.klb", "\xff\xff\xff", 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Series + " " + std::to_string(c.Size));
        SectionState state;
        OpenTable(state, (kDamagedDir / c.File).string());
        ASSERT_EQ(state.TableOpen, 1);
        LookupOutputs out;
        EXPECT_EQ(Lookup(state, c.Series, c.Size, out), c.Result);
    }
}

} // namespace
