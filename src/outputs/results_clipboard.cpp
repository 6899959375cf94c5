#include "outputs/results_clipboard.h"

#include "outputs/column_check_quantities.h"
#include "outputs/report_quantities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QMimeData* ResultsMimeData(const SectionReport& report, const ColumnCheckRun* check) {
    const std::vector<Quantity> quantities = CopiedQuantities(report, check);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(QuantitiesTsv(quantities)));
    data->setHtml(QString::fromStdString(QuantitiesHtml(quantities)));
    return data;
}

void PutResultsOnClipboard(const SectionReport& report, const ColumnCheckRun* check) {
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(ResultsMimeData(report, check));
}
