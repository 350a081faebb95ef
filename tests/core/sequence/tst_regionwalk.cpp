// The column walk of a sample classified on a chosen region: what is kept, how range deletions
// are clipped, and what a base call in the region adds to the two sets.

#include "rowbuilder.h"
#include "testsupport.h"
#include <QtTest>

#include "sequence/regionwalk.h"

namespace {

struct Walked
{
    QStringList scoring;
    QStringList reported;
};

Walked walk(const QString &refSeq, const QStringList &edits, int fromPosition, int toPosition)
{
    RowBuilder builder(refSeq);
    builder.edit(edits);
    VariantSet scoringSet, reportedSet;
    deriveVariants(builder.rows(), refSeq, regionWalkOptions(fromPosition, toPosition), scoringSet,
                   reportedSet);
    return {scoringSet.values(), reportedSet.values()};
}

} // namespace

class TestRegionWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(rcrs().size(), 16569);
    }

    // Range deletions against the region 100-200; "-" where nothing is written.
    void deletionClip_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("written");
        QTest::newRow("inside") << 120 << 150 << "120-150";
        QTest::newRow("starts inside, ends after") << 150 << 250 << "150-200";
        QTest::newRow("starts before, ends inside") << 50 << 150 << "100-150";
        QTest::newRow("from the last position on") << 200 << 210 << "200-200";
        QTest::newRow("up to the first position") << 90 << 100 << "100-100";
        QTest::newRow("covers the region") << 50 << 250 << "-";
        QTest::newRow("wholly before") << 10 << 99 << "-";
        QTest::newRow("wholly after") << 201 << 300 << "-";
        QTest::newRow("the region exactly") << 100 << 200 << "100-200";
    }
    void deletionClip()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, written);
        const std::optional<PositionRange> clipped = ::deletionClip({first, last}, 100, 200);
        const QString text = clipped ? QStringLiteral("%1-%2").arg(clipped->first).arg(clipped->last)
                                     : QStringLiteral("-");
        QCOMPARE(text, written);

        // The walk writes the same, in the range form, on a reference without repeats (so the
        // 3' shift leaves every deletion where it is).
        QString refSeq;
        while (refSeq.size() < 400)
            refSeq += QStringLiteral("ACGT");
        const Walked walked = walk(refSeq, {QStringLiteral("%1-%2-").arg(first).arg(last)}, 100, 200);
        const QStringList expected = clipped ? QStringList{written + u'd'} : QStringList();
        QCOMPARE(walked.scoring, expected);
        QCOMPARE(walked.reported, expected);
    }

    // Every pair of a reference letter and a different sample letter, at the bounds 99, 100,
    // 200 and 201 of the region 100-200. "p" is the position alone, "pX" the position and X,
    // "" nothing.
    void substitutionPolicy_data()
    {
        QTest::addColumn<QChar>("reference");
        QTest::addColumn<QChar>("sample");
        QTest::addColumn<QString>("scoring");
        QTest::addColumn<QString>("reported");
        const auto row = [](const char *name, char16_t r, char16_t s, const char *scoring, const char *reported) {
            QTest::newRow(name) << QChar(r) << QChar(s) << QString::fromLatin1(scoring)
                                << QString::fromLatin1(reported);
        };
        row("1 purines", u'A', u'G', "p", "p");
        row("1 purines, G to A", u'G', u'A', "p", "p");
        row("2 pyrimidines", u'C', u'T', "p", "p");
        row("3 pyrimidine to purine", u'T', u'A', "pA", "pA");
        row("4 purine to pyrimidine", u'G', u'C', "pC", "pC");
        row("5 A R", u'A', u'R', "p", "pR");
        row("6 A W", u'A', u'W', "pT", "pW");
        row("7 A M", u'A', u'M', "pC", "pM");
        row("8 G R", u'G', u'R', "p", "pR");
        row("9 G K", u'G', u'K', "pT", "pK");
        row("10 G S", u'G', u'S', "pC", "pS");
        row("11 C Y", u'C', u'Y', "p", "pY");
        row("12 C M", u'C', u'M', "pA", "pM");
        row("13 C S", u'C', u'S', "pG", "pS");
        row("14 T Y", u'T', u'Y', "p", "pY");
        row("15 T W", u'T', u'W', "pA", "pW");
        // Resolved as the eleven others, and as on the whole-genome tabs.
        row("16 T K", u'T', u'K', "pG", "pK");
        row("17 reference N", u'N', u'A', "", "");
        row("17 reference N, sample N", u'N', u'N', "", "");
        row("18 sample N", u'C', u'N', "", "pN");
        row("19 U", u'T', u'U', "pU", "pU");
        row("19 code without the reference base", u'A', u'Y', "pY", "pY");
        row("19 three-base code", u'A', u'B', "pB", "pB");
        row("19 H", u'C', u'H', "pH", "pH");
        row("19 V", u'G', u'V', "pV", "pV");
    }
    void substitutionPolicy()
    {
        QFETCH(QChar, reference);
        QFETCH(QChar, sample);
        QFETCH(QString, scoring);
        QFETCH(QString, reported);
        const auto texts = [](const QString &form, int position) {
            return form.isEmpty() ? QString() : QString::number(position) + form.mid(1);
        };
        const QString refSeq(300, reference);
        for (const int position : {99, 100, 200, 201}) {
            const bool inside = position == 100 || position == 200;
            const QString expectedScoring = inside ? texts(scoring, position) : QString();
            const QString expectedReported = inside ? texts(reported, position) : QString();

            const SubstitutionTexts policy = regionSubstitution(reference, sample, position, 100, 200);
            QCOMPARE(policy.scoring, expectedScoring);
            QCOMPARE(policy.reported, expectedReported);

            // The walk of the region follows the policy.
            const Walked walked = walk(refSeq, {QStringLiteral("%1>%2").arg(position).arg(sample)}, 100, 200);
            QCOMPARE(walked.scoring.join(u','), expectedScoring);
            QCOMPARE(walked.reported.join(u','), expectedReported);
        }
    }

    // Insertions are kept by their anchor after the 3' shift; the cytosine tract 568-573 takes
    // an inserted C to 573, and a run closed at an aligned column is written "XC" there.
    // Regions on rCRS; both sets hold the same texts.
    void gapsOnARegion_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<QStringList>("variants");
        QTest::newRow("C shifted to 573, inside") << QStringList{"570+C"} << 1 << 573 << QStringList{"573+XC"};
        QTest::newRow("C shifted to 573, past the end") << QStringList{"570+C"} << 1 << 572 << QStringList();
        QTest::newRow("anchor before the start, shifted in") << QStringList{"570+C"} << 571 << 600
                                                             << QStringList{"573+XC"};
        QTest::newRow("C shifted to 573, before the start") << QStringList{"570+C"} << 574 << 600
                                                            << QStringList();
        QTest::newRow("CC after 5896, mid-walk") << QStringList{"5896+CC"} << 5000 << 6000
                                                 << QStringList{"5899+CC"};
        // The whole-genome walk writes these "573+XC" and "5899+XC".
        QTest::newRow("C pending after the last column") << QStringList{"570+C", "571-16570-"} << 1 << 600
                                                         << QStringList{"573+C", "571-600d"};
        QTest::newRow("CC pending after the last column") << QStringList{"5896+CC", "5897-16570-"} << 1 << 16569
                                                          << QStringList{"5899+CC", "5897-16569d"};
        QTest::newRow("single deletion shifted out") << QStringList{"569-"} << 560 << 572 << QStringList();
        QTest::newRow("single deletion shifted in") << QStringList{"569-"} << 573 << 600 << QStringList{"573d"};
        QTest::newRow("range shifted across the end") << QStringList{"303-304-"} << 300 << 308
                                                      << QStringList{"308-308d"};
        QTest::newRow("overhang, region to the end") << QStringList{"16570>G", "16570+GTN"} << 1 << 16569
                                                     << QStringList{"16569+GGT"};
        QTest::newRow("overhang, region before the end") << QStringList{"16570>G", "16570+GTN"} << 1 << 16568
                                                         << QStringList();
        QTest::newRow("start above the end") << QStringList{"73>G", "249-", "315+C", "8281-8289-", "16570+GTN"}
                                             << 16569 << 1 << QStringList();
    }
    void gapsOnARegion()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, fromPosition);
        QFETCH(int, toPosition);
        QFETCH(QStringList, variants);
        const Walked walked = walk(rcrs(), edits, fromPosition, toPosition);
        QCOMPARE(walked.scoring, variants);
        QCOMPARE(walked.reported, variants);
    }

    // Columns past the end of a sample row that stops short are gaps of the sample, never
    // a character of their own.
    void sampleRowStopsShort()
    {
        VariantSet scoringSet, reportedSet;
        deriveVariants({QStringLiteral("NACGTN"), QStringLiteral("NAC")}, QStringLiteral("ACGT"),
                       regionWalkOptions(1, 3), scoringSet, reportedSet);
        QCOMPARE(reportedSet.values(), QStringList{"3-3d"});
        QCOMPARE(scoringSet.values(), QStringList{"3-3d"});
    }

    // A sample reads the region when one of its bases or ambiguity codes other than N faces
    // a reference letter of the region. Region 100-200 of a reference without repeats.
    void sampleCoversRegion_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("covers");
        QStringList unread;
        for (int p = 100; p <= 200; ++p)
            unread << QStringLiteral("%1>N").arg(p);
        QTest::newRow("identical") << QStringList() << true;
        QTest::newRow("deleted over the region") << QStringList{"50-250-"} << false;
        QTest::newRow("deleted exactly the region") << QStringList{"100-200-"} << false;
        QTest::newRow("one base read at the end") << QStringList{"50-199-"} << true;
        QTest::newRow("one base read at the start") << QStringList{"101-300-"} << true;
        QTest::newRow("a code read") << QStringList{"50-149-", "150>R", "151-250-"} << true;
        QTest::newRow("only N read") << unread << false;
        QTest::newRow("only an insertion in the region") << QStringList{"50-250-", "150+ACGT"} << false;
    }
    void sampleCoversRegion()
    {
        QFETCH(QStringList, edits);
        QFETCH(bool, covers);
        QString refSeq;
        while (refSeq.size() < 400)
            refSeq += QStringLiteral("ACGT");
        RowBuilder builder(refSeq);
        builder.edit(edits);
        QCOMPARE(::sampleCoversRegion(builder.rows(), 100, 200), covers);
    }

    void sampleRowStopsShortOfTheRegion()
    {
        const AlignedRows rows{QStringLiteral("NACGTN"), QStringLiteral("NAC")};
        QVERIFY(!::sampleCoversRegion(rows, 3, 4));
        QVERIFY(::sampleCoversRegion(rows, 2, 4));
        QVERIFY(!::sampleCoversRegion(rows, 4, 3));
    }
};

QTEST_GUILESS_MAIN(TestRegionWalk)
#include "tst_regionwalk.moc"
