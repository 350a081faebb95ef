#include "tablerows.h"

#include <QTableWidget>

void clearTableRows(QTableWidget *table)
{
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

int appendTableRow(QTableWidget *table, const QStringList &texts)
{
    const bool sorting = table->isSortingEnabled();
    // A sorted table moves the row as soon as its first cell is set, and the later cells
    // would land in another record's row.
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
    table->setSortingEnabled(sorting);
    return first ? first->row() : row;
}
