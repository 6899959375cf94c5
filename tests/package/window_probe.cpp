// Loaded into the packaged program with LD_PRELOAD, so that the test runs the very binary
// the package holds. Once the program's event loop runs, it prints what a user would see
// on stdout (a message box's text, or the main window with its input panel enabled or
// not), then answers the box and presses the window's close button, so that the program
// leaves the way it does when a user closes it.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

constexpr int kPollMilliseconds = 100;
constexpr int kGiveUpPolls = 300;

void Report(const QString& line) {
    std::printf("window-probe: %s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void Poll(QTimer* timer, int& polls) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            Report(QStringLiteral("message box \"%1\": %2").arg(box->windowTitle(), box->text()));
            box->done(QMessageBox::Ok);
            return;
        }
        const auto* const series = widget->findChild<QComboBox*>(QStringLiteral("ProfilType"));
        auto* const close = widget->findChild<QPushButton*>(QStringLiteral("CloseButton"));
        if (series == nullptr || close == nullptr)
            continue;
        Report(QStringLiteral("window \"%1\", input %2, series %3")
                   .arg(widget->windowTitle(),
                       series->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                       series->currentText()));
        timer->stop();
        close->click();
        return;
    }
    if (++polls == kGiveUpPolls) {
        Report(QStringLiteral("no window came up"));
        timer->stop();
        QCoreApplication::exit(1);
    }
}

void StartProbe() {
    auto* const timer = new QTimer(QCoreApplication::instance());
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls] { Poll(timer, *polls); });
    timer->start(kPollMilliseconds);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
