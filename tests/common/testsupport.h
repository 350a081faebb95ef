#pragma once
// Small helpers shared by the test programs.

#include "sequence/referencesequence.h"
#include "sequence/sequenceinput.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The real reference texts, from the compiled-in resources: "rCRS" or "RSRS".
inline QString reference(const char *name)
{
    return readReferenceText(QStringLiteral(":/phylotree/%1Ref.txt").arg(QLatin1String(name)));
}

inline const QString &rcrs()
{
    static const QString text = reference("rCRS");
    return text;
}

// Writes `lines` (each ended by a line feed) into a new file `name` of `dir`; returns its path.
inline QString writeTextFile(const QTemporaryDir &dir, const QString &name, const QStringList &lines)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    return path;
}

// Writes FASTA records (name, sequence), 70 letters a line, into a new file `name` of `dir`;
// returns its path.
inline QString writeFastaFile(const QTemporaryDir &dir, const QString &name,
                              const QList<std::pair<QString, QString>> &records)
{
    QStringList lines;
    for (const auto &[recordName, sequence] : records) {
        lines << QStringLiteral(">") + recordName;
        for (int i = 0; i < sequence.size(); i += 70)
            lines << sequence.mid(i, 70);
    }
    return writeTextFile(dir, name, lines);
}

// The one sample of a FASTA file; stops the test program when the file holds another count.
inline FastaSample readOneSample(const QString &path)
{
    const FastaFile file = readFastaSamples(path);
    if (!file.opened || file.samples.size() != 1)
        qFatal("not a one-sample FASTA file: %s", qPrintable(path));
    return file.samples.first();
}

// Every FASTA file of the real samples in tests/data/samples/, in path order.
inline QStringList sampleFastaFiles()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(BRELVANT_TEST_DATA "/samples"), {QStringLiteral("*.fasta")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}
