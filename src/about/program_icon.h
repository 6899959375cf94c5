#pragma once

#include <QIcon>

// The program's picture of an I-profile section, in every size it is drawn at.
[[nodiscard]] QIcon ProgramIconImage();
