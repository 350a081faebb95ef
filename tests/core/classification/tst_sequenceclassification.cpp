#include "testsupport.h"
#include <QtConcurrent>
#include <QtTest>

#include "sequence/referencesequence.h"
#include "classification/sequenceclassification.h"

#include <algorithm>

namespace {

// The sequence a sample has when it differs from refSeq by the given variants in canonical
// notation: "310" a transition, "5894C" another letter, "249d" or "8281-8289d" a deletion,
// "315+CC" letters inserted after a position.
QString withVariants(const QString &refSeq, const QStringList &variants)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)(?:-(\\d+))?([ACGTN]?|d|\\+[ACGT]+)$"));
    struct Edit
    {
        int position;
        int last;
        QString change;
    };
    QList<Edit> edits;
    for (const QString &variant : variants) {
        const QRegularExpressionMatch m = form.match(variant);
        if (!m.hasMatch())
            qFatal("not a variant this helper writes: %s", qPrintable(variant));
        const int position = m.captured(1).toInt();
        edits.append({position, m.captured(2).isEmpty() ? position : m.captured(2).toInt(), m.captured(3)});
    }
    // From the 3' end, insertions before changes at the same position, so that every edit
    // still finds its reference position where it was.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        if (a.position != b.position)
            return a.position > b.position;
        return a.change.startsWith(u'+') && !b.change.startsWith(u'+');
    });
    static const QHash<QChar, QChar> transition{{u'A', u'G'}, {u'G', u'A'}, {u'C', u'T'}, {u'T', u'C'}};
    QString sequence = refSeq;
    for (const Edit &e : std::as_const(edits)) {
        if (e.change.startsWith(u'+'))
            sequence.insert(e.position, e.change.mid(1));
        else if (e.change == QLatin1String("d"))
            sequence.remove(e.position - 1, e.last - e.position + 1);
        else if (e.change.isEmpty())
            sequence[e.position - 1] = transition.value(refSeq.at(e.position - 1));
        else
            sequence[e.position - 1] = e.change.at(0);
    }
    return sequence;
}

QStringList sortedVariants(const QString &variantsField)
{
    QStringList variants = variantsField.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    variants.sort();
    return variants;
}

// Everything a run prepares for one reference and its build-16 whole-genome table.
struct Reference
{
    QString refSeq;
    ReferenceRow row;
    ProfileTable profiles;
    IndelNotationTable indelNotation;

    static Reference load(const QString &referencePath, const QString &tablePath)
    {
        const QString refSeq = readReferenceText(referencePath);
        return Reference{refSeq, ReferenceRow::forReference(refSeq),
                         readProfileTable(tablePath).value_or(ProfileTable()),
                         chooseIndelNotationTable(refSeq)};
    }
};

const QString samples = QStringLiteral(BRELVANT_TEST_DATA "/samples/");

} // namespace

class TestSequenceClassification : public QObject
{
    Q_OBJECT

    // Whole-genome samples take seconds each, so every one of them is classified in
    // initTestCase, side by side, and the test functions look their results up by case name.
    struct WholeGenome
    {
        QString caseName;
        bool rcrs;
        FastaSample sample;
    };
    QList<WholeGenome> wholeGenomes;
    QHash<QString, ClassificationResult> results;

    // The canonical forms of a few rows of the indel notation table: insertions in the
    // cytosine tract 303-315, the 9-bp deletion, a long insertion beside a substitution, and
    // an insertion and a deletion in the repeat 55-60.
    static QList<std::pair<QString, QStringList>> roundTripCases()
    {
        return {{QStringLiteral("table row 6"), {"310", "315+CC"}},
                {QStringLiteral("table row 13"), {"8270", "8281-8289d"}},
                {QStringLiteral("table row 16"), {"5894C", "5894+TCCCCCC"}},
                {QStringLiteral("table row 74"), {"55+T", "59-60d"}}};
    }

    static QList<std::pair<QString, QString>> phylotreeExampleFiles()
    {
        return {{QStringLiteral("H100_HM625681.fasta"), QStringLiteral("H100")},
                {QStringLiteral("EU092786_L0f2b.fasta"), QStringLiteral("L0f2b")},
                {QStringLiteral("EU810403_K1f.fasta"), QStringLiteral("K1f")},
                {QStringLiteral("JQ704413_H1a1a.fasta"), QStringLiteral("H1a1a")}};
    }

    // The 1000 Genomes samples and the haplogroup a peer classifier gave them.
    static QList<std::pair<QString, QString>> peerLabels()
    {
        QFile file(samples + QStringLiteral("1000genomes/peer_labels.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("peer_labels.tsv is missing");
        QList<std::pair<QString, QString>> labels;
        QTextStream in(&file);
        in.readLine();
        QString line;
        while (in.readLineInto(&line)) {
            const QStringList fields = line.split(u'\t');
            labels.append({fields.at(0), fields.at(1)});
        }
        return labels;
    }

private slots:
    void initTestCase()
    {
        const Reference rcrs = Reference::load(QStringLiteral(":/phylotree/rCRSRef.txt"),
                                               QStringLiteral(":/phylotree/16/wholerCRS.txt"));
        const Reference rsrs = Reference::load(QStringLiteral(":/phylotree/RSRSRef.txt"),
                                               QStringLiteral(":/phylotree/16/whole.txt"));
        QVERIFY(!rcrs.profiles.isEmpty());
        QVERIFY(!rsrs.profiles.isEmpty());

        for (const auto &[name, canonical] : roundTripCases())
            wholeGenomes.append({name, true, FastaSample{name, withVariants(rcrs.refSeq, canonical)}});
        wholeGenomes.append({QStringLiteral("rCRS itself"), true, FastaSample{QStringLiteral("rCRS"), rcrs.refSeq}});
        for (const auto &[file, haplogroup] : phylotreeExampleFiles()) {
            const FastaSample sample = readOneSample(samples + QStringLiteral("phylotree-examples/") + file);
            wholeGenomes.append({file + QStringLiteral(" on rCRS"), true, sample});
            wholeGenomes.append({file + QStringLiteral(" on RSRS"), false, sample});
        }
        for (const auto &[file, label] : peerLabels())
            wholeGenomes.append({file, true, readOneSample(samples + QStringLiteral("1000genomes/") + file)});

        // Each alignment holds about 270 MB: a few at a time.
        QThreadPool pool;
        pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4));
        const QList<ClassificationResult> classified = QtConcurrent::blockingMapped(
                &pool, wholeGenomes, [&](const WholeGenome &genome) {
                    const Reference &reference = genome.rcrs ? rcrs : rsrs;
                    return classifySequenceSample(reference.row, reference.refSeq, reference.profiles,
                                                  reference.indelNotation, genome.sample);
                });
        for (int i = 0; i < wholeGenomes.size(); ++i)
            results.insert(wholeGenomes.at(i).caseName, classified.at(i));
    }

    // A genome made from rCRS with the canonical form of a row comes back in that form: the
    // alignment places the indels somewhere in their repeat, the walk and the table rewrite them.
    void roundTripThroughTheIndelTable_data()
    {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QStringList>("canonical");
        for (const auto &[name, canonical] : roundTripCases())
            QTest::newRow(qPrintable(name)) << name << canonical;
    }
    void roundTripThroughTheIndelTable()
    {
        QFETCH(QString, caseName);
        QFETCH(QStringList, canonical);
        const ClassificationResult result = results.value(caseName);
        QCOMPARE(result.sampleName, caseName);
        canonical.sort();
        QCOMPARE(sortedVariants(result.variants), canonical);
    }

    void sampleWithoutVariants()
    {
        const ClassificationResult result = results.value(QStringLiteral("rCRS itself"));
        QCOMPARE(result.fields(), (QStringList{"rCRS", "H2a2a1", "", "", "", ""}));
    }

    void phylotreeExamples_data()
    {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("haplogroup");
        for (const auto &[file, haplogroup] : phylotreeExampleFiles()) {
            for (const char *reference : {" on rCRS", " on RSRS"}) {
                const QString caseName = file + QLatin1String(reference);
                QTest::newRow(qPrintable(caseName)) << caseName << haplogroup;
            }
        }
    }
    void phylotreeExamples()
    {
        QFETCH(QString, caseName);
        QFETCH(QString, haplogroup);
        const ClassificationResult result = results.value(caseName);
        QCOMPARE(result.haplogroups, haplogroup);
        QVERIFY(!result.variants.isEmpty());
    }

    // Build 16 may stop at an ancestor of the peer's build-17 label or name close relatives
    // beside it; each best haplogroup must lie on the label's line of descent by name.
    void thousandGenomesOnTheirLineage_data()
    {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("peerLabel");
        for (const auto &[file, label] : peerLabels())
            QTest::newRow(qPrintable(file)) << file << label;
    }
    void thousandGenomesOnTheirLineage()
    {
        QFETCH(QString, caseName);
        QFETCH(QString, peerLabel);
        // "M7b1a1+(16192)": the haplogroup and a variant beside it.
        const QString lineage = peerLabel.section(u'+', 0, 0);
        const ClassificationResult result = results.value(caseName);
        const QStringList best = result.haplogroups.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        QVERIFY(!best.isEmpty());
        for (const QString &haplogroup : best) {
            QVERIFY2(haplogroup.startsWith(lineage) || lineage.startsWith(haplogroup),
                     qPrintable(result.haplogroups + QStringLiteral(" for ") + peerLabel));
        }
    }

    // A whole nuclear chromosome or another wrong file would need gigabytes to align; such a
    // sample is named and refused.
    void sampleTooLongToAlign()
    {
        const QString refSeq = QStringLiteral("ACGTACGTAC");
        const ReferenceRow row = ReferenceRow::forReference(refSeq);
        const int longest = longestAlignedSample(int(refSeq.size()));
        const FastaSample tooLong{QStringLiteral("chr1"), QString(longest - 1, u'A')};
        QCOMPARE(classifySequenceSample(row, refSeq, ProfileTable(), IndelNotationTable(), tooLong).fields(),
                 (QStringList{"chr1", "Sequence too long", "", "", "", ""}));

        // One letter less, with its two pads, is still aligned.
        const FastaSample longest_{QStringLiteral("long"), QString(longest - 2, u'A')};
        const ClassificationResult aligned =
                classifySequenceSample(row, refSeq, ProfileTable(), IndelNotationTable(), longest_);
        QCOMPARE(aligned.haplogroups, QString());
        QVERIFY(!aligned.variants.isEmpty());
    }

    // The switches the region classifiers use: the indel notation rows they may apply, and
    // the variants they show while the matching sees them all.
    void variantSetSwitches()
    {
        const IndelNotationTable table = rcrsIndelNotationTable();
        const QStringList sixItems = table.alignedForms.at(0).split(u',');
        QCOMPARE(sixItems.size(), 6);
        const ProfileTable profiles({QStringLiteral("P1"), QStringLiteral("P2")},
                                    {{QStringLiteral("16183C"), QStringLiteral("16189")},
                                     {QStringLiteral("16189")}});

        VariantSet sixItemSet;
        for (const QString &item : sixItems)
            sixItemSet.insert(item);
        const ClassificationResult applied = classifyVariantSets(ProfileTable(), table, sixItemSet, sixItemSet);
        QCOMPARE(applied.variants, table.canonicalForms.at(0).split(u',').join(QStringLiteral(", ")));
        SequencePipelineOptions fiveItems;
        fiveItems.maxIndelNotationItems = 5;
        const ClassificationResult kept = classifyVariantSets(ProfileTable(), table, sixItemSet, sixItemSet, fiveItems);
        QCOMPARE(kept.variants, sortByPosition(sixItems).join(QStringLiteral(", ")));

        // "16183d,16193+C" is rewritten to 16183C, 16188, 16189 before the filter sees it.
        const VariantSet sample{QStringLiteral("16183d"), QStringLiteral("16193+C"), QStringLiteral("200")};
        SequencePipelineOptions from16185;
        from16185.reportsVariant = [](const QString &variant) { return positionKey(variant) >= 16185; };
        const ClassificationResult filtered = classifyVariantSets(profiles, table, sample, sample, from16185);
        QCOMPARE(filtered.fields(), (QStringList{"", "P1", "", "P1:16188", "16188, 16189", ""}));
    }
};

QTEST_GUILESS_MAIN(TestSequenceClassification)
#include "tst_sequenceclassification.moc"
