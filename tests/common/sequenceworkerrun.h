#pragma once
// Runs a sequence classifier the way the window does, for tests of the workers.

#include "classification/sequenceworker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

// The rows the window would get: the worker is connected as the Submit slot connects it,
// through the base class, queued to this thread, and waited for in a local event loop.
inline QList<QStringList> runWorker(SequenceWorker &worker)
{
    QList<QStringList> rows;
    QObject receiver;
    QObject::connect(&worker, &SequenceWorker::sendResult, &receiver,
                     [&](const QString &name, const QString &haplogroups, const QString &missing,
                         const QString &privateVariants, const QString &variants, const QString &status) {
                         rows.append({name, haplogroups, missing, privateVariants, variants, status});
                     });
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    worker.start();
    loop.exec();
    if (!worker.wait(QDeadlineTimer(120000)))
        qFatal("the worker did not finish");
    QCoreApplication::sendPostedEvents();
    return rows;
}

// The sample count of a "Finished" status text; -1 when the text has another form.
inline int statusCount(const QString &status)
{
    static const QRegularExpression form(QStringLiteral("^Finished: (\\d+);    Time cost: (\\d+\\.\\d{3}) s$"));
    const QRegularExpressionMatch m = form.match(status);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The seconds of a "Finished" status text.
inline double statusSeconds(const QString &status)
{
    return status.section(QStringLiteral("Time cost: "), 1).chopped(2).toDouble();
}
