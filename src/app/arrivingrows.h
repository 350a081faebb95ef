#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QLabel;
class QTableWidget;

// The rows of a sequence run as its worker sends them, one result at a time, written into the
// table in batches. The workers classify on every core and send results faster than a table
// can take them one by one: each append sorted the table, fitted the row and drew the table
// at once, the queued results piled up, and the window answered clicks seconds late. Here a
// result only waits in a list; the rows that have arrived are appended together at most every
// 100 ms (the first at once), their heights fitted, the table sorted once, and the status line
// set to the status of the last of them, so it always names the rows shown.
class ArrivingRows : public QObject
{
public:
    ArrivingRows(QTableWidget *table, QLabel *statusLine);

    // One result: the cells of its row and the running status that comes with it.
    void add(const QStringList &cells, const QString &status);
    // Appends every row still waiting; the run calls it when its worker has finished.
    void flush();

private:
    QTableWidget *table;
    QLabel *statusLine;
    QList<QStringList> waiting;
    QString lastStatus;
    QTimer due;
    QElapsedTimer sinceShown;
};
