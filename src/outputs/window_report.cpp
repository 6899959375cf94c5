#include "outputs/window_report.h"

#include "app/main_window.h"

#include <QDir>

SectionReport WindowReport(const TForm1& window) {
    const ProfileChoice choice { window.ui.ProfilType->currentText().toStdString(),
        window.ui.ProfilNumber->currentText().toInt() };
    const QString table = QDir::current().absoluteFilePath(QStringLiteral("kalbor.klb"));
    return MakeSectionReport(
        window.State, window.ui.DoubleButton->isChecked(), choice, table.toStdString());
}
