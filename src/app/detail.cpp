#include "detail.h"
#include "annotation/detailedparsing.h"
#include "results/statustext.h"
#include "tablerows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// The new row is shown at once and the table follows it to the bottom.
void finishTable(QTableWidget *table, int row)
{
    table->viewport()->repaint();
    fitColumnsToRow(table, row);
    table->scrollToBottom();
}

} // namespace

detail::detail(QString &refSeq, int mode, QPlainTextEdit *input, QTableWidget *geneTable,
               QTableWidget *regionTable, QLabel *status)
{
    QElapsedTimer timer;
    timer.start();
    status->clear();
    clearTableRows(geneTable);
    clearTableRows(regionTable);

    const DetailView view = detailViewOfMode(mode);
    static const ConservationTable noConservation;
    const ConservationTable &conservation =
            view == DetailView::ConservationIndex ? builtInConservationTable() : noConservation;
    const QList<DetailRow> rows = detailedParsingRows(input->toPlainText(), refSeq, view, conservation);

    int recordNumber = 0;
    for (const DetailRow &row : rows) {
        const int geneRow = appendTableRow(geneTable, QStringList{row.name} + row.cells.gene, recordNumber);
        const int regionRow = appendTableRow(regionTable, QStringList{row.name} + row.cells.region, recordNumber);
        finishTable(geneTable, geneRow);
        finishTable(regionTable, regionRow);
        ++recordNumber;
    }
    status->setText(statusText(samplesStatusForm, rows.size(), timer.elapsed()));
}
