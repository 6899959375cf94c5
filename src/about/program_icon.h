#pragma once

#include <QIcon>

// Makes the program's picture of an I-profile section the application's icon, which
// every window shows; decoded once, when first shown.
void InstallProgramIcon();

// The program's icon, installed first if need be.
[[nodiscard]] QIcon ProgramIconImage();
