// Writes the conservation index table: for each rCRS position of the protein genes, rRNAs
// and tRNAs, the share of the aligned species whose residue there equals the human one.
// Lines are position TAB value, ascending, joined by CR LF, no line end after the last.
// Usage: make_conservation_table alignments_dir rCRS.fasta out
//
// The alignments (one FASTA file per locus, human first, described in loci.tsv) hold
// bases for the RNA genes and amino acids for the protein genes; a codon's three positions
// all get the share of its amino acid. Where two loci overlap the smaller share is kept.
// Positions without a human residue (the stop codons, the rCRS placeholder at 3107) get no
// line.
#include "generatorio.h"

#include <QCoreApplication>
#include <QDir>
#include <map>

namespace {

const QString humanName = QStringLiteral("Homo_sapiens_(rCRS)");

// Vertebrate mitochondrial code (NCBI table 2), codons in TCAG order.
QChar translate(const QString &codon)
{
    static const QString order = QStringLiteral("TCAG");
    static const QString aminoAcids =
        QStringLiteral("FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNKKSS**VVVVAAAADDEEGGGG");
    int index = 0;
    for (QChar base : codon) {
        const int digit = order.indexOf(base);
        if (digit < 0)
            return QLatin1Char('?');
        index = index * 4 + digit;
    }
    return aminoAcids.at(index);
}

QChar complement(QChar base)
{
    static const QString from = QStringLiteral("ACGTN");
    static const QString to = QStringLiteral("TGCAN");
    const int i = from.indexOf(base);
    return i < 0 ? QLatin1Char('?') : to.at(i);
}

// k/n written with nine decimals, trailing zeros dropped; "1" for n/n.
QString formatShare(int k, int n)
{
    if (k == n)
        return QStringLiteral("1");
    const qint64 billionths = (qint64(k) * 2000000000 + n) / (2 * qint64(n));
    QString text = QStringLiteral("0.%1").arg(billionths, 9, 10, QLatin1Char('0'));
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        fail(QStringLiteral("usage: make_conservation_table alignments_dir rCRS.fasta out"));
    const QDir dir(args.at(1));
    const QString rcrs = readFastaSequence(args.at(2));
    if (rcrs.size() != 16569)
        fail(QStringLiteral("rCRS: %1 letters").arg(rcrs.size()));

    const QString lociPath = dir.filePath(QStringLiteral("loci.tsv"));
    const QList<QStringList> loci = readTsv(lociPath);
    const QStringList &header = loci.first();
    const QStringList needed = {QStringLiteral("file"), QStringLiteral("name"), QStringLiteral("type"),
                                QStringLiteral("strand"), QStringLiteral("rcrs_first"),
                                QStringLiteral("rcrs_last"), QStringLiteral("columns")};
    for (const QString &name : needed) {
        if (!header.contains(name))
            fail(QStringLiteral("%1: no column \"%2\"").arg(lociPath, name));
    }
    const auto field = [&](const QStringList &row, const char *name) {
        return row.value(header.indexOf(QLatin1String(name)));
    };

    QStringList species;
    std::map<int, int> agreeing; // position -> smallest number of species agreeing with human
    for (int r = 1; r < loci.size(); ++r) {
        const QStringList &row = loci.at(r);
        const QString file = field(row, "file");
        const QString type = field(row, "type");
        const bool lightStrand = field(row, "strand") == QLatin1String("L");
        const int first = field(row, "rcrs_first").toInt();
        const int last = field(row, "rcrs_last").toInt();
        const int columns = field(row, "columns").toInt();
        if (first < 1 || last > rcrs.size() || first > last || columns < 1)
            fail(QStringLiteral("%1: bad range for %2").arg(lociPath, file));

        const auto records = readFastaRecords(dir.filePath(file));
        QStringList names;
        for (const auto &record : records) {
            names << record.first;
            if (record.second.size() != columns)
                fail(QStringLiteral("%1: %2 has %3 columns, not %4")
                         .arg(file, record.first).arg(record.second.size()).arg(columns));
        }
        if (species.isEmpty())
            species = names;
        if (names != species || names.value(0) != humanName)
            fail(QStringLiteral("%1: species differ from the first alignment or human is not first").arg(file));
        const QString human = records.first().second;

        const bool protein = type == QLatin1String("protein");
        if (!protein && type != QLatin1String("rRNA") && type != QLatin1String("tRNA"))
            fail(QStringLiteral("%1: unknown locus type %2").arg(file, type));
        if (!protein && columns != last - first + 1)
            fail(QStringLiteral("%1: %2 columns for %3 positions").arg(file).arg(columns).arg(last - first + 1));
        if (protein && 3 * columns > last - first + 1)
            fail(QStringLiteral("%1: more codons than the gene holds").arg(file));

        for (int c = 0; c < columns; ++c) {
            const QChar residue = human.at(c);
            QList<int> positions;
            if (protein) {
                for (int k = 0; k < 3; ++k)
                    positions << (lightStrand ? last - 3 * c - k : first + 3 * c + k);
            } else {
                positions << (lightStrand ? last - c : first + c);
            }
            // The human row must be rCRS itself, or the columns are not where we think.
            QString rcrsResidue;
            for (int p : positions)
                rcrsResidue += lightStrand ? complement(rcrs.at(p - 1)) : rcrs.at(p - 1);
            const QString expected = protein ? QString(translate(rcrsResidue)) : rcrsResidue;
            const bool startCodon = protein && c == 0 && residue == QLatin1Char('M');
            if (expected != QString(residue) && !startCodon)
                fail(QStringLiteral("%1: human column %2 is %3, rCRS gives %4")
                         .arg(file).arg(c + 1).arg(residue).arg(expected));
            if (residue == QLatin1Char('N') && !protein)
                continue; // the rCRS placeholder: no base to compare
            int count = 0;
            for (const auto &record : records)
                count += record.second.at(c) == residue ? 1 : 0;
            for (int p : positions) {
                const auto it = agreeing.find(p);
                if (it == agreeing.end() || count < it->second)
                    agreeing[p] = count;
            }
        }
    }

    QStringList lines;
    for (const auto &entry : agreeing)
        lines << QStringLiteral("%1\t%2").arg(entry.first).arg(formatShare(entry.second, species.size()));
    writeLines(args.at(3), lines, QStringLiteral("\r\n"), false);
    return 0;
}
