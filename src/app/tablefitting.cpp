#include "tablefitting.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

void fitColumnsToHeaders(QTableWidget *table)
{
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const int needed = header->sectionSizeHint(column);
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
}

namespace {

// The refit of one table's rows to its present column widths, a slice at a time.
class RowRefit : public QObject
{
public:
    RowRefit(QTableWidget *table, RefitSlices slices);

private:
    void begin();
    void fitSlice();
    int nextRow();

    QTableWidget *table;
    RefitSlices slices;
    QTimer widthsSettled;
    QTimer nextSlice;
    // Per row of the table as the refit began: whether it has been fitted since.
    QList<bool> fitted;
    int nextInOrder = 0;
    // The rows the user saw as the refit began, from `shownRow` on in steps of `shownStep`,
    // come first until they cover the table's height; `shownCovered` is how much they cover.
    int shownRow = -1;
    int shownStep = 1;
    int shownCovered = 0;
    bool followEnd = false;
    bool rowsMoved = false;
};

RowRefit::RowRefit(QTableWidget *table, RefitSlices slices) : QObject(table), table(table), slices(slices)
{
    // One refit after a burst of width changes: a border drag over a long table would
    // otherwise start one at every step of the mouse.
    widthsSettled.setSingleShot(true);
    widthsSettled.setInterval(50);
    connect(&widthsSettled, &QTimer::timeout, this, &RowRefit::begin);
    nextSlice.setSingleShot(true);
    nextSlice.setInterval(0);
    connect(&nextSlice, &QTimer::timeout, this, &RowRefit::fitSlice);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        if (oldSize == newSize)
            return;
        // The rows fitted so far were fitted to a width that no longer holds.
        nextSlice.stop();
        widthsSettled.start();
    });
    // Rows inserted among, removed from or sorted among those of a refit under way are no
    // longer where it counts them: it starts again. Rows appended below them are fitted by
    // whoever appends them, at the present widths.
    const QAbstractItemModel *model = table->model();
    const auto moved = [this] { rowsMoved = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int) {
        if (first < fitted.size())
            rowsMoved = true;
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, moved);
    connect(model, &QAbstractItemModel::rowsMoved, this, moved);
    connect(model, &QAbstractItemModel::layoutChanged, this, moved);
    connect(model, &QAbstractItemModel::modelReset, this, moved);
}

void RowRefit::begin()
{
    // A table shown at its end (a run that followed its rows down) stays there: rows grown
    // taller would push the last one below the table's edge. Its last rows are the ones seen.
    const QScrollBar *bar = table->verticalScrollBar();
    followEnd = bar->value() > 0 && bar->value() == bar->maximum();
    fitted = QList<bool>(table->rowCount(), false);
    nextInOrder = 0;
    rowsMoved = false;
    if (followEnd) {
        shownRow = table->rowCount() - 1;
        shownStep = -1;
        shownCovered = 0;
    } else {
        shownRow = table->rowAt(0);
        shownStep = 1;
        shownCovered = shownRow < 0 ? 0 : table->rowViewportPosition(shownRow);
    }
    fitSlice();
}

int RowRefit::nextRow()
{
    if (shownRow >= 0 && shownRow < fitted.size() && !fitted.at(shownRow)
        && shownCovered < table->viewport()->height())
        return shownRow;
    while (nextInOrder < fitted.size() && fitted.at(nextInOrder))
        ++nextInOrder;
    return nextInOrder < fitted.size() ? nextInOrder : -1;
}

void RowRefit::fitSlice()
{
    if (rowsMoved) {
        begin();
        return;
    }
    // What the user looks at stays in view: the end of a table that follows it, otherwise
    // the row at the table's top where it stands, whatever the rows above it become.
    QScrollBar *bar = table->verticalScrollBar();
    const bool atEnd = followEnd && bar->value() == bar->maximum();
    const int topRow = atEnd ? -1 : table->rowAt(0);
    const int topRowAt = topRow < 0 ? 0 : table->rowViewportPosition(topRow);

    QElapsedTimer slice;
    slice.start();
    int rows = 0;
    for (int row = nextRow(); row >= 0; row = nextRow()) {
        // Each row as QTableView::resizeRowsToContents() fits it, so that the rows end as a
        // fit of all of them at once leaves them.
        table->resizeRowToContents(row);
        fitted[row] = true;
        if (row == shownRow) {
            shownCovered += table->rowHeight(row);
            shownRow += shownStep;
        }
        if (++rows >= slices.rows || slice.elapsed() >= slices.milliseconds)
            break;
    }

    if (atEnd) {
        table->doItemsLayout(); // the scroll range follows the new heights now, not later
        table->scrollToBottom();
    } else if (topRow >= 0) {
        const int shift = table->rowViewportPosition(topRow) - topRowAt;
        if (shift != 0) {
            table->doItemsLayout();
            bar->setValue(bar->value() + shift);
        }
    }
    if (nextRow() >= 0)
        nextSlice.start();
}

} // namespace

void keepRowsFittedToColumns(QTableWidget *table, RefitSlices slices)
{
    new RowRefit(table, slices);
}
