#pragma once

#include <QList>
#include <QString>

// One FASTA record: its header line after ">", exactly as written, and its sequence lines joined.
struct FastaSample
{
    QString name;
    QString sequence;
};

// What one FASTA file gave: whether it could be opened, and its records in file order.
struct FastaFile
{
    bool opened = false;
    QList<FastaSample> samples;
};

// Every record of the file is a sample of its own. A file without a header line is one sample
// with an empty name (an empty file included); lines before the first header make a sample
// with an empty name only when they hold something besides white space.
FastaFile readFastaSamples(const QString &path);

// Upper case, no "D" and no non-word characters, no N runs at the ends, no inner run of five or
// more N, then one "N" pad at each end.
QString cleanSequence(const QString &rawSequence);
