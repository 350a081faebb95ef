#pragma once
// How much room the text of a result cell needs, measured as the table measures and draws it.

#include <QAbstractItemDelegate>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>

// The height a cell's text needs, word-wrapped at the column's present width, measured as the
// table measures a row when it fits it.
inline int neededCellHeight(const QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    if (table->wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    option.textElideMode = table->textElideMode();
    const int grid = table->showGrid() ? 1 : 0;
    option.rect = QRect(0, 0, table->columnWidth(column) - grid, 1);
    return table->itemDelegateForIndex(index)->sizeHint(option, index).height() + grid;
}

// The width `text` needs on one line in a cell of `table`, its margins and grid line included.
inline int neededCellWidth(const QTableWidget *table, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const int grid = table->showGrid() ? 1 : 0;
    return table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table).width() + grid;
}
