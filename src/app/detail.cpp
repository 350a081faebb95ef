#include "detail.h"
#include "annotation/detailedparsing.h"
#include "results/statustext.h"
#include "tablerows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// The run blocks the window, so the tables are drawn by hand while it goes on. Drawing both
// after every sample cost several times the analysis itself (1000 samples took 8 s, nearly all
// of it painting); drawing at most every showIntervalMilliseconds shows the same progress, and
// the first and the last sample are always drawn. Scrolling shows nothing until the next
// drawing, so it goes with it.
constexpr qint64 showIntervalMilliseconds = 100;

void showTable(QTableWidget *table)
{
    table->scrollToBottom();
    table->viewport()->repaint();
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

    // The rows keep input order while they are written; a gene table sorted by a header
    // click is sorted once at the end.
    const SortingSuspended geneSorting(geneTable);
    const SortingSuspended regionSorting(regionTable);
    QElapsedTimer sinceShown;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const DetailRow &row = rows.at(index);
        const int recordNumber = int(index);
        const int geneRow = appendTableRow(geneTable, QStringList{row.name} + row.cells.gene, recordNumber);
        const int regionRow = appendTableRow(regionTable, QStringList{row.name} + row.cells.region, recordNumber);
        fitColumnsToRow(geneTable, geneRow);
        fitColumnsToRow(regionTable, regionRow);
        if (!sinceShown.isValid() || sinceShown.elapsed() >= showIntervalMilliseconds || index == rows.size() - 1) {
            showTable(geneTable);
            showTable(regionTable);
            sinceShown.start();
        }
    }
    status->setText(statusText(samplesStatusForm, rows.size(), timer.elapsed()));
}
