#include "outputs/sheet_print_job.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void ZelmoraPrintSheet(const SheetPrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The sheet lays out its own margins from the paper's corner.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Zelmora calculation sheet"));
    bool agreed = false;
    if (job.Ask) {
        agreed = job.Ask(printer);
    } else {
        QPrintDialog dialog(&printer, job.Parent);
        // Its words are Persian (the window loaded Qt's translation): right to left.
        dialog.setLayoutDirection(Qt::RightToLeft);
        agreed = dialog.exec() == QDialog::Accepted;
    }
    if (agreed)
        job.Draw(printer);
}
