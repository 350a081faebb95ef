/*
 * Reads result tables back as plain text for saving. It gives header texts, row texts in the order
 * the vertical header shows them, and a join of two tables on the record number each row carries.
 * rowsAsShown maps each visual position to its model row, so a table sorted by a header click is
 * written as the user sees it. Missing items read as empty strings.
 */
#include "tableexport.h"

#include "tablerows.h"

#include <QHash>
#include <QHeaderView>
#include <QTableWidget>

QStringList tableHeaderTexts(const QTableWidget *table, int firstColumn)
{
    QStringList texts;
    for (int column = firstColumn; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

static QStringList cellTexts(const QTableWidget *table, int row, int firstColumn)
{
    QStringList texts;
    for (int column = firstColumn; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// The model row shown at each position, top to bottom.
static QList<int> rowsAsShown(const QTableWidget *table)
{
    QList<int> rows;
    const QHeaderView *header = table->verticalHeader();
    // logicalIndex turns a visual position into the model row shown there; after a sort, position
    // 0 may hold model row 5.
    for (int visual = 0; visual < table->rowCount(); ++visual)
        rows << header->logicalIndex(visual);
    return rows;
}

QList<QStringList> tableRowTexts(const QTableWidget *table)
{
    QList<QStringList> rows;
    for (const int row : rowsAsShown(table))
        rows << cellTexts(table, row, 0);
    return rows;
}

QList<QStringList> joinedTableRowTexts(const QTableWidget *first, const QTableWidget *second)
{
    // Maps each record number to its row in `second`; rows without a number are left out, and for
    // a number given twice the later row wins, since insert replaces.
    QHash<int, int> secondRowOfRecord;
    for (int row = 0; row < second->rowCount(); ++row) {
        const int record = tableRecordNumber(second, row);
        if (record >= 0)
            secondRowOfRecord.insert(record, row);
    }
    // The count of columns from 1 on, used to pad a row without a partner; qMax keeps a table with
    // no columns from giving a negative count.
    const int secondWidth = qMax(0, second->columnCount() - 1);

    QList<QStringList> rows;
    for (const int row : rowsAsShown(first)) {
        QStringList texts = cellTexts(first, row, 0);
        const int record = tableRecordNumber(first, row);
        // A row of `first` without a record number is never looked up, so it always gets the
        // padding.
        const auto partner = record >= 0 ? secondRowOfRecord.constFind(record) : secondRowOfRecord.constEnd();
        if (partner != secondRowOfRecord.constEnd()) {
            texts << cellTexts(second, *partner, 1);
        } else {
            for (int i = 0; i < secondWidth; ++i)
                texts << QString();
        }
        rows << texts;
    }
    return rows;
}
