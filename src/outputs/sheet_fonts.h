#pragma once

// The calculation sheet's faces: Noto Naskh Arabic UI for Persian, Roboto Condensed for
// Latin text and numbers.

#include <QFont>

[[nodiscard]] QFont SheetPersianFont(double points, bool bold);
[[nodiscard]] QFont SheetLatinFont(double points, bool bold);
