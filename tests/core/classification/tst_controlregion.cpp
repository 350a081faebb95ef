// The control-region pipeline: the junction split and the fitting of the pieces, the filter of
// the shown variants, the two window walks on the real references, and real samples cut to
// their control region.

#include "testsupport.h"
#include <QtTest>

#include "classification/controlregion.h"

#include <algorithm>

namespace {

const QString motif = QStringLiteral("GATCACAGGTCTATC");

const QString &rsrs()
{
    static const QString text = reference("RSRS");
    return text;
}

// The pieces have a pad at the junction only.
QString startPiece(const QString &letters)
{
    return QStringLiteral("N") + letters;
}

QString endPiece(const QString &letters)
{
    return letters + QStringLiteral("N");
}

// A control-region sample made from a reference: positions `first`-16569 and then 1-`last`,
// changed by edits "p:X" (the letters X read in place of position p; "p:" leaves p out) and
// "p+X" (X read after p).
QString controlRegionSample(const QString &refSeq, const QStringList &edits, int first = 16024,
                            int last = 576)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)([:+])([A-Z]*)$"));
    QMap<int, QString> letters;
    for (int p = first; p <= refSeq.size(); ++p)
        letters.insert(p, refSeq.at(p - 1));
    for (int p = 1; p <= last; ++p)
        letters.insert(p, refSeq.at(p - 1));
    for (const QString &edit : edits) {
        const QRegularExpressionMatch m = form.match(edit);
        const int p = m.captured(1).toInt();
        if (!m.hasMatch() || !letters.contains(p))
            qFatal("not an edit inside the sample: %s", qPrintable(edit));
        if (m.captured(2) == QLatin1String(":"))
            letters[p] = m.captured(3);
        else
            letters[p] += m.captured(3);
    }
    QString sample;
    for (int p = first; p <= refSeq.size(); ++p)
        sample += letters.value(p);
    for (int p = 1; p <= last; ++p)
        sample += letters.value(p);
    return sample;
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

class TestControlRegion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(rcrs().size(), 16569);
        QCOMPARE(rsrs().size(), 16569);
        QVERIFY(rcrs().startsWith(motif));
        QVERIFY(rsrs().startsWith(motif));
    }

    // Empty expected pieces: the piece is too short and its window stands for it.
    void splitAndFit_data()
    {
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("startPiece");
        QTest::addColumn<QString>("endPiece");

        const QString end400 = rcrs().right(400);
        const QString start400 = rcrs().left(400);
        for (const int length : {300, 301, 599, 600, 601}) {
            const QString start = rcrs().left(length);
            const QString fitted = length <= 300 ? QString() : startPiece(start.left(600));
            QTest::addRow("start piece of %d", length) << end400 + start << true << fitted << endPiece(end400);
        }
        for (const int length : {300, 301, 568, 569, 570}) {
            const QString end = rcrs().right(length);
            const QString fitted = length <= 300 ? QString() : endPiece(end.right(569));
            QTest::addRow("end piece of %d", length) << end + start400 << true << startPiece(start400) << fitted;
        }
        QTest::newRow("one letter before the motif")
                << QStringLiteral("A") + start400 << true << startPiece(start400) << QString();
        QTest::newRow("one letter after the motif")
                << end400 + motif + QStringLiteral("A") << true << QString() << endPiece(end400);

        // A sample read from position 1 on, as a whole genome is.
        QTest::newRow("motif at the very start") << rcrs().left(1200) << false << QString() << QString();
        QTest::newRow("motif at the very end") << end400 + motif << false << QString() << QString();
        QTest::newRow("no motif") << rcrs().mid(16023, 342) << false << QString() << QString();
        QTest::newRow("empty") << QString() << false << QString() << QString();

        const QString twice = end400 + rcrs().left(350) + rcrs().left(350);
        QTest::newRow("two motifs: the later")
                << twice << true << startPiece(rcrs().left(350)) << endPiece((end400 + rcrs().left(350)).right(569));
        QTest::newRow("two motifs, the later at the very end")
                << end400 + start400 + motif << true << startPiece(start400 + motif) << endPiece(end400);

        // The allowed letters, and one letter that no place allows.
        const QList<std::pair<int, char>> changes{{3, 'C'}, {7, 'G'}, {9, 'A'}, {10, 'G'}, {10, 'C'},
                                                  {3, 'A'}, {10, 'A'}, {1, 'A'}, {15, 'T'}};
        for (const auto &[place, letter] : changes) {
            QString start = start400;
            start[place - 1] = QLatin1Char(letter);
            const bool allowed = place == 3 ? letter == 'C' : place == 7 || place == 9 || (place == 10 && letter != 'A');
            QTest::addRow("%c at %d", letter, place) << end400 + start << allowed
                                                     << (allowed ? startPiece(start) : QString())
                                                     << (allowed ? endPiece(end400) : QString());
        }
    }
    void splitAndFit()
    {
        QFETCH(QString, cleaned);
        QFETCH(bool, found);
        QFETCH(QString, startPiece);
        QFETCH(QString, endPiece);
        const JunctionPieces pieces = splitAtJunction(cleaned);
        QCOMPARE(pieces.junctionFound, found);
        QCOMPARE(pieces.startPiece, startPiece);
        QCOMPARE(pieces.endPiece, endPiece);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("shown");
        const QList<std::pair<const char *, bool>> cases{
                {"1-600d", false},     {"1-576d", true},       {"451-600d", false}, {"560-590d", true},
                {"573+XC", true},      {"576", true},          {"576+T", true},     {"577", false},
                {"577-600d", false},   {"600d", false},        {"16001-16030d", false},
                {"16023", false},      {"16024", true},        {"16183Y", true},    {"16569+AC", true},
                // The filter alone keeps a tail that the shift carried past 600; the start walk
                // does not write such a tail at all (below).
                {"430-601d", true}};
        for (const auto &[variant, shown] : cases)
            QTest::newRow(variant) << QString::fromLatin1(variant) << shown;
    }
    void filter()
    {
        QFETCH(QString, variant);
        QFETCH(bool, shown);
        QCOMPARE(controlRegionFilter(variant), shown);
    }

    // Both walks of one sample, as the scoring set and the reported set hold them.
    void twoPieceWalks_data()
    {
        QTest::addColumn<bool>("onRcrs");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("scoring");
        QTest::addColumn<QStringList>("reported");

        const auto add = [](const char *name, const QStringList &edits, const QStringList &scoring,
                            const QStringList &reported, int first = 16024, int last = 576, bool onRcrs = true) {
            QTest::newRow(name) << onRcrs << edits << first << last << scoring << reported;
        };
        add("no change", {}, {}, {});
        add("16183C", {"16183:C"}, {"16183C"}, {"16183C"});
        add("16183M", {"16183:M"}, {"16183C"}, {"16183M"});
        add("16183N and 568N", {"16183:N", "568:N"}, {"568N", "16183N"}, {"568N", "16183N"});
        for (const int anchor : {567, 568, 569, 570, 571, 572, 573}) {
            const QString edit = QString::number(anchor) + QStringLiteral("+C");
            QTest::addRow("C after %d", anchor) << true << QStringList{edit} << 16024 << 576
                                                << QStringList{"573+XC"} << QStringList{"573+XC"};
        }
        add("CC after 570", {"570+CC"}, {"573+XC"}, {"573+XC"});
        for (const int anchor : {16189, 16190, 16191, 16192, 16193}) {
            const QString edit = QString::number(anchor) + QStringLiteral("+C");
            QTest::addRow("C after %d", anchor) << true << QStringList{edit} << 16024 << 576
                                                << QStringList{"16193+C"} << QStringList{"16193+C"};
        }
        add("CC after 16190", {"16190+CC"}, {"16193+CC"}, {"16193+CC"});
        add("one C of 16190-16193 left out", {"16191:"}, {"16193d"}, {"16193d"});
        add("one letter past 16569", {"16569+A"}, {"16569+A"}, {"16569+A"});
        add("two letters past 16569", {"16569+AC"}, {"16569+AC"}, {"16569+AC"});
        add("letters at 523 and 524 on RSRS", {"523:A", "524:C"}, {}, {}, 16024, 576, false);
        add("16183C on RSRS", {"16183:C"}, {"16183C"}, {"16183C"}, 16024, 576, false);
        // Outside the shown region, but read: the matching sees them.
        add("590 and 16010", {"590:C", "16010:G"}, {"590C", "16010G"}, {"590C", "16010G"}, 16001, 600);

        // A piece that stops inside its window leaves the rest uncovered, which is no deletion,
        // where the shift would leave it and where it would carry it past the window (430-601d).
        add("start piece ending at 451", {}, {}, {}, 16024, 451);
        add("start piece ending at 428", {"16183:C"}, {"16183C"}, {"16183C"}, 16024, 428);
        add("end piece beginning at 16030", {}, {}, {}, 16030, 576);
        // The end piece is cut to its last 569 letters, which then begin before 16001 when the
        // sample lacks letters; the rows pair exactly the letters the alignment paired.
        add("end piece cut before 16001", {"16100:", "16101:", "16183:C", "16300+T"},
            {"16100-16101d", "16183C", "16300+T"}, {"16100-16101d", "16183C", "16300+T"}, 15901, 700);
        add("start piece cut at 600", {"302+A", "500:A"}, {"302+A", "500A"}, {"302+A", "500A"}, 15901, 700);
    }
    void twoPieceWalks()
    {
        QFETCH(bool, onRcrs);
        QFETCH(QStringList, edits);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, scoring);
        QFETCH(QStringList, reported);
        const QString &refSeq = onRcrs ? rcrs() : rsrs();
        const ControlRegionReference reference = ControlRegionReference::forReference(refSeq);
        const JunctionPieces pieces = splitAtJunction(controlRegionSample(refSeq, edits, first, last));
        QVERIFY(pieces.junctionFound);
        VariantSet scoringSet;
        VariantSet reportedSet;
        deriveControlRegionVariants(reference, pieces, scoringSet, reportedSet);
        QCOMPARE(sorted(scoringSet.values()), sorted(scoring));
        QCOMPARE(sorted(reportedSet.values()), sorted(reported));
    }
};

QTEST_GUILESS_MAIN(TestControlRegion)
#include "tst_controlregion.moc"
