#include "statisticstab.h"
#include "dialogservice.h"
#include "statistics/associationstatistics.h"
#include "tablerows.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <exception>

void runAssociationStatistics(const QString &text, int testIndex, QTableWidget *table, DialogService &dialogs,
                              QWidget *parent)
{
    AssociationRun run;
    try {
        run = associationStatistics(text, associationTestOfIndex(testIndex));
    } catch (const std::exception &) {
        // Nothing the statistics compute is meant to throw; were it to, the earlier rows
        // must not stand beside the new input.
        run.outcome = AssociationRun::Outcome::Refused;
        run.warning = QCoreApplication::translate("MainWindow", "The statistics could not be computed.");
    }
    if (run.outcome == AssociationRun::Outcome::TooFewLines)
        return;
    clearTableRows(table);
    if (run.outcome == AssociationRun::Outcome::Refused) {
        dialogs.warning(parent, QCoreApplication::translate("MainWindow", "Warning"), run.warning);
        return;
    }
    appendTableRows(table, run.rows);
    // At the default width "* 0.000723233" showed as "* ...", and a column the user widened to
    // read it squeezed its neighbours until "0.333333" broke over two lines. Every number of a
    // run is read whole, on one line. The last column keeps filling the rest of the table: sized
    // to its contents it would stop stretching.
    for (int column = 0; column < table->columnCount() - 1; ++column)
        table->resizeColumnToContents(column);
}
