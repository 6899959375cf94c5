#include "outputs/dialog_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void LoadDialogTranslation() {
    static const bool loaded = [] {
        // The application owns it; without the file Qt's dialogs stay English.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(
                QStringLiteral("qtbase_fa"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
        return false;
    }();
    (void)loaded;
}
