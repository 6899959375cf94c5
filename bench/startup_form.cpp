// The program's main window as its form alone: every control and caption of
// src/app/main_window.ui, built by uic, with no logic, no profile table, no results, no
// drawing and no bundled faces. What the program's start costs beyond this is its own.
#include "first_paint.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    Ui::TForm1 form;
    form.setupUi(&window);
    window.setFixedSize(592, 423);
    FirstPaintReporter reporter([&](const QObject* object) { return object == &window; });
    window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
