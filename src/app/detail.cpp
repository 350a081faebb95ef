/*
 * Builds the detailed-parsing rows for the typed input in one pass. It then writes each sample
 * into the gene and region tables side by side, fitting columns to every new row. Sorting is
 * suspended on both tables throughout, and the elapsed time feeds the final status.
 */
#include "detail.h"
#include "annotation/detailedparsing.h"
#include "results/statustext.h"
#include "tablerows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

detail::detail(QString &refSeq, int mode, QPlainTextEdit *input, QTableWidget *geneTable,
               QTableWidget *regionTable, QLabel *status)
{
    // Started before the tables are cleared, so the reported time includes clearing, parsing and
    // drawing.
    QElapsedTimer timer;
    timer.start();
    status->clear();
    clearTableRows(geneTable);
    clearTableRows(regionTable);

    const DetailView view = detailViewOfMode(mode);
    // The reference needs an object for the views without conservation; a function-local static
    // outlives the call.
    static const ConservationTable noConservation;
    const ConservationTable &conservation =
            view == DetailView::ConservationIndex ? builtInConservationTable() : noConservation;
    const QList<DetailRow> rows = detailedParsingRows(input->toPlainText(), refSeq, view, conservation);

    // The rows keep input order while they are written; a gene table sorted by a header
    // click is sorted once at the end.
    const SortingSuspended geneSorting(geneTable);
    const SortingSuspended regionSorting(regionTable);
    // It is declared after the sorting guards, so its destructor runs before theirs.
    TableDrawing drawing({geneTable, regionTable}, RowScroll::FollowLastRow);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const DetailRow &row = rows.at(index);
        // Both tables get the same number, for example 0 for the first sample, so the paired rows
        // can be matched after sorting.
        const int recordNumber = int(index);
        const int geneRow = appendTableRow(geneTable, QStringList{row.name} + row.cells.gene, recordNumber);
        const int regionRow = appendTableRow(regionTable, QStringList{row.name} + row.cells.region, recordNumber);
        fitColumnsToRow(geneTable, geneRow);
        fitColumnsToRow(regionTable, regionRow);
        drawing.rowAppended(index, rows.size());
    }
    status->setText(statusText(samplesStatusForm, rows.size(), timer.elapsed()));
}
