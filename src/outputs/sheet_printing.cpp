#include "outputs/sheet_printing.h"

#include "outputs/dialog_translation.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using PrintSheetFunction = void (*)(const SheetPrintJob&);

// The module's entry, the module loaded once for the rest of the run; an error text when
// it cannot be loaded.
struct LoadedModule {
    PrintSheetFunction Entry = nullptr;
    QString Error;
};

const LoadedModule& PrintModule() {
    static const LoadedModule module = [] {
        // Where it is installed relative to the program (also in a build tree, where the
        // tests and benchmarks sit beside the program's folder), else its installed path,
        // else where this tree built it.
        const QString paths[] = {
            // Plain text in the binary, so that the package test can read it there.
            QCoreApplication::applicationDirPath() + QLatin1Char('/')
                + QString::fromUtf8(ZELMORA_PRINT_MODULE_FROM_BINDIR),
            QString::fromUtf8(ZELMORA_PRINT_MODULE_INSTALLED),
            QString::fromUtf8(ZELMORA_PRINT_MODULE_BUILT),
        };
        LoadedModule loaded;
        for (const QString& path : paths) {
            QLibrary library(path);
            if (!library.load()) {
                if (loaded.Error.isEmpty())
                    loaded.Error = library.errorString();
                continue;
            }
            loaded.Entry = reinterpret_cast<PrintSheetFunction>(library.resolve(PrintSheetEntry));
            if (loaded.Entry != nullptr)
                return loaded;
            loaded.Error = library.errorString();
        }
        return loaded;
    }();
    return module;
}

} // namespace

QString RunSheetPrintJob(const SheetPrintJob& job) {
    const LoadedModule& module = PrintModule();
    if (module.Entry == nullptr)
        return QStringLiteral("Printing is not available: %1").arg(module.Error);
    LoadDialogTranslation();
    module.Entry(job);
    return {};
}
