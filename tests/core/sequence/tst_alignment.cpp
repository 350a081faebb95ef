#include <QtTest>

#include "sequence/alignment.h"
#include "sequence/referencesequence.h"

namespace {

QString withoutGaps(QString row)
{
    return row.remove(QLatin1Char('-'));
}

// What every pair of rows must satisfy for the column walk: only the 16 letters and "-", all
// letters of both inputs present in order, no column empty in both rows, and a sample row
// never shorter than the reference row.
void checkRowShape(const AlignedRows &rows, const QString &paddedReference,
                   const QString &paddedSample)
{
    static const QString allowed = QStringLiteral("ACGTURYSWKMBDHVN-");
    for (const QString &row : {rows.reference, rows.sample}) {
        for (const QChar c : row)
            QVERIFY2(allowed.contains(c), qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16)));
    }
    QCOMPARE(withoutGaps(rows.reference), paddedReference);
    QCOMPARE(withoutGaps(rows.sample), paddedSample);
    QVERIFY(rows.sample.size() >= rows.reference.size());
    for (int i = 0; i < rows.reference.size(); ++i)
        QVERIFY(rows.reference.at(i) != QLatin1Char('-') || rows.sample.at(i) != QLatin1Char('-'));
}

QString gaps(int count)
{
    return QString(count, QLatin1Char('-'));
}

} // namespace

class TestAlignment : public QObject
{
    Q_OBJECT

    QString rcrs;
    QString paddedRcrs;

private slots:
    void initTestCase()
    {
        rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
        QCOMPARE(rcrs.size(), 16569);
        paddedRcrs = QStringLiteral("N") + rcrs + QStringLiteral("N");
    }

    void alignmentLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letters");
        QTest::newRow("IUPAC letters, lower case") << "acgturyswkmbdhvn" << "ACGTURYSWKMBDHVN";
        QTest::newRow("IUPAC letters, upper case") << "ACGTURYSWKMBDHVN" << "ACGTURYSWKMBDHVN";
        QTest::newRow("other letters, digit, underscore") << "xXeEiI1_" << "NNNNNNNN";
        QTest::newRow("non-ASCII letters") << QString::fromUtf8("\u00C9\u00E9\u00DF\u017F") << "NNNN";
        QTest::newRow("letter outside the BMP is one N") << QString::fromUtf8("A\U0001D400C") << "ANC";
    }
    void alignmentLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, letters);
        QCOMPARE(::alignmentLetters(text), letters);
    }

    // A short reference with an inner N, as rCRS has at 3107, shows the column contract where
    // the aligner breaks ties: which letters face each other, what is cut, what is kept.
    void columnContract_data()
    {
        QTest::addColumn<QString>("paddedSample");
        QTest::addColumn<QString>("referenceRow");
        QTest::addColumn<QString>("sampleRow");
        const QString ref = QStringLiteral("NACCTGANTTGCAGN");
        QTest::newRow("identical") << ref << ref << ref;
        QTest::newRow("empty sample") << "NN" << ref << "N-------------N";
        QTest::newRow("no letters, not even pads") << "" << ref << "---------------";
        QTest::newRow("starts after the inner N: its pad faces that N")
            << "NTTGCAGN" << ref << "-------NTTGCAGN";
        QTest::newRow("ends before the inner N: its pad faces that N")
            << "NACCTGAN" << ref << "NACCTGAN-------";
        QTest::newRow("letters before the reference are cut")
            << "NGACCTGANTTGCAGN" << ref << "GACCTGANTTGCAGN";
        QTest::newRow("one letter after the reference: pads share the last column")
            << "NACCTGANTTGCAGTN" << "NACCTGANTTGCAG-N" << "NACCTGANTTGCAGTN";
        QTest::newRow("three letters after the reference: overhang")
            << "NACCTGANTTGCAGTTAN" << ref << "NACCTGANTTGCAGTTAN";
    }
    void columnContract()
    {
        QFETCH(QString, paddedSample);
        QFETCH(QString, referenceRow);
        QFETCH(QString, sampleRow);
        const AlignedRows rows = alignToReference(ReferenceRow(QStringLiteral("NACCTGANTTGCAGN")),
                                                  paddedSample);
        QCOMPARE(rows.reference, referenceRow);
        QCOMPARE(rows.sample, sampleRow);
    }

    // A piece that may stop anywhere in its window: its letters stay where they match, and
    // the window's rest faces gaps, however cheaply the last letters would match farther on.
    void openReferenceEnd_data()
    {
        QTest::addColumn<bool>("leading");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("sampleRow");
        QTest::newRow("trailing end open") << false << "NACGTA" << "NACGTA----------";
        QTest::newRow("trailing end open, a letter inserted") << false << "NACGTTAC" << "NACGTTAC---------";
        QTest::newRow("leading end open") << true << "CGN" << "-------------CGN";
        // The letter before the pad faces it, as with a closed leading end.
        QTest::newRow("leading end open, letters before the window") << true << "GGACGTACCTTAAACGN"
                                                                       << "GACGTACCTTAAACGN";
    }
    void openReferenceEnd()
    {
        QFETCH(bool, leading);
        QFETCH(QString, sample);
        QFETCH(QString, sampleRow);
        const QString window = QStringLiteral("NACGTACCTTAAACGN");
        const AlignedRows rows = alignToReference(ReferenceRow(window), sample,
                                                  leading ? OpenReferenceEnd::Leading : OpenReferenceEnd::Trailing);
        QCOMPARE(rows.sample, sampleRow);
    }

    // Whole genomes against the real rCRS, where the rows are fully determined.
    void wholeGenomeRows_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("sampleRow");
        QTest::newRow("identical to the reference") << rcrs << paddedRcrs;
        QTest::newRow("three letters after 16569")
            << rcrs + QStringLiteral("GGT") << QStringLiteral("N") + rcrs + QStringLiteral("GGTN");
        // Its leading pad stands in for the unknown 3107, so the sample lacks 1-3106.
        QTest::newRow("starts at 3108")
            << rcrs.mid(3107) << gaps(3107) + QStringLiteral("N") + rcrs.mid(3107) + QStringLiteral("N");
        // Its trailing pad stands in for 3107, so the sample lacks 3108-16569.
        QTest::newRow("ends at 3106")
            << rcrs.left(3106) << QStringLiteral("N") + rcrs.left(3106) + QStringLiteral("N") + gaps(13463);
    }
    void wholeGenomeRows()
    {
        QFETCH(QString, sample);
        QFETCH(QString, sampleRow);
        const AlignedRows rows = alignSample(ReferenceRow::forReference(rcrs), sample);
        checkRowShape(rows, paddedRcrs, QStringLiteral("N") + sample + QStringLiteral("N"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rows.reference, paddedRcrs);
        QCOMPARE(rows.sample, sampleRow);
    }

    // Whole genomes whose gaps may stand anywhere in a run of equal letters: the counts and the
    // paired pads are what the column walk relies on.
    void wholeGenomeShape_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("referenceGaps");
        QTest::addColumn<int>("sampleGaps");
        QTest::newRow("covers 100 to 16000") << rcrs.mid(99, 15901) << 16571 << 0 << 99 + 569;
        QTest::newRow("one letter after 16569") << rcrs + QStringLiteral("G") << 16572 << 1 << 0;
    }
    void wholeGenomeShape()
    {
        QFETCH(QString, sample);
        QFETCH(int, columns);
        QFETCH(int, referenceGaps);
        QFETCH(int, sampleGaps);
        const AlignedRows rows = alignSample(ReferenceRow::forReference(rcrs), sample);
        checkRowShape(rows, paddedRcrs, QStringLiteral("N") + sample + QStringLiteral("N"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rows.reference.size(), columns);
        QCOMPARE(rows.sample.size(), columns);
        QCOMPARE(rows.reference.count(QLatin1Char('-')), referenceGaps);
        QCOMPARE(rows.sample.count(QLatin1Char('-')), sampleGaps);
        QCOMPARE(rows.sample.front(), QLatin1Char('N'));
        QCOMPARE(rows.sample.back(), QLatin1Char('N'));
    }
};

QTEST_GUILESS_MAIN(TestAlignment)
#include "tst_alignment.moc"
