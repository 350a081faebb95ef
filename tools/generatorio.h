#pragma once
// File helpers shared by the table generators. A generator is a build step: on any
// surprise in its input it stops the build with a message rather than write a table.
#include <QList>
#include <QString>
#include <QStringList>

[[noreturn]] void fail(const QString &message);

// The letters of a one-record FASTA file, upper case, without header or white space.
QString readFastaSequence(const QString &path);

// The records of a FASTA file in file order, as (header without ">", letters).
QList<QPair<QString, QString>> readFastaRecords(const QString &path);

// The rows of a tab-separated file, each split at every tab; the first row is the header.
QList<QStringList> readTsv(const QString &path);

// Writes lines joined by separator, with or without a separator after the last line.
void writeLines(const QString &path, const QStringList &lines, const QString &separator,
                bool endWithSeparator);
