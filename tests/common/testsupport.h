#pragma once
// Small helpers shared by the test programs.

#include "sequence/referencesequence.h"
#include "sequence/sequenceinput.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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

// The status line after a table analysis: "Samples: <count>;    Time cost: <seconds> s", the
// count captured.
inline const QRegularExpression &samplesStatusForm()
{
    static const QRegularExpression form(QStringLiteral("^Samples: ([0-9]+);    Time cost: [0-9]+\\.[0-9]{3} s$"));
    return form;
}

// The sample count of a "Samples" status text; -1 when the text has another form.
inline int samplesStatusCount(const QString &status)
{
    const QRegularExpressionMatch match = samplesStatusForm().match(status);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The path of a variant-list fixture in tests/data/variantlists/.
// A real FASTA file in the form it is usually downloaded: compressed with gzip.
inline QString compressedFastaFixture()
{
    return QStringLiteral(BRELVANT_TEST_DATA "/samples/compressed/JQ704413_H1a1a.fasta.gz");
}

inline QString variantListFixture(const char *name)
{
    return QStringLiteral(BRELVANT_TEST_DATA "/variantlists/") + QLatin1String(name);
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

// The cell texts of each Row of a spreadsheet file, the header row first; a file that is not
// well-formed reads as one row naming the XML error.
inline QList<QStringList> readSpreadsheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<QStringList> rows;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("Row"))
            rows.append(QStringList());
        else if (xml.name() == QLatin1String("Data") && !rows.isEmpty())
            rows.last() << xml.readElementText();
    }
    if (xml.hasError())
        return {{QStringLiteral("XML error: ") + xml.errorString()}};
    return rows;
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
