/*
 * Reads and writes the generators' text files, stopping the process with a message on any failure.
 * readTextLines feeds both readers: readFastaRecords collects headers and upper-cased letters,
 * readFastaSequence demands exactly one record, and readTsv splits non-empty lines at tabs.
 */
#include "generatorio.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

// Exits with status 1, so no caller ever continues past a failure.
void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

static QStringList readTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

QList<QPair<QString, QString>> readFastaRecords(const QString &path)
{
    QList<QPair<QString, QString>> records;
    for (const QString &line : readTextLines(path)) {
        const QString text = line.trimmed();
        // A header starts a record with no letters yet; later letter lines are appended to the
        // last record.
        if (text.startsWith(QLatin1Char('>')))
            records.append({text.mid(1), QString()});
        else if (!text.isEmpty()) {
            // Letters before any header stop the build rather than being dropped.
            if (records.isEmpty())
                fail(QStringLiteral("%1: letters before the first header").arg(path));
            records.last().second += text.toUpper();
        }
    }
    return records;
}

QString readFastaSequence(const QString &path)
{
    const auto records = readFastaRecords(path);
    if (records.size() != 1)
        fail(QStringLiteral("%1: expected one record, found %2").arg(path).arg(records.size()));
    return records.first().second;
}

QList<QStringList> readTsv(const QString &path)
{
    QList<QStringList> rows;
    for (const QString &line : readTextLines(path)) {
        // Only truly empty lines are skipped; a line of spaces still becomes a row.
        if (!line.isEmpty())
            rows << line.split(QLatin1Char('\t'));
    }
    if (rows.isEmpty())
        fail(QStringLiteral("%1: empty").arg(path));
    return rows;
}

void writeLines(const QString &path, const QStringList &lines, const QString &separator,
                bool endWithSeparator)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(path));
    QString text = lines.join(separator);
    // For lines {"a","b"} and "\n" this writes "a\nb\n"; an empty list writes an empty file.
    if (endWithSeparator && !lines.isEmpty())
        text += separator;
    const QByteArray bytes = text.toUtf8();
    // Checking flush catches a failed buffered write too.
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("cannot write %1").arg(path));
}
