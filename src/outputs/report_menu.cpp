#include "outputs/report_menu.h"

#include "about/product_info.h"
#include "app/main_window.h"
#include "details/details_window.h"
#include "outputs/calculation_sheet.h"
#include "outputs/results_clipboard.h"
#include "outputs/section_dxf.h"
#include "outputs/window_report.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// The captions exactly as the users know them.
const char* const DetailsCaption = "جزئيات محاسبات";
const char* const CopyCaption = "كپي نتايج";
const char* const SaveSheetCaption = "ذخيره برگه محاسبات (PDF)...";
const char* const PrintSheetCaption = "چاپ برگه محاسبات...";
const char* const SaveDxfCaption = "ذخيره نقشه مقطع (DXF)...";

QAction* AddEntry(QMenu* menu, TForm1& form, const char* caption, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromUtf8(caption), &form);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        action->setShortcutVisibleInContextMenu(true);
    }
    menu->addAction(action);
    // The shortcuts work wherever the focus is in the window.
    form.addAction(action);
    return action;
}

// The file name with the suffix added when the user typed none.
QString WithSuffix(QString path, const QString& suffix) {
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

} // namespace

ReportMenu::ReportMenu(TForm1& form)
    : QObject(&form)
    , Menu(new QMenu(&form))
    , DetailsAction(AddEntry(Menu, form, DetailsCaption, {}))
    , CopyAction(AddEntry(Menu, form, CopyCaption, QKeySequence::Copy))
    , SaveSheetAction(AddEntry(Menu, form, SaveSheetCaption, QKeySequence::Save))
    , PrintSheetAction(AddEntry(Menu, form, PrintSheetCaption, QKeySequence::Print))
    , SaveDxfAction(AddEntry(Menu, form, SaveDxfCaption, {}))
    , Details(new DetailsWindow(form))
    , form_(form) {
    setObjectName(QStringLiteral("ReportMenu"));
    Menu->setObjectName(QStringLiteral("ReportContextMenu"));
    Menu->insertSeparator(CopyAction);
    Menu->insertSeparator(SaveSheetAction);
    Menu->insertSeparator(SaveDxfAction);
    Menu->setLayoutDirection(Qt::RightToLeft);
    // The details window takes the shortcuts too, for when the user has clicked it.
    Details->addActions({ CopyAction, SaveSheetAction, PrintSheetAction });

    AskSaveFileName = [this](const QString& title, const QString& filter) {
        return QFileDialog::getSaveFileName(&form_, title,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter);
    };
    AskPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, &form_);
        return dialog.exec() == QDialog::Accepted;
    };

    connect(DetailsAction, &QAction::triggered, this, [this] { Details->Open(); });
    connect(CopyAction, &QAction::triggered, this, [this] { CopyResults(); });
    connect(SaveSheetAction, &QAction::triggered, this, [this] { AskAndSaveSheet(); });
    connect(PrintSheetAction, &QAction::triggered, this, [this] { AskAndPrintSheet(); });
    connect(SaveDxfAction, &QAction::triggered, this, [this] { AskAndSaveDxf(); });

    // Right-clicks anywhere but in the edit boxes, which keep their own menu.
    form.installEventFilter(this);
    for (QWidget* child : form.findChildren<QWidget*>()) {
        // Not the lists' popups nor the details window: they are windows of their own.
        if (child->window() == &form && !qobject_cast<QLineEdit*>(child))
            child->installEventFilter(this);
    }
}

bool ReportMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const bool ready = HasSection();
    for (QAction* action :
        { DetailsAction, CopyAction, SaveSheetAction, PrintSheetAction, SaveDxfAction })
        action->setEnabled(ready);
    Menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

bool ReportMenu::HasSection() const {
    return form_.State.TableOpen != 0;
}

void ReportMenu::ReportFailure(const QString& text) {
    QMessageBox box(
        QMessageBox::Warning, QString::fromUtf8(ProductTitle), text, QMessageBox::Ok, &form_);
    box.exec();
}

bool ReportMenu::HasResults(const char* nothingDone) {
    if (!HasSection())
        return false;
    const ArithmeticFault fault = WindowReport(form_).Fault;
    if (fault == ArithmeticFault::None)
        return true;
    // The last action ended in a fault: there are no numbers to give.
    ReportFailure(QStringLiteral("%1: %2").arg(
        QString::fromUtf8(nothingDone), QString::fromUtf8(FaultMessage(fault).data())));
    return false;
}

void ReportMenu::CopyResults() {
    if (HasResults("Nothing copied"))
        PutResultsOnClipboard(WindowReport(form_));
}

bool ReportMenu::SaveSheet(const QString& path) {
    const std::string error = WriteSheetPdf(WindowReport(form_), path.toStdString());
    if (!error.empty())
        ReportFailure(QString::fromStdString(error));
    return error.empty();
}

bool ReportMenu::PrintSheet(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        ReportFailure(QStringLiteral("The printer could not start the page."));
        return false;
    }
    DrawCalculationSheet(painter, WindowReport(form_), TodaysStamp());
    return painter.end();
}

bool ReportMenu::SaveDxf(const QString& path) {
    const std::string error = WriteSectionDxf(WindowReport(form_), path.toStdString());
    if (!error.empty())
        ReportFailure(QString::fromStdString(error));
    return error.empty();
}

void ReportMenu::AskAndSaveSheet() {
    if (!HasResults("No calculation sheet"))
        return;
    const QString path = WithSuffix(
        AskSaveFileName(QString::fromUtf8(SaveSheetCaption), QStringLiteral("PDF (*.pdf)")),
        QStringLiteral("pdf"));
    if (!path.isEmpty())
        SaveSheet(path);
}

void ReportMenu::AskAndPrintSheet() {
    if (!HasResults("No calculation sheet"))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The sheet lays out its own margins from the paper's corner.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Zelmora calculation sheet"));
    if (AskPrinter(printer))
        PrintSheet(printer);
}

void ReportMenu::AskAndSaveDxf() {
    if (!HasResults("No drawing"))
        return;
    const QString path = WithSuffix(
        AskSaveFileName(QString::fromUtf8(SaveDxfCaption), QStringLiteral("DXF (*.dxf)")),
        QStringLiteral("dxf"));
    if (!path.isEmpty())
        SaveDxf(path);
}

ReportMenu* InstallReportMenu(TForm1& form) {
    return new ReportMenu(form);
}
