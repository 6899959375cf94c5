#include "outputs/sheet_fonts.h"

#include "app/bundled_fonts.h"

namespace {

QFont SheetFont(QFont font, double points, bool bold) {
    font.setPointSizeF(points);
    font.setBold(bold);
    // Outlines, not hinted pixels: the page is printed or scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont SheetPersianFont(double points, bool bold) {
    return SheetFont(PersianCaptionFont(), points, bold);
}

QFont SheetLatinFont(double points, bool bold) {
    QFont font = SheetFont(LatinCaptionFont(), points, bold);
    // Any letter spacing (of at least 1/64 pixel) turns the ligatures off, so "fi" stays two
    // letters and a search in the PDF finds "profile".
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}
