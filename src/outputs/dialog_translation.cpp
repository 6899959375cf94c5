#include "outputs/dialog_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Qt's words in the save and print dialogs, by the class that translates them.
constexpr std::array<std::string_view, 17> DialogContexts { "QAbstractFileIconProvider",
    "QAbstractPrintDialog", "QCupsJobWidget", "QFileDialog", "QFileSystemModel", "QPPDOptionsModel",
    "QPageSetupDialog", "QPageSetupWidget", "QPageSize", "QPlatformTheme", "QPrintDialog",
    "QPrintPreviewDialog", "QPrintPropertiesDialog", "QPrintPropertiesWidget",
    "QPrintSettingsOutput", "QPrintWidget", "QUnixPrintWidget" };

// Qt's Persian translation for the dialogs only. Taken whole, it would also turn the whole
// window right to left and its menu's shortcuts into Persian the moment a dialog first
// opened, where the window must stay as it is.
class DialogTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char* context, const char* sourceText,
        const char* disambiguation, int n) const override {
        if (context == nullptr
            || std::find(DialogContexts.begin(), DialogContexts.end(), std::string_view(context))
                == DialogContexts.end())
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

} // namespace

void LoadDialogTranslation() {
    static const bool loaded = [] {
        // The application owns it; without the file Qt's dialogs stay English.
        auto* translator = new DialogTranslator(QCoreApplication::instance());
        if (translator->load(
                QStringLiteral("qtbase_fa"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
        return false;
    }();
    (void)loaded;
}
