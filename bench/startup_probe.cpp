// The real program's start-up up to the first paint of its main window, offscreen, in the
// working directory (which must hold kalbor.klb). By default it runs the program's own
// entry, RunApplication; with --window-only it builds and shows the main window alone.
#include "app/application.h"
#include "app/main_window.h"
#include "first_paint.h"

#include <QApplication>
#include <cstring>

namespace {

bool windowOnly = false;

// Runs inside the QApplication constructor, before RunApplication builds the window.
void WatchMainWindow() {
    if (windowOnly)
        return;
    // Form1 is set while the window is being built, before it can paint.
    auto* reporter = new FirstPaintReporter(
        [](const QObject* object) { return object != nullptr && object == Form1; }, qApp);
    qApp->installEventFilter(reporter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchMainWindow)

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    windowOnly = argc > 1 && std::strcmp(argv[1], "--window-only") == 0;
    if (!windowOnly)
        return RunApplication(argc, argv);

    QApplication application(argc, argv);
    TForm1 window;
    FirstPaintReporter reporter([&](const QObject* object) { return object == &window; });
    window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
