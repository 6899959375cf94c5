#pragma once

// The calculation sheet's faces: the program's bundled faces (app/bundled_fonts), so that
// the PDF embeds them and looks the same on every machine.

#include <QFont>

[[nodiscard]] QFont SheetPersianFont(double points, bool bold);
[[nodiscard]] QFont SheetLatinFont(double points, bool bold);
