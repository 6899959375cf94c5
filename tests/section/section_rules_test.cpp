#include "section/section_properties.h"
#include "worked_example.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// ApplySectionRules must leave what ComputeSection leaves and fault where it faults.
TEST(ApplySectionRules, LeavesWhatComputeSectionLeaves) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<const char*, SectionSetup>> setups;
    for (const SectionCase& c : WorkedExample)
        setups.emplace_back(c.Name, c.Setup);
    setups.emplace_back("no profile", SectionSetup { .Profil = {} });
    setups.emplace_back("huge plate",
        SectionSetup { .HorPlateFlags = HorBoth, .HorPlateB = 1e200, .HorPlateT = 1 });
    setups.emplace_back("infinite plate",
        SectionSetup { .HorPlateFlags = HorBoth, .HorPlateB = inf, .HorPlateT = 1 });
    setups.emplace_back("Wy beyond the integer range",
        SectionSetup { .Profil = { 20, 10, 1, 0.5, 30, 2000, 1.1e10 } });
    setups.emplace_back(
        "Iy just fits", SectionSetup { .Profil = { 20, 10, 1, 0.5, 30, 2000, 2147483647.5 } });
    for (const auto& [name, setup] : setups) {
        SCOPED_TRACE(name);
        SectionState computed;
        SectionState applied;
        ApplySetup(setup, computed);
        ApplySetup(setup, applied);
        const SectionOutcome full = ComputeSection(computed, setup.IsDouble);
        const SectionRulesOutcome rules = ApplySectionRules(applied, setup.IsDouble);
        EXPECT_EQ(rules.Fault, full.Fault);
        EXPECT_EQ(rules.Boxes.HorBBox, full.Boxes.HorBBox);
        EXPECT_EQ(rules.Boxes.HorDBox, full.Boxes.HorDBox);
        EXPECT_EQ(rules.Boxes.VerHBox, full.Boxes.VerHBox);
        EXPECT_EQ(rules.Boxes.VerDBox, full.Boxes.VerDBox);
        const auto members = [](const SectionState& s) {
            return std::array { s.HorPlateB, s.HorPlateD, s.VerPlateH, s.VerPlateD, s.HorPlateShift,
                s.TotalH, s.TotalB, static_cast<double>(s.HorDAuto),
                static_cast<double>(s.VerDAuto) };
        };
        EXPECT_EQ(members(applied), members(computed));
    }
}

} // namespace
