#pragma once
#include <QStringList>
#include <Qt>

class QTableWidget;

// Every result table of the window is filled through these two, so that a table the user has
// sorted by a header click never mixes the cells of two records.

// Removes every row, the last one first.
void clearTableRows(QTableWidget *table);

// Appends one row holding texts in columns 0, 1, 2, ... Sorting is suspended while the cells
// are written and restored afterwards; returns the row where the record finally stands.
int appendTableRow(QTableWidget *table, const QStringList &texts);

// The same for many records at once, in their order. Sorting is suspended once for all of
// them: restoring it sorts the whole table, which row by row made a long look-up quadratic.
void appendTableRows(QTableWidget *table, const QList<QStringList> &rows);

// The same, keeping `recordNumber` with the row (in its column-0 item, under
// recordNumberRole). An analysis that writes one record into two tables gives both rows the
// same number, so they can be paired again whatever order either table shows.
int appendTableRow(QTableWidget *table, const QStringList &texts, int recordNumber);

constexpr int recordNumberRole = Qt::UserRole + 1;

// The record number kept with a row, or -1 when it has none.
int tableRecordNumber(const QTableWidget *table, int row);
