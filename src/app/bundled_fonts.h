#pragma once

#include <QFont>
#include <QStringList>

// The two faces built into the program, so that the captions look and measure the same on
// every desktop, also on one with no fonts. The first call registers them with Qt's font
// database; each face covers what the other lacks.

// Persian captions and the window's other small text: DejaVu Sans Condensed first.
[[nodiscard]] QFont PersianCaptionFont();

// Latin text (the results, the about dialog): Carlito first, Persian from DejaVu.
[[nodiscard]] QFont LatinCaptionFont();

// The font with its first face only, for text that face is known to cover (the main
// window's captions and results). Qt asks fontconfig for a font's fallback faces when the
// font has several families at its first use, a million instructions for each face and
// script; with one family only once a glyph is missing.
[[nodiscard]] QFont FirstFaceOnly(QFont font);

// The resource paths of the bundled font files.
[[nodiscard]] QStringList BundledFontFiles();
