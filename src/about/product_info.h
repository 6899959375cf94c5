#pragma once

// The product's names as the windows show them.
inline constexpr const char* ProductTitle = "Zelmora";
inline constexpr const char* VersionLine = "Version 1.00 Norvask";
inline constexpr const char* MakerWebAddress = "www.norvask.example";
