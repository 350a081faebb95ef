#include "tablefitting.h"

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

void keepRowsFittedToColumns(QTableWidget *table)
{
    // One refit after a burst of width changes: a border drag over a long table would
    // otherwise fit every row at every step of the mouse.
    auto *refit = new QTimer(table);
    refit->setSingleShot(true);
    refit->setInterval(50);
    QObject::connect(refit, &QTimer::timeout, table, [table] {
        // A table shown at its end (a run that followed its rows down) stays there: rows grown
        // taller would push the last one below the table's edge.
        const QScrollBar *bar = table->verticalScrollBar();
        const bool atEnd = bar->value() > 0 && bar->value() == bar->maximum();
        table->resizeRowsToContents();
        if (atEnd) {
            table->doItemsLayout(); // the scroll range follows the new heights now, not later
            table->scrollToBottom();
        }
    });
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, refit,
                     [refit](int, int oldSize, int newSize) {
                         if (oldSize != newSize)
                             refit->start();
                     });
}
