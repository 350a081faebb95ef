#include "tablefitting.h"

#include <QHeaderView>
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
    QObject::connect(refit, &QTimer::timeout, table, &QTableView::resizeRowsToContents);
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, refit,
                     [refit](int, int oldSize, int newSize) {
                         if (oldSize != newSize)
                             refit->start();
                     });
}
