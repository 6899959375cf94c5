#include "outputs/sheet_command.h"

#include "app/qt_messages.h"
#include "outputs/calculation_sheet.h"

#include <QGuiApplication>
#include <memory>

std::string WriteSheetWithoutWindow(const SectionReport& report, const std::string& path,
    const char* programName, const char* version, const ColumnCheckRun* check) {
    // Qt's own warnings (a missing XDG_RUNTIME_DIR, a page that cannot start) would come
    // before or instead of the one line the command writes about a failure.
    const QtMessagesQuiet quiet;
    // The application sees none of the user's arguments, which were read already; it lives
    // no longer than these.
    std::string program = programName;
    char* arguments[] = { program.data(), nullptr };
    int count = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = std::make_unique<QGuiApplication>(count, arguments);
    QCoreApplication::setApplicationName(QString::fromUtf8(programName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version));
    return WriteSheetPdf(report, path, TodaysStamp(), check);
}
