#pragma once
#include <QElapsedTimer>
#include <QList>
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
// FitAppended fits the new rows' heights where they were appended, before the one sort moves
// them: a row keeps its height when the sort moves it, and no earlier row is measured again.
enum class RowHeights { Keep, FitAppended };
void appendTableRows(QTableWidget *table, const QList<QStringList> &rows, RowHeights heights = RowHeights::Keep);

// The same, keeping `recordNumber` with the row (in its column-0 item, under
// recordNumberRole). An analysis that writes one record into two tables gives both rows the
// same number, so they can be paired again whatever order either table shows.
int appendTableRow(QTableWidget *table, const QStringList &texts, int recordNumber);

// Keeps a table's sorting off while it lives and restores it when it ends, which sorts the
// table once. appendTableRow on a table sorted by a header click sorts the whole table again
// for each row, which made a run of many rows quadratic.
class SortingSuspended
{
public:
    explicit SortingSuspended(QTableWidget *table);
    ~SortingSuspended();
    SortingSuspended(const SortingSuspended &) = delete;
    SortingSuspended &operator=(const SortingSuspended &) = delete;

private:
    QTableWidget *table;
    bool sorting;
};

// Widens every column that the texts of `row` do not fit, to what fitting the column to its
// contents would give; as the table's first row it sets the widths afresh. Fitting whole
// columns after each appended row would measure every earlier row again and make a long run
// quadratic.
void fitColumnsToRow(QTableWidget *table, int row);

// Whether a table follows each new row to the bottom.
enum class RowScroll { Stay, FollowLastRow };

// A run that blocks the window draws its tables by hand while it appends rows. Drawing after
// every row cost several times the analysis itself (the detailed parsing of 1000 samples took
// 8 s, nearly all of it painting); drawing at most every 100 ms shows the same progress, and
// the first and the last row are always drawn. Scrolling shows nothing until the next drawing,
// so it goes with it.
class TableDrawing
{
public:
    TableDrawing(const QList<QTableWidget *> &tables, RowScroll scroll);
    // After row `index` of `count` has been appended to every table.
    void rowAppended(qsizetype index, qsizetype count);

private:
    QList<QTableWidget *> tables;
    RowScroll scroll;
    QElapsedTimer sinceShown;
};

constexpr int recordNumberRole = Qt::UserRole + 1;

// The record number kept with a row, or -1 when it has none.
int tableRecordNumber(const QTableWidget *table, int row);
