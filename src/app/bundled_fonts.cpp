#include "app/bundled_fonts.h"

#include <QFontDatabase>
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
    const QStringList families
        = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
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

QFont FontOf(const QString& first, const QString& second) {
    QFont font;
    QStringList families;
    for (const QString& family : { first, second }) {
        if (!family.isEmpty())
            families.append(family);
    }
    font.setFamilies(families);
    // Hinting as asked, not as the desktop's fontconfig setup says, so that the captions
    // take the same widths everywhere; full hinting keeps "ضخامت:" clear of its box.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont PersianCaptionFont() {
    return FontOf(Loaded().Persian, Loaded().Latin);
}

QFont LatinCaptionFont() {
    return FontOf(Loaded().Latin, Loaded().Persian);
}

QStringList BundledFontFiles() {
    RegisterFontResources();
    return { PersianFile, LatinFile };
}
