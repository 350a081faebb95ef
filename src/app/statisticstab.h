#pragma once
#include <QString>

class DialogService;
class QTableWidget;
class QWidget;

// One press of Submit on the "Statistics" tab: the group count lines of `text` tested with
// the test of `testIndex` (0 Fisher, 1 Yates, other Pearson) into `table`, one row per group.
// Fewer than two lines change nothing. Input that cannot be used empties the table and is
// named in a "Warning" box; no exception leaves this function.
void runAssociationStatistics(const QString &text, int testIndex, QTableWidget *table, DialogService &dialogs,
                              QWidget *parent);
