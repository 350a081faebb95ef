/*
 * Tests deriveVariants and the helpers it rests on: threePrimeShift for insertions and deletions,
 * polyCInsertionRule and trailingOverhangRule. deriveVariants walks an aligned reference row and
 * sample row and fills a scoring and a reported VariantSet. RowBuilder turns edit strings into the
 * two rows, and rcrs() supplies the reference most rows use. WalkOptions sets the position offset,
 * the cytosine anchor lists, overhang reporting and a position region. In the expected texts a
 * transition is a bare position, a transversion or a code adds the letter, d marks a deletion and
 * + an insertion after its anchor.
 */
#include "rowbuilder.h"
#include "testsupport.h"
#include <QtTest>
#include "sequence/referencesequence.h"
#include "sequence/variantwalk.h"

class TestVariantWalk : public QObject
{
    Q_OBJECT
private:
    // Adds one wholeGenomeWalk row; the overload below serves rows whose scoring and reported sets
    // must be equal.
    static void addWalk(const char *name, const QStringList &edits, const QStringList &scoring,
                        const QStringList &reported)
    {
        QTest::newRow(name) << edits << scoring << reported;
    }
    static void addWalk(const char *name, const QStringList &edits, const QStringList &both)
    {
        addWalk(name, edits, both, both);
    }

private slots:
    void initTestCase()
    {
        // Every whole-genome row assumes 16569 reference positions, so a wrong length here
        // explains the failures that follow.
        QCOMPARE(rcrs().size(), 16569);
    }

    // Whole-genome walks on rCRS; both sets are compared in the order the walk wrote them.
    void wholeGenomeWalk_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("scoring");
        QTest::addColumn<QStringList>("reported");
        addWalk("identical", {}, {});
        addWalk("transition", {"73>G"}, {"73"});
        addWalk("transversion", {"3516>A"}, {"3516A"});
        addWalk("sample N", {"100>N"}, {"100N"});
        // The scoring set writes M at 16183 as 16183C, the same as a plain C there (see the
        // end-window rows), while the reported set keeps 16183M.
        addWalk("code with the reference base", {"16183>M"}, {"16183C"}, {"16183M"});
        // 3107 is N in rCRS (see the resource test): a letter facing it gives no variant, but a
        // gap facing it is still a deletion.
        addWalk("reference N faces a letter", {"3107>A"}, {});
        addWalk("reference N faces a gap", {"3107-"}, {"3107d"});
        // One or two C inserted anywhere in 568-573 move to 573, and polyCInsertionRule writes
        // them as XC because 573 is a mid-walk anchor.
        addWalk("two C after 568", {"568+CC"}, {"573+XC"});
        addWalk("two C after 570", {"570+CC"}, {"573+XC"});
        addWalk("two C after 573", {"573+CC"}, {"573+XC"});
        addWalk("one C in 568-573", {"570+C"}, {"573+XC"});
        addWalk("two C in 956-960", {"957+CC"}, {"960+XC"});
        // 5899 is only an end-of-walk anchor: an insertion written mid-walk stays CC, but one
        // still pending when the walk ends, as in the last row, becomes XC.
        addWalk("two C in 5895-5899 mid-walk", {"5896+CC"}, {"5899+CC"});
        addWalk("two C in 303-309", {"305+CC"}, {"309+CC"});
        addWalk("one C in 311-315", {"312+C"}, {"315+C"});
        // An insertion slides right as far as the reference allows, rotating its text: CCA after
        // 570 ends as ACC after 572, and CA after 568 as AC after 569.
        addWalk("CCA after 570", {"570+CCA"}, {"572+ACC"});
        addWalk("CA after 568", {"568+CA"}, {"569+AC"});
        addWalk("AC in the AC repeat", {"514+AC"}, {"524+AC"});
        addWalk("AT after 200", {"200+AT"}, {"201+TA"});
        addWalk("N after 3106", {"3106+N"}, {"3107+N"});
        // A single deletion moves to the last position of the run it sits in, so 248 becomes 249
        // and 569 becomes 573, while 202 stays.
        addWalk("deletion at 248", {"248-"}, {"249d"});
        addWalk("deletion at 569", {"569-"}, {"573d"});
        addWalk("deletion at 202", {"202-"}, {"202d"});
        addWalk("deletion at 16569", {"16569-"}, {"16569d"});
        // Range deletions move the same way, 516-517 to 523-524, while ranges starting at position
        // 1 or ending at 16569 stay where they are.
        addWalk("range 516-517", {"516-517-"}, {"523-524d"});
        addWalk("range 303-304", {"303-304-"}, {"308-309d"});
        addWalk("range from position 1", {"1-4-"}, {"1-4d"});
        addWalk("range 8281-8289", {"8281-8289-"}, {"8281-8289d"});
        addWalk("range to the end", {"16568-16569-"}, {"16568-16569d"});
        addWalk("empty sample", {"1-16569-"}, {"1-16569d"});
        // Letters before position 1 are anchored at 1, and letters after 16569 stay anchored at
        // 16569.
        addWalk("letter before position 1", {"0+G"}, {"1+G"});
        addWalk("letters after 16569", {"16569+GG"}, {"16569+GG"});
        // The deletion at 200 shifts to 202 but is written first; the insertion keeps anchor 200.
        addWalk("deletion then insertion", {"200-", "200+G"}, {"202d", "200+G"});
        addWalk("insertion then a mismatch", {"3003+T", "3004>T"}, {"3003+T", "3004"});
        // An edit at 16570 and an insertion after it put letters past the last reference position;
        // they are written as one insertion after 16569, with the final N left out.
        addWalk("overhang", {"16570>G", "16570+GTN"}, {"16569+GGT"});
        addWalk("one letter past the end", {"16569+G"}, {"16569+G"});
        // The edits are given out of order; both sets list the variants in the order the walk
        // meets their positions.
        addWalk("texts in walk order", {"16519>C", "73>G", "263>G", "315+C"},
                {"73", "263", "315+C", "16519"});
        // A deletion directly followed by an insertion: both are written at the next aligned
        // column, so the deletion never takes in 3004, which the sample has.
        addWalk("deletion, insertion, letter, deletion", {"3003-", "3003+T", "3005-"},
                {"3003d", "3003+T", "3005d"});
        // ... and after the last column both are written, none is lost.
        addWalk("insertion and deletion pending at the end", {"5896+CC", "5897-16570-"},
                {"5899+XC", "5897-16569d"});
    }
    void wholeGenomeWalk()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, scoring);
        QFETCH(QStringList, reported);
        RowBuilder builder(rcrs());
        builder.edit(edits);
        VariantSet scoringSet, reportedSet;
        deriveVariants(builder.rows(), rcrs(), scoringSet, reportedSet);
        QCOMPARE(scoringSet.values(), scoring);
        QCOMPARE(reportedSet.values(), reported);
    }

    void rsrsNPositions()
    {
        // RSRS has N at 523, 524 and 3107 (see the resource test), so the letters put there give
        // nothing. G to A at 73 is a transition, so it is written bare as 73. Positions are read
        // from the rsrs text passed in, not from rCRS.
        const QString rsrs = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
        RowBuilder builder(rsrs);
        builder.edit(QStringLiteral("523>A")).edit(QStringLiteral("524>C")).edit(QStringLiteral("3107>G"));
        builder.edit(QStringLiteral("73>A"));
        VariantSet scoringSet, reportedSet;
        deriveVariants(builder.rows(), rsrs, scoringSet, reportedSet);
        QCOMPARE(reportedSet.values(), QStringList{"73"});
    }

    void insertionShift_data()
    {
        // The rows expect the anchor to move right with the text rotated, as CCA after 570 becomes
        // ACC after 572; no anchor moves past 16569, and an inserted N moves onto the reference N
        // at 3107.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("movedAnchor");
        QTest::addColumn<QString>("movedText");
        QTest::newRow("C after 568") << 568 << "C" << 573 << "C";
        QTest::newRow("C after 572") << 572 << "C" << 573 << "C";
        QTest::newRow("CC after 5896") << 5896 << "CC" << 5899 << "CC";
        QTest::newRow("CCA after 570") << 570 << "CCA" << 572 << "ACC";
        QTest::newRow("G before position 1") << 0 << "G" << 1 << "G";
        QTest::newRow("GG after 16569") << 16569 << "GG" << 16569 << "GG";
        QTest::newRow("G after 16568") << 16568 << "G" << 16569 << "G";
        QTest::newRow("N over the reference N") << 3106 << "N" << 3107 << "N";
    }
    void insertionShift()
    {
        QFETCH(int, anchor);
        QFETCH(QString, text);
        QFETCH(int, movedAnchor);
        QFETCH(QString, movedText);
        const ShiftedInsertion moved = threePrimeShift(rcrs(), anchor, text);
        QCOMPARE(moved.anchor, movedAnchor);
        QCOMPARE(moved.text, movedText);
    }

    void deletionShift_data()
    {
        QTest::addColumn<QString>("refSeq");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last"); // 0: a single deletion
        QTest::addColumn<int>("movedFirst");
        QTest::addColumn<int>("movedLast");
        QTest::newRow("single at 569") << rcrs() << 569 << 0 << 573 << 0;
        QTest::newRow("single at 16569") << rcrs() << 16569 << 0 << 16569 << 0;
        QTest::newRow("range 16568-16569") << rcrs() << 16568 << 16569 << 16568 << 16569;
        QTest::newRow("range 1-4") << rcrs() << 1 << 4 << 1 << 4;
        // A deletion starting at position 1 stays put even when the letters after it match.
        QTest::newRow("single at 1, equal first letters") << "AAAACG" << 1 << 0 << 1 << 0;
        QTest::newRow("range from 1, equal first letters") << "AAAACG" << 1 << 2 << 1 << 2;
        // In CAAAAA a deletion at 2 slides through the A run to 6, the last position, and the
        // range 2-3 slides to 5-6.
        QTest::newRow("single stops at the last position") << "CAAAAA" << 2 << 0 << 6 << 0;
        QTest::newRow("range stops at the last position") << "CAAAAA" << 2 << 3 << 5 << 6;
    }
    void deletionShift()
    {
        QFETCH(QString, refSeq);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, movedFirst);
        QFETCH(int, movedLast);
        // The single-position overload returns a plain position; the range overload returns a
        // PositionRange with both ends moved.
        if (last == 0) {
            QCOMPARE(threePrimeShift(refSeq, first), movedFirst);
        } else {
            const PositionRange moved = threePrimeShift(refSeq, first, last);
            QCOMPARE(moved.first, movedFirst);
            QCOMPARE(moved.last, movedLast);
        }
    }

    void polyCInsertionRule_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("anchors");
        QTest::addColumn<QString>("written");
        // Default lists: 573 is a mid-walk anchor, while 5899 is only an end-of-walk anchor, as
        // the rows below expect.
        const QList<int> midWalk = WalkOptions().midWalkCytosineAnchors;
        const QList<int> endWalk = WalkOptions().endWalkCytosineAnchors;
        // At an anchor in the given list an all-C text becomes XC whatever its length; a text with
        // another letter, or an anchor not in the list, is written unchanged.
        QTest::newRow("573 mid-walk") << 573 << "CCC" << midWalk << "XC";
        QTest::newRow("5899 mid-walk") << 5899 << "CC" << midWalk << "CC";
        QTest::newRow("5899 end of walk") << 5899 << "CC" << endWalk << "XC";
        QTest::newRow("not only C") << 573 << "CA" << endWalk << "CA";
        QTest::newRow("other anchor") << 315 << "C" << endWalk << "C";
    }
    void polyCInsertionRule()
    {
        QFETCH(int, anchor);
        QFETCH(QString, text);
        QFETCH(QList<int>, anchors);
        QFETCH(QString, written);
        QCOMPARE(::polyCInsertionRule(anchor, text, anchors), written);
    }

    // The alignment delivers column-aligned rows; rows that break that promise still give
    // only letters and reference positions.
    void rowsOutsideTheContract_data()
    {
        // Each row pair is the reference row and the sample row, with ACGT wrapped in N in the
        // reference row, and ACGT is passed as the reference text.
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QStringList>("variants");
        // A sample row that ends early counts its missing columns as deleted: NAC against NACGTN
        // gives 3-4d.
        QTest::newRow("sample row stops short") << "NACGTN" << "NAC" << QStringList{"3-4d"};
        // Lower case compares as upper case, so a matches A and g at position 2 gives 2G, while *
        // counts as N.
        QTest::newRow("lower case and odd letters") << "NACGTN" << "Nag*TN" << QStringList{"2G", "3N"};
        // A column with a gap in both rows belongs to no reference position and is skipped.
        QTest::newRow("gap in both rows") << "NA-CGTN" << "NA-GGTN" << QStringList{"2G"};
        QTest::newRow("pad faces a gap") << "NACGTN" << "NAN---" << QStringList{"2N", "3-4d"};
        // The sample's gap is skipped, and the G past the reference end is written after position
        // 4, the last position of ACGT.
        QTest::newRow("gap in the overhang") << "NACGTN" << "NACGT-GN" << QStringList{"4+G"};
    }
    void rowsOutsideTheContract()
    {
        QFETCH(QString, reference);
        QFETCH(QString, sample);
        QFETCH(QStringList, variants);
        VariantSet scoringSet, reportedSet;
        deriveVariants({reference, sample}, QStringLiteral("ACGT"), scoringSet, reportedSet);
        QCOMPARE(reportedSet.values(), variants);
    }

    // The control region is walked in two windows of the reference: the start window without
    // overhang and with the 573 tract only, the end window with its positions offset.
    void windowWalks_data()
    {
        QTest::addColumn<bool>("endWindow");
        QTest::addColumn<QStringList>("edits"); // in window positions
        QTest::addColumn<QStringList>("scoring");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("start: C in 568-573") << false << QStringList{"570+C"} << QStringList{"573+XC"}
                                             << QStringList{"573+XC"};
        QTest::newRow("start: N at 568") << false << QStringList{"568>N"} << QStringList{"568N"}
                                         << QStringList{"568N"};
        // 601 lies past the 600-letter start window, so these edits make an overhang, which is not
        // reported there.
        QTest::newRow("start: no overhang") << false << QStringList{"601>G", "601+GTN"} << QStringList()
                                            << QStringList();
        QTest::newRow("end: C at 16183") << true << QStringList{"183>C"} << QStringList{"16183C"}
                                         << QStringList{"16183C"};
        QTest::newRow("end: M at 16183") << true << QStringList{"183>M"} << QStringList{"16183C"}
                                         << QStringList{"16183M"};
        // With the anchor lists cleared, CC after 16190 moves to 16193 and stays CC, not XC.
        QTest::newRow("end: C in 16190-16193") << true << QStringList{"190+CC"}
                                               << QStringList{"16193+CC"} << QStringList{"16193+CC"};
        QTest::newRow("end: one C of 16190-16193 missing") << true << QStringList{"191-"}
                                                           << QStringList{"16193d"} << QStringList{"16193d"};
        // 570 lies past the 569-letter end window, and the overhang is written after 16569.
        QTest::newRow("end: overhang") << true << QStringList{"570>A", "570+CN"}
                                       << QStringList{"16569+AC"} << QStringList{"16569+AC"};
    }
    void windowWalks()
    {
        QFETCH(bool, endWindow);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, scoring);
        QFETCH(QStringList, reported);
        WalkOptions options;
        QString window;
        // The end window holds the last 569 letters, so with offset 16000 window position 183 is
        // reported as 16183.
        if (endWindow) {
            window = rcrs().right(569);
            options.positionOffset = 16000;
            options.midWalkCytosineAnchors.clear();
            options.endWalkCytosineAnchors.clear();
        } else {
            window = rcrs().left(600);
            options.midWalkCytosineAnchors = {573};
            options.endWalkCytosineAnchors = {573};
            options.reportOverhang = false;
        }
        RowBuilder builder(window);
        builder.edit(edits);
        VariantSet scoringSet, reportedSet;
        // The rows are built from the window, but rcrs() is passed whole as the reference.
        deriveVariants(builder.rows(), rcrs(), options, scoringSet, reportedSet);
        QCOMPARE(scoringSet.values(), scoring);
        QCOMPARE(reportedSet.values(), reported);
    }

    // A region keeps substitutions, insertions and single deletions inside it and clips range
    // deletions; a reference without repeats keeps every gap where it stands.
    void regionRestriction_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("variants");
        QTest::newRow("range inside") << QStringList{"120-150-"} << QStringList{"120-150d"};
        // Range deletions are clipped to 100-200: 150-250 keeps 150-200 and 50-150 keeps 100-150.
        // A range covering the whole region, or lying wholly outside it, gives nothing.
        QTest::newRow("range ends after") << QStringList{"150-250-"} << QStringList{"150-200d"};
        QTest::newRow("range starts before") << QStringList{"50-150-"} << QStringList{"100-150d"};
        QTest::newRow("range from the last position") << QStringList{"200-210-"} << QStringList{"200-200d"};
        QTest::newRow("range to the first position") << QStringList{"90-100-"} << QStringList{"100-100d"};
        QTest::newRow("range covering the region") << QStringList{"50-250-"} << QStringList();
        QTest::newRow("range before") << QStringList{"10-99-"} << QStringList();
        QTest::newRow("range after") << QStringList{"201-302-"} << QStringList();
        // A range still open when the walk ends, 150-400, is clipped the same way.
        QTest::newRow("range pending at the end") << QStringList{"150-400-"} << QStringList{"150-200d"};
        QTest::newRow("single deletions at the bounds") << QStringList{"100-", "201-"} << QStringList{"100d"};
        QTest::newRow("single deletions before and at the bounds") << QStringList{"99-", "200-"} << QStringList{"200d"};
        // Positions 100 and 200 both hold T, so 100>C is a transition written bare and 200>G a
        // transversion written with its letter; 99 and 201 lie outside.
        QTest::newRow("substitutions at the bounds") << QStringList{"99>A", "100>C", "200>G", "201>G"}
                                                     << QStringList{"100", "200G"};
        QTest::newRow("insertions at the bounds") << QStringList{"99+G", "100+G", "200+G", "201+G"}
                                                  << QStringList{"100+G", "200+G"};
        // Insertions move before the region test: T after 99 slides past the T at 100 into the
        // region, and A after 200 slides past the A at 201 out of it.
        QTest::newRow("insertion shifted into the region") << QStringList{"99+T"} << QStringList{"100+T"};
        QTest::newRow("insertion shifted out of the region") << QStringList{"200+A"} << QStringList();
        // The region ends at 200, before the reference end at 400, so letters past the end are not
        // reported.
        QTest::newRow("no overhang before the end") << QStringList{"401>G", "401+GN"} << QStringList();
    }
    void regionRestriction()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, variants);
        QString refSeq;
        // ACGT repeated 100 times gives exactly 400 letters; position p holds A, C, G or T as (p -
        // 1) mod 4 is 0, 1, 2 or 3.
        while (refSeq.size() < 400)
            refSeq += QStringLiteral("ACGT");
        RowBuilder builder(refSeq);
        builder.edit(edits);
        WalkOptions options;
        options.restrictToRegion = true;
        options.fromPosition = 100;
        options.toPosition = 200;
        VariantSet scoringSet, reportedSet;
        deriveVariants(builder.rows(), refSeq, options, scoringSet, reportedSet);
        QCOMPARE(reportedSet.values(), variants);
        QCOMPARE(scoringSet.values(), variants);
    }

    void overhangInRegionReachingTheEnd()
    {
        // When the region reaches 16569, the overhang past the end is still reported.
        RowBuilder builder(rcrs());
        builder.edit(QStringLiteral("16570>G")).edit(QStringLiteral("16570+GTN"));
        WalkOptions options;
        options.restrictToRegion = true;
        options.fromPosition = 16000;
        options.toPosition = 16569;
        VariantSet scoringSet, reportedSet;
        deriveVariants(builder.rows(), rcrs(), options, scoringSet, reportedSet);
        QCOMPARE(reportedSet.values(), QStringList{"16569+GGT"});
    }

    void trailingOverhangRule_data()
    {
        // trailingOverhangRule takes the two rows and the last reference position, and equal row
        // lengths give no value. Otherwise the sample letters from the reference's closing-N
        // column onward, less the sample's own last N, are written after that position: NACGTGGTN
        // against NACGTN gives 16569+GGT.
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("overhang"); // null: none
        QTest::newRow("equal lengths") << "NACGTN" << "NACGTN" << QString();
        QTest::newRow("three letters past the end") << "NACGTN" << "NACGTGGTN" << "16569+GGT";
        QTest::newRow("one letter") << "NACGTN" << "NACGTGN" << "16569+G";
    }
    void trailingOverhangRule()
    {
        QFETCH(QString, reference);
        QFETCH(QString, sample);
        QFETCH(QString, overhang);
        const std::optional<QString> text = ::trailingOverhangRule({reference, sample}, 16569);
        QCOMPARE(text.has_value(), !overhang.isNull());
        if (text)
            QCOMPARE(*text, overhang);
    }
};

QTEST_GUILESS_MAIN(TestVariantWalk)
#include "tst_variantwalk.moc"
