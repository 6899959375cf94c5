// The report leaving the window, each as the user's action from the key (or the menu
// entry) to the clipboard or the file: Ctrl+C, Ctrl+S to a PDF, the DXF entry. Through the
// real main window with its context menu, offscreen, a double IPB 200 with all plates.
#include "app/main_window.h"
#include "outputs/report_menu.h"
#include "support/gui_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

class PlatedWindow {
public:
    PlatedWindow()
        : menu(InstallReportMenu(window)) {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            std::fputs("the main window did not become active\n", stderr);
        ChooseListItem(window.ui.ProfilType, QStringLiteral("IPB"));
        ChooseListItem(window.ui.ProfilNumber, QStringLiteral("200"));
        ClickControl(window.ui.DoubleButton);
        ClickControl(window.ui.HorPlates);
        TypeAndEnter(window.ui.HorBBox, QStringLiteral("30"));
        TypeAndEnter(window.ui.HorTBox, QStringLiteral("1.2"));
        ClickControl(window.ui.VerPlates);
        TypeAndEnter(window.ui.VerHBox, QStringLiteral("28"));
        TypeAndEnter(window.ui.VerTBox, QStringLiteral("1"));
        // Out of the boxes, as by Tab: Ctrl+C is then the window's.
        window.ui.SingleButton->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    TForm1 window;
    ReportMenu* menu;
};

void BM_CopyResults(benchmark::State& run) {
    PlatedWindow shown;
    for (auto _ : run) {
        const QMimeData* before = QApplication::clipboard()->mimeData();
        QTest::keyClick(&shown.window, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* after = QApplication::clipboard()->mimeData();
        if (after == before || !after->hasHtml()) {
            run.SkipWithError("Ctrl+C did not put the results on the clipboard");
            break;
        }
    }
}

// Runs action until it has written path, each time anew.
template <class Action>
void WriteFileEachTime(benchmark::State& run, const QString& path, Action&& action) {
    for (auto _ : run) {
        QFile::remove(path);
        action();
        if (QFileInfo(path).size() == 0) {
            run.SkipWithError("the action wrote no file");
            break;
        }
    }
}

void BM_SaveSheetPdf(benchmark::State& run) {
    PlatedWindow shown;
    const QString path = QDir::current().filePath(QStringLiteral("sheet.pdf"));
    shown.menu->AskSaveFileName = [&path](const QString&, const QString&) { return path; };
    WriteFileEachTime(
        run, path, [&] { QTest::keyClick(&shown.window, Qt::Key_S, Qt::ControlModifier); });
}

void BM_SaveSectionDxf(benchmark::State& run) {
    PlatedWindow shown;
    const QString path = QDir::current().filePath(QStringLiteral("section.dxf"));
    shown.menu->AskSaveFileName = [&path](const QString&, const QString&) { return path; };
    WriteFileEachTime(run, path, [&] { shown.menu->SaveDxfAction->trigger(); });
}

void Register() {
    for (auto* bench : { benchmark::RegisterBenchmark("BM_CopyResults", BM_CopyResults),
             benchmark::RegisterBenchmark("BM_SaveSheetPdf", BM_SaveSheetPdf),
             benchmark::RegisterBenchmark("BM_SaveSectionDxf", BM_SaveSectionDxf) })
        bench->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
}

void PutTableFile(const QString& directory) {
    const QString generated = QStringLiteral(ZELMORA_TABLE_FILE);
    if (QFile::exists(generated)) {
        if (!QFile::copy(generated, QDir(directory).filePath(QStringLiteral("kalbor.klb"))))
            qFatal("cannot copy the profile table");
        return;
    }
    WriteTableFile(directory, SmallTables());
    std::printf("Profile table: the small test table (%s not built)\n", qPrintable(generated));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    const TemporaryWorkingDirectory directory;
    PutTableFile(directory.Path());
    MessageBoxWatcher messages;

    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const QString& text : messages.Texts)
        std::fprintf(stderr, "message box during the run: %s\n", qPrintable(text));
    return messages.Texts.isEmpty() ? 0 : 1;
}
