// Builds the main window as an embedding project would and finds a control by its name.
#include "app/main_window.h"

#include <QApplication>
#include <QComboBox>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 window;
    const auto* sizes = window.findChild<QComboBox*>(QStringLiteral("ProfilNumber"));
    return sizes && sizes->currentText() == QStringLiteral("80") ? 0 : 1;
}
