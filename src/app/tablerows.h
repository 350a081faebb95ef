#pragma once
#include <QStringList>

class QTableWidget;

// Every result table of the window is filled through these two, so that a table the user has
// sorted by a header click never mixes the cells of two records.

// Removes every row, the last one first.
void clearTableRows(QTableWidget *table);

// Appends one row holding texts in columns 0, 1, 2, ... Sorting is suspended while the cells
// are written and restored afterwards; returns the row where the record finally stands.
int appendTableRow(QTableWidget *table, const QStringList &texts);
