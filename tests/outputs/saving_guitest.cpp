#include "app/main_window.h"
#include "outputs/report_menu.h"
#include "support/gui_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Saving and printing the report as a new user meets it: where the save dialogs start and
// what they propose, through the code that sets them up (the dialogs are made, not shown),
// and what a failure says.
class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: it sees the start before any dialog of the run was built.
    void dialogsSpeakPersianFromTheirFirstUse();
    void dialogsStartWhereTheUserWorks();
    void failuresAreToldInTheProgramsWordsOnly();

private:
    // What the dialog of an entry shows when it opens.
    struct Start {
        QString Folder;
        QString File;
        QString Filter;
    };
    Start OpenDialog(QAction* entry);

    std::unique_ptr<WindowFixture> f;
    ReportMenu* menu = nullptr;
    QTemporaryDir home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
    // The file the user picks in the dialog; empty cancels.
    QString answer_;
    Start seen_;
};

void SavingTest::init() {
    // A fresh account: a home folder with nothing in it, no folder settings of its own.
    QVERIFY(home_.isValid());
    savedHome_ = qgetenv("HOME");
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    f = std::make_unique<WindowFixture>();
    menu = f->window->findChild<ReportMenu*>();
    QVERIFY(menu);
    answer_.clear();
    menu->AskSaveFileName = [this](const QString& title, const QString& filter) {
        const std::unique_ptr<QFileDialog> dialog = menu->MakeSaveDialog(title, filter);
        seen_ = { dialog->directory().absolutePath(), dialog->selectedFiles().value(0),
            dialog->selectedNameFilter() };
        return answer_;
    };
}

void SavingTest::cleanup() {
    menu = nullptr;
    f.reset();
    qputenv("HOME", savedHome_);
    if (savedConfig_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig_);
}

SavingTest::Start SavingTest::OpenDialog(QAction* entry) {
    seen_ = {};
    entry->trigger();
    return seen_;
}

void SavingTest::dialogsStartWhereTheUserWorks() {
    TForm1& w = *f->window;
    ChooseListItem(w.ui.ProfilType, "IPE");
    ChooseListItem(w.ui.ProfilNumber, "200");
    ClickControl(w.ui.DoubleButton);
    ClickControl(w.ui.HorPlates);
    TypeAndEnter(w.ui.HorBBox, "30");
    TypeAndEnter(w.ui.HorTBox, "1.2");

    const QDir home(home_.path());
    const auto expectStarts = [this](const QString& folder, const char* where) {
        const Start sheet = OpenDialog(menu->SaveSheetAction);
        const Start drawing = OpenDialog(menu->SaveDxfAction);
        QVERIFY2(sheet.Folder == folder, where);
        QVERIFY2(drawing.Folder == folder, where);
        // A file in that folder named after the section, never a folder.
        QCOMPARE(sheet.File, folder + "/IPE 200 double plates.pdf");
        QCOMPARE(drawing.File, folder + "/IPE 200 double plates.dxf");
        QVERIFY(!QFileInfo(sheet.File).isDir());
        QCOMPARE(sheet.Filter, QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(drawing.Filter, QStringLiteral("DXF (*.dxf)"));
    };

    // No documents folder on this account: the home folder.
    expectStarts(home.absolutePath(), "without a documents folder");
    QVERIFY(home.mkdir("Documents"));
    expectStarts(home.absoluteFilePath("Documents"), "with a documents folder");

    // A sheet saved elsewhere: both dialogs start there for the rest of the run, and a
    // drawing saved somewhere else again moves both.
    QVERIFY(home.mkpath("projects/tower"));
    QVERIFY(home.mkpath("projects/bridge"));
    answer_ = home.absoluteFilePath("projects/tower/column");
    menu->SaveSheetAction->trigger();
    QVERIFY(QFileInfo::exists(answer_ + ".pdf"));
    answer_.clear();
    expectStarts(home.absoluteFilePath("projects/tower"), "after a sheet was saved");
    answer_ = home.absoluteFilePath("projects/bridge/beam.dxf");
    menu->SaveDxfAction->trigger();
    QVERIFY(QFileInfo::exists(answer_));
    answer_.clear();
    expectStarts(home.absoluteFilePath("projects/bridge"), "after a drawing was saved");

    // That folder gone again: back to the documents folder.
    QVERIFY(QDir(home.absoluteFilePath("projects/bridge")).removeRecursively());
    expectStarts(home.absoluteFilePath("Documents"), "after the folder was removed");
    QCOMPARE(f->messages.Texts, QStringList());
}

void SavingTest::failuresAreToldInTheProgramsWordsOnly() {
    // Qt's painter would warn of a page it cannot start before the program's own message.
    QTest::failOnWarning(QRegularExpression("QPainter"));
    const QString missing = QDir(home_.path()).absoluteFilePath("no/such/folder/");
    answer_ = missing + "sheet.pdf";
    OpenDialog(menu->SaveSheetAction);
    menu->AskPrinter = [&missing](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(missing + "printed.pdf");
        return true;
    };
    menu->PrintSheetAction->trigger();
    QCOMPARE(f->messages.Texts,
        (QStringList {
            "Cannot write '" + missing + "sheet.pdf'", "The printer could not start the page." }));
}

// Qt's own words in the save dialog are Persian, loaded with the first dialog and not at
// start; the window itself stays as it was: left to right, its shortcuts as before.
void SavingTest::dialogsSpeakPersianFromTheirFirstUse() {
    const auto saveButton = [] { return QCoreApplication::translate("QPlatformTheme", "Save"); };
    QCOMPARE(saveButton(), QStringLiteral("Save"));
    const QString shortcut = menu->SaveSheetAction->shortcut().toString(QKeySequence::NativeText);
    QCOMPARE(shortcut, QStringLiteral("Ctrl+S"));

    const std::unique_ptr<QFileDialog> dialog
        = menu->MakeSaveDialog(QStringLiteral("title"), QStringLiteral("PDF (*.pdf)"));
    const auto isPersian = [](const QString& text) {
        return std::any_of(
            text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
    };
    QVERIFY2(isPersian(saveButton()), qPrintable(saveButton()));
    dialog->show();
    QStringList buttons;
    for (const QAbstractButton* button :
        dialog->findChildren<QDialogButtonBox*>().value(0)->buttons())
        buttons << button->text();
    QCOMPARE(buttons.size(), 2);
    QVERIFY2(std::all_of(buttons.begin(), buttons.end(), isPersian), qPrintable(buttons.join(' ')));
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    dialog->hide();

    QCOMPARE(f->window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(menu->SaveSheetAction->shortcut().toString(QKeySequence::NativeText), shortcut);
}

QTEST_MAIN(SavingTest)
#include "saving_guitest.moc"
