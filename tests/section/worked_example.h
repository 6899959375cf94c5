#pragma once

// Hand-checked sections around one small profile, shared by the section tests and the
// benchmark.

#include "section/section_properties.h"
#include "section/section_state.h"

#include <array>
#include <optional>

// h = 20, b = 10, tf = 1, tw = 0.5, a = 30, ix = 2000, iy = 150.
inline constexpr ProfilData ExampleProfil { 20, 10, 1, 0.5, 30, 2000, 150 };

// The inputs of one computation: everything that ComputeSection reads.
struct SectionSetup {
    bool IsDouble = false;
    double AxisDist = 0;
    int HorPlateFlags = 0;
    double HorPlateB = 0;
    double HorPlateT = 0;
    double HorPlateD = 0;
    int HorDAuto = 1;
    int VerPlateOn = 0;
    double VerPlateH = 0;
    double VerPlateT = 0;
    double VerPlateD = 0;
    int VerDAuto = 1;
    int VerHAuto = 1;
    int LastPlateEdited = 0;
    ProfilData Profil = ExampleProfil;
};

inline void ApplySetup(const SectionSetup& setup, SectionState& state) {
    state.Profil = setup.Profil;
    state.AxisDist = setup.AxisDist;
    state.HorPlateFlags = setup.HorPlateFlags;
    state.HorPlateB = setup.HorPlateB;
    state.HorPlateT = setup.HorPlateT;
    state.HorPlateD = setup.HorPlateD;
    state.HorDAuto = setup.HorDAuto;
    state.VerPlateOn = setup.VerPlateOn;
    state.VerPlateH = setup.VerPlateH;
    state.VerPlateT = setup.VerPlateT;
    state.VerPlateD = setup.VerPlateD;
    state.VerDAuto = setup.VerDAuto;
    state.VerHAuto = setup.VerHAuto;
    state.LastPlateEdited = setup.LastPlateEdited;
}

inline constexpr int HorBoth = HorTop | HorBottom | HorReady;
inline constexpr int HorTopOnly = HorTop | HorReady;
inline constexpr int HorBottomOnly = HorBottom | HorReady;

// One case with what it must show, and the plate values that the placement rules must
// leave behind where they are known.
struct SectionCase {
    const char* Name;
    SectionSetup Setup;
    std::array<const char*, ResultCount> Captions;
    std::optional<double> Dh = {};
    std::optional<double> Bh = {};
    std::optional<double> Hv = {};
    std::optional<double> Dv = {};
    std::optional<double> Shift = {};
};

inline constexpr std::array<SectionCase, 12> WorkedExample { {
    { .Name = "single, no plates",
        .Setup = {},
        .Captions = { "H= 20.0 Cm", "B= 10.0 Cm", "A= 30.0 Cm", "Ix = 2000 Cm", "Iy = 150 Cm",
            "Wx = 200 Cm", "Wy = 30 Cm" } },
    { .Name = "double, e = 16, no plates",
        .Setup = { .IsDouble = true, .AxisDist = 16 },
        .Captions = { "H= 20.0 Cm", "B= 26.0 Cm", "A= 60.0 Cm", "Ix = 4000 Cm", "Iy = 4140 Cm",
            "Wx = 400 Cm", "Wy = 318 Cm" } },
    { .Name = "single, top and bottom plates 12 x 1",
        .Setup = { .HorPlateFlags = HorBoth, .HorPlateB = 12, .HorPlateT = 1 },
        .Captions = { "H= 22.0 Cm", "B= 12.0 Cm", "A= 54.0 Cm", "Ix = 4648 Cm", "Iy = 438 Cm",
            "Wx = 422 Cm", "Wy = 73 Cm" },
        .Dh = 10.5 },
    { .Name = "as before, 12 typed as distance",
        .Setup = { .HorPlateFlags = HorBoth,
            .HorPlateB = 12,
            .HorPlateT = 1,
            .HorPlateD = 12,
            .HorDAuto = 0 },
        .Captions = { "H= 25.0 Cm", "B= 12.0 Cm", "A= 54.0 Cm", "Ix = 5458 Cm", "Iy = 438 Cm",
            "Wx = 436 Cm", "Wy = 73 Cm" },
        .Dh = 12 },
    { .Name = "as before, 10 typed as distance",
        .Setup = { .HorPlateFlags = HorBoth,
            .HorPlateB = 12,
            .HorPlateT = 1,
            .HorPlateD = 10,
            .HorDAuto = 0 },
        .Captions = { "H= 22.0 Cm", "B= 12.0 Cm", "A= 54.0 Cm", "Ix = 4648 Cm", "Iy = 438 Cm",
            "Wx = 422 Cm", "Wy = 73 Cm" },
        .Dh = 10.5 },
    { .Name = "double, e = 16, top plate 30 x 1",
        .Setup = { .IsDouble = true,
            .AxisDist = 16,
            .HorPlateFlags = HorTopOnly,
            .HorPlateB = 30,
            .HorPlateT = 1 },
        .Captions = { "H= 21.0 Cm", "B= 30.0 Cm", "A= 90.0 Cm", "Ix = 6207 Cm", "Iy = 6390 Cm",
            "Wx = 428 Cm", "Wy = 426 Cm" },
        .Dh = 10.5,
        .Shift = 3.5 },
    { .Name = "double, e = 16, top and bottom plates 2 x 1",
        .Setup = { .IsDouble = true,
            .AxisDist = 16,
            .HorPlateFlags = HorBoth,
            .HorPlateB = 2,
            .HorPlateT = 1 },
        .Captions = { "H= 22.0 Cm", "B= 26.0 Cm", "A= 72.0 Cm", "Ix = 5324 Cm", "Iy = 4176 Cm",
            "Wx = 484 Cm", "Wy = 321 Cm" },
        .Bh = 6 },
    { .Name = "single, vertical plates 25 x 1",
        .Setup = { .VerPlateOn = 1, .VerPlateH = 25, .VerPlateT = 1 },
        .Captions = { "H= 25.0 Cm", "B= 12.0 Cm", "A= 80.0 Cm", "Ix = 4604 Cm", "Iy = 1666 Cm",
            "Wx = 368 Cm", "Wy = 277 Cm" },
        .Dv = 5.5 },
    { .Name = "single, vertical plates 5 x 1, raised",
        .Setup = { .VerPlateOn = 1, .VerPlateH = 5, .VerPlateT = 1, .VerHAuto = 1 },
        .Captions = { "H= 20.0 Cm", "B= 12.0 Cm", "A= 66.0 Cm", "Ix = 2972 Cm", "Iy = 1242 Cm",
            "Wx = 297 Cm", "Wy = 207 Cm" },
        .Hv = 18,
        .Dv = 5.5 },
    { .Name = "single, vertical plates 15 x 1, against the web",
        .Setup = { .VerPlateOn = 1, .VerPlateH = 15, .VerPlateT = 1, .VerHAuto = 0 },
        .Captions = { "H= 20.0 Cm", "B= 10.0 Cm", "A= 60.0 Cm", "Ix = 2562 Cm", "Iy = 169 Cm",
            "Wx = 256 Cm", "Wy = 33 Cm" },
        .Dv = 0.75 },
    { .Name = "single, plates 14 x 1 and 25 x 1, horizontal last",
        .Setup = { .HorPlateFlags = HorBoth,
            .HorPlateB = 14,
            .HorPlateT = 1,
            .VerPlateOn = 1,
            .VerPlateH = 25,
            .VerPlateT = 1,
            .LastPlateEdited = 1 },
        .Captions = { "H= 22.0 Cm", "B= 14.0 Cm", "A= 98.0 Cm", "Ix = 6422 Cm", "Iy = 1820 Cm",
            "Wx = 583 Cm", "Wy = 260 Cm" },
        .Hv = 20 },
    { .Name = "single, plates 14 x 1 and 25 x 1, vertical last",
        .Setup = { .HorPlateFlags = HorBoth,
            .HorPlateB = 14,
            .HorPlateT = 1,
            .VerPlateOn = 1,
            .VerPlateH = 25,
            .VerPlateT = 1,
            .LastPlateEdited = 2 },
        .Captions = { "H= 25.0 Cm", "B= 12.0 Cm", "A= 100.0 Cm", "Ix = 6810 Cm", "Iy = 1833 Cm",
            "Wx = 544 Cm", "Wy = 305 Cm" },
        .Bh = 10 },
} };
