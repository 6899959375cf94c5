#include "app/bundled_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QtGlobal>

// The resources live in a static library, so they are registered by hand.
static void RegisterFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace {

const QString PersianFile = QStringLiteral(":/fonts/DejaVuSansCondensed.ttf");
const QString LatinFile = QStringLiteral(":/fonts/Carlito-Regular.ttf");

struct Families {
    QString Persian;
    QString Latin;
};

// Registers the file and answers the family asked for, or nothing if the file does not
// provide it.
QString AddFont(const QString& path, const QString& family) {
    // rcc stores font files uncompressed (they shrink too little), so the font database
    // can read them in place instead of copying them.
    const QResource resource(path);
    const int id = resource.compressionAlgorithm() == QResource::NoCompression
        ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), resource.size()))
        : QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.contains(family)) {
        qWarning("cannot load the bundled font %s", qUtf8Printable(path));
        return {};
    }
    return family;
}

const Families& Loaded() {
    static const Families families = [] {
        RegisterFontResources();
        // DejaVu's condensed face is named by its second family name: the first, "DejaVu
        // Sans", also holds the wider regular face that most desktops have.
        return Families { AddFont(PersianFile, QStringLiteral("DejaVu Sans Condensed")),
            AddFont(LatinFile, QStringLiteral("Carlito")) };
    }();
    return families;
}

// The hinting and the grey antialiasing are fixed, not left to the desktop's settings, so
// that the captions take the same widths and look everywhere.
QFont FontOf(const QString& first, const QString& second, QFont::HintingPreference hinting) {
    QFont font;
    QStringList families;
    for (const QString& family : { first, second }) {
        if (!family.isEmpty())
            families.append(family);
    }
    font.setFamilies(families);
    font.setHintingPreference(hinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QFont PersianCaptionFont() {
    // Full hinting rounds the advances: "ضخامت:" then keeps clear of its box.
    return FontOf(Loaded().Persian, Loaded().Latin, QFont::PreferFullHinting);
}

QFont LatinCaptionFont() {
    // Carlito's hinting instructions would run for every glyph measured at start-up and
    // slow the first paint; unhinted, the results still fit.
    return FontOf(Loaded().Latin, Loaded().Persian, QFont::PreferNoHinting);
}

QFont FirstFaceOnly(QFont font) {
    const QStringList families = font.families();
    if (families.size() > 1)
        font.setFamilies({ families.first() });
    return font;
}

QStringList BundledFontFiles() {
    RegisterFontResources();
    return { PersianFile, LatinFile };
}
