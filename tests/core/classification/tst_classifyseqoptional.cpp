// The optional-region classifier: the matching on a region, and the worker's run over files.

#include "rowbuilder.h"
#include "sequenceworkerrun.h"
#include "testsupport.h"
#include <QtTest>

#include "classification/classifyseqoptional.h"
#include "sequence/regionwalk.h"

namespace {

const QString wholeRcrsTable = QStringLiteral(":/phylotree/16/wholerCRS.txt");

// A sample walked on a region of rCRS from hand-written rows (edits as RowBuilder reads them),
// then matched as the worker matches it.
ClassificationResult classifyOnRegion(const ProfileTable &profiles, const QStringList &edits, int fromPosition,
                                      int toPosition)
{
    RowBuilder builder(rcrs());
    builder.edit(edits);
    VariantSet scoringSet, reportedSet;
    const SequencePipelineOptions options = regionPipelineOptions(fromPosition, toPosition);
    deriveVariants(builder.rows(), rcrs(), options.walk, scoringSet, reportedSet);
    return classifyVariantSets(profiles, chooseIndelNotationTable(rcrs()), scoringSet, reportedSet, options);
}

ProfileTable regionTable(const QList<std::pair<QString, QStringList>> &profiles, int fromPosition, int toPosition)
{
    QStringList names;
    QList<QStringList> filtered;
    for (const auto &[name, profile] : profiles) {
        names.append(name);
        filtered.append(regionFilter(profile, fromPosition, toPosition));
    }
    return ProfileTable(names, filtered);
}

// Positions 1-700 of rCRS with a few changes: quick to align to the whole reference.
QString controlRegionSample()
{
    QString sequence = rcrs().left(700);
    sequence[72] = u'G';  // 73
    sequence[262] = u'G'; // 263
    sequence[499] = u'N'; // 500 an unread base
    return sequence;
}

} // namespace

class TestClassifySeqOptional : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QCOMPARE(rcrs().size(), 16569);
    }

    // An insertion of two C after 5899 counts as the tract marker, as the profiles write it,
    // and is shown as the sample has it.
    void cytosinesAfter5899()
    {
        const ProfileTable profiles = regionTable({{"P1", {"5899+XC", "6000"}}, {"P2", {"5899+CC", "6001", "6002"}}},
                                                  5000, 7000);
        const ClassificationResult result = classifyOnRegion(profiles, {"5896+CC", "6000>T"}, 5000, 7000);
        QCOMPARE(result.fields(), (QStringList{"", "P1", "", "P1:5899+CC", "5899+CC, 6000", ""}));
    }

    // The reference's own unknown base at 3107 is no difference of the sample.
    void deletionAt3107Removed()
    {
        const ProfileTable profiles = regionTable({{"P1", {"2706", "3010"}}}, 2000, 4000);
        const ClassificationResult result = classifyOnRegion(profiles, {"2706>G", "3107-"}, 2000, 4000);
        QCOMPARE(result.fields(), (QStringList{"", "P1", "P1:3010", "", "2706", ""}));
    }

    // "309+CC,310" is the aligned form of "310,315+CC". On 1-312 the whole group is seen and
    // rewritten, and 315+CC, outside the region and in no profile cut to it, is private; from
    // 310 the insertion before the region is not seen and 310 stays as it is.
    void tractGroupAtTheRegionEnd_data()
    {
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("1-312") << 1 << 312 << QStringList{"", "P1", "", "P1:315+CC", "263, 310, 315+CC", ""};
        QTest::newRow("310-16569") << 310 << 16569 << QStringList{"", "P2", "P2:750", "", "310", ""};
    }
    void tractGroupAtTheRegionEnd()
    {
        QFETCH(int, fromPosition);
        QFETCH(int, toPosition);
        QFETCH(QStringList, result);
        const ProfileTable profiles = regionTable({{"P1", {"263", "310", "315+CC", "750"}},
                                                   {"P2", {"310", "750"}}},
                                                  fromPosition, toPosition);
        QCOMPARE(classifyOnRegion(profiles, {"263>G", "309+CC", "310>C"}, fromPosition, toPosition).fields(),
                 result);
    }

    // The six-item row of the indel table never applies on a region: its items are matched
    // as the walk wrote them.
    void sixItemRowNotApplied()
    {
        const IndelNotationTable table = rcrsIndelNotationTable();
        const QStringList sixItems = table.alignedForms.at(0).split(u',');
        QCOMPARE(sixItems.size(), 6);
        VariantSet sample;
        for (const QString &item : sixItems)
            sample.insert(item);
        const ProfileTable profiles({"P1"}, {sixItems});
        const ClassificationResult result =
                classifyVariantSets(profiles, table, sample, sample, regionPipelineOptions(1, 16569));
        QCOMPARE(result.haplogroups, QStringLiteral("P1"));
        QCOMPARE(result.variants, sortByPosition(sixItems).join(QStringLiteral(", ")));
    }

    // An unread base is shown and never matched; a K against a reference T is matched as G
    // and shown as read.
    void unreadAndAmbiguousCalls()
    {
        const ProfileTable profiles = regionTable({{"P1", {"100", "150N"}}, {"P2", {"100", "152G"}}}, 1, 400);
        QCOMPARE(rcrs().at(152 - 1), QChar(u'T'));
        const ClassificationResult result = classifyOnRegion(profiles, {"100>A", "150>N", "152>K"}, 1, 400);
        QCOMPARE(result.fields(), (QStringList{"", "P2", "", "P2:150N, 152K", "100, 150N, 152K", ""}));
    }

    // One row per record, in order: an unreadable file and an empty record are named, the run
    // goes on; the time of the status grows over the batch.
    void runOverFiles()
    {
        const QString first = writeTextFile(dir, QStringLiteral("two records.fasta"),
                                            {">sample 1", controlRegionSample(), ">empty", ">sample 3",
                                             rcrs().left(700)});
        const QString lost = dir.filePath(QStringLiteral("no such folder/lost.fasta"));
        const QString last = writeTextFile(dir, QStringLiteral("last.fasta"), {">last", controlRegionSample()});
        classifySeqOptional worker(rcrs(), wholeRcrsTable, {first, lost, last}, 1, 600);
        const QList<QStringList> rows = runWorker(worker);

        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("sample 1"));
        // 601-700 of the sample are outside the region, and the rest of the genome too.
        QCOMPARE(rows.at(0).at(4), QStringLiteral("73, 263, 500N"));
        QVERIFY(!rows.at(0).at(1).isEmpty());
        QCOMPARE(rows.at(1).mid(0, 5), (QStringList{"empty", "No sequence", "", "", ""}));
        QCOMPARE(rows.at(2).at(0), QStringLiteral("sample 3"));
        QCOMPARE(rows.at(2).at(4), QString());
        QCOMPARE(rows.at(3).mid(0, 5), (QStringList{"lost.fasta", "Cannot read file", "", "", ""}));
        QCOMPARE(rows.at(4).mid(1, 4), rows.at(0).mid(1, 4));
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(statusCount(rows.at(i).at(5)), i + 1);
    }

    // The profiles are cut to the region while the table is read: a sample identical to rCRS
    // on 1-600 matches the haplogroups whose profiles keep no two variants there, as rCRS's
    // own haplogroup.
    void profilesCutToTheRegion()
    {
        const QString path = writeTextFile(dir, QStringLiteral("rcrs start.fasta"), {">rCRS 1-700", rcrs().left(700)});
        classifySeqOptional worker(rcrs(), wholeRcrsTable, {path}, 1, 600);
        const QList<QStringList> rows = runWorker(worker);
        QCOMPARE(rows.size(), 1);
        const QStringList best = rows.at(0).at(1).split(QStringLiteral(", "));
        QVERIFY(best.contains(QStringLiteral("H2a2a1")));
        QVERIFY(best.size() > 1);
        QCOMPARE(rows.at(0).at(2), QString());
    }

    // A sample read elsewhere has no difference in the region, but no evidence either: it is
    // named and not classified.
    void regionNotRead()
    {
        const QString path = writeTextFile(dir, QStringLiteral("start only.fasta"),
                                           {">start only", controlRegionSample(), ">unread", QString(600, u'N')});
        classifySeqOptional worker(rcrs(), wholeRcrsTable, {path}, 3000, 4000);
        const QList<QStringList> rows = runWorker(worker);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).mid(0, 5), (QStringList{"start only", "No sequence in region", "", "", ""}));
        QCOMPARE(rows.at(1).mid(0, 5), (QStringList{"unread", "No sequence", "", "", ""}));
        QCOMPARE(statusCount(rows.at(1).at(5)), 2);
    }

    void profileTableCannotBeOpened()
    {
        const QString path = writeTextFile(dir, QStringLiteral("any.fasta"), {">any", controlRegionSample()});
        classifySeqOptional worker(rcrs(), QStringLiteral(":/phylotree/16/nothing.txt"), {path}, 1, 600);
        QSignalSpy finished(&worker, &QThread::finished);
        QVERIFY(runWorker(worker).isEmpty());
        QCOMPARE(finished.count(), 1);
    }

    // Closing the window may destroy a worker in the middle of its run.
    void destroyedWhileRunning()
    {
        const QString path = writeTextFile(dir, QStringLiteral("long run.fasta"), {">sample", controlRegionSample()});
        auto *worker = new classifySeqOptional(rcrs(), wholeRcrsTable, QStringList(200, path), 1, 600);
        int results = 0;
        connect(worker, &SequenceWorker::sendResult, this, [&] { ++results; });
        worker->start();
        QTRY_VERIFY(results > 0);
        delete worker;
        QCoreApplication::sendPostedEvents();
        QVERIFY(results < 200);
    }
};

QTEST_GUILESS_MAIN(TestClassifySeqOptional)
#include "tst_classifyseqoptional.moc"
