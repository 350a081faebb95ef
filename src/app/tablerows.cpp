/*
 * Writes and reads the rows of the result tables so that a header-click sort never splits a
 * record's cells over two rows. appendRow turns sorting off around the cell writes, turns it back
 * on and reports where the row ended up. SortingSuspended does the same for a whole batch and
 * restores sorting once, in its destructor. Record numbers live in the column-0 item under
 * recordNumberRole. fitColumnsToRow and TableDrawing keep long blocking runs from measuring or
 * painting every row again.
 */
#include "tablerows.h"

#include <QHeaderView>
#include <QTableWidget>

#include <optional>

void clearTableRows(QTableWidget *table)
{
    // From the last row down, so each removal leaves the indices still to be removed where they
    // were.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

static int appendRow(QTableWidget *table, const QStringList &texts, std::optional<int> recordNumber)
{
    const bool sorting = table->isSortingEnabled();
    // A sorted table moves the row as soon as its first cell is set, and the later cells
    // would land in another record's row.
    if (sorting)
        table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    QTableWidgetItem *first = nullptr;
    for (int column = 0; column < texts.size(); ++column) {
        auto *item = new QTableWidgetItem(texts.at(column));
        if (column == 0)
            first = item;
        table->setItem(row, column, item);
    }
    // With no texts there is no column-0 item, so an empty one is made to carry the number.
    if (recordNumber) {
        if (!first) {
            first = new QTableWidgetItem;
            table->setItem(row, 0, first);
        }
        first->setData(recordNumberRole, *recordNumber);
    }
    if (sorting)
        table->setSortingEnabled(true);
    // Read after sorting is back on, so it is the sorted position; without any item the row stays
    // where it was inserted.
    return first ? first->row() : row;
}

int appendTableRow(QTableWidget *table, const QStringList &texts)
{
    return appendRow(table, texts, std::nullopt);
}

int appendTableRow(QTableWidget *table, const QStringList &texts, int recordNumber)
{
    return appendRow(table, texts, recordNumber);
}

void appendTableRows(QTableWidget *table, const QList<QStringList> &rows, RowHeights heights)
{
    const SortingSuspended sorting(table);
    const int first = table->rowCount();
    for (const QStringList &texts : rows)
        appendRow(table, texts, std::nullopt);
    // The new rows are fitted while they still stand at first onwards, before the destructor of
    // `sorting` re-sorts the table.
    if (heights == RowHeights::FitAppended) {
        for (int row = first; row < table->rowCount(); ++row)
            table->resizeRowToContents(row);
    }
}

int tableRecordNumber(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return -1;
    bool ok = false;
    const int number = item->data(recordNumberRole).toInt(&ok);
    // An item without a number set makes toInt fail, which gives -1.
    return ok ? number : -1;
}

void fitColumnsToRow(QTableWidget *table, int row)
{
    QHeaderView *header = table->horizontalHeader();
    // As the only row it sets each width afresh, which may narrow a column; any later row only
    // widens columns.
    const bool firstRow = table->rowCount() == 1;
    for (int column = 0; column < table->columnCount(); ++column) {
        // As QTableView measures a column: the widest cell, one more for the grid line, and
        // never narrower than the header.
        int width = table->sizeHintForIndex(table->model()->index(row, column)).width();
        if (table->showGrid())
            ++width;
        if (!firstRow && width <= header->sectionSize(column))
            continue;
        header->resizeSection(column, qMax(width, header->sectionSizeHint(column)));
    }
}

TableDrawing::TableDrawing(const QList<QTableWidget *> &tables, RowScroll scroll) : tables(tables), scroll(scroll)
{
}

void TableDrawing::rowAppended(qsizetype index, qsizetype count)
{
    constexpr qint64 showIntervalMilliseconds = 100;
    // The first call always draws, since the timer has not started; after that a row is drawn only
    // once 100 ms have passed, or when it is the last one.
    if (sinceShown.isValid() && sinceShown.elapsed() < showIntervalMilliseconds && index != count - 1)
        return;
    for (QTableWidget *table : tables) {
        if (scroll == RowScroll::FollowLastRow)
            table->scrollToBottom();
        table->viewport()->repaint();
    }
    sinceShown.start();
}

SortingSuspended::SortingSuspended(QTableWidget *table) : table(table), sorting(table->isSortingEnabled())
{
    table->setSortingEnabled(false);
    // The header keeps its sort arrow meanwhile, and with it the width its columns need.
    table->horizontalHeader()->setSortIndicatorShown(sorting);
}

SortingSuspended::~SortingSuspended()
{
    table->setSortingEnabled(sorting);
}
