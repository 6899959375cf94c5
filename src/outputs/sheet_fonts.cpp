#include "outputs/sheet_fonts.h"

namespace {

QFont SheetFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Outlines, not hinted pixels: the page is printed or scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont SheetPersianFont(double points, bool bold) {
    return SheetFont(QStringLiteral("Noto Naskh Arabic UI"), points, bold);
}

QFont SheetLatinFont(double points, bool bold) {
    QFont font = SheetFont(QStringLiteral("Roboto Condensed"), points, bold);
    // Any letter spacing (of at least 1/64 pixel) turns the ligatures off, so "fi" stays two
    // letters and a search in the PDF finds "profile".
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}
