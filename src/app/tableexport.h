#pragma once
#include <QList>
#include <QStringList>

class QTableWidget;

// What the Save buttons write: the texts of a result table as it stands, read in the order
// the table shows its rows. A cell that holds nothing reads as empty text.

// The header text of every column from `firstColumn` on.
QStringList tableHeaderTexts(const QTableWidget *table, int firstColumn = 0);

// The display texts of every row, first shown row first, all columns.
QList<QStringList> tableRowTexts(const QTableWidget *table);

// The rows of `first` as shown, each followed by the texts from column 1 on of the row of
// `second` that keeps the same record number (tablerows.h). A row without a partner gets
// empty texts there, never another record's cells.
QList<QStringList> joinedTableRowTexts(const QTableWidget *first, const QTableWidget *second);
