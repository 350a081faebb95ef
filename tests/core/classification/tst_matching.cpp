/*
 * Tests the haplogroup matching. classificationResult turns a profile table, a scoring set and a
 * reported list into the best haplogroups with their missing and private variants, and
 * sortByPosition and haplogroupEntry shape those fields. Two roads through profileMatchScore must
 * also agree. Tables are written as text and read back with readProfileTable, so the rows go
 * through the same reading as the table files.
 */
#include <QtTest>
#include "classification/matching.h"
#include "notation/variantlist.h"
#include "testsupport.h"

namespace {

// A profile table read from the given lines, as the classifiers read their tables.
ProfileTable tableFrom(const QStringList &lines)
{
    // The directory and its file are removed when the function returns, after the table has been
    // read. value() throws if the table could not be read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    file.close();
    return readProfileTable(path).value();
}

// Builds the line name:10,20,… with count distinct items; for example, count 3 with name F gives
// F:10,20,30.
QString itemsLine(const QString &name, int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QString::number(i * 10);
    return name + u':' + items.join(u',');
}

} // namespace

class TestMatching : public QObject
{
    Q_OBJECT
private:
    // Adds one row in the column order of classificationResult_data.
    static void addCase(const char *name, const QStringList &table, const QStringList &scoring,
                        const QStringList &reported, const QString &haplogroups, const QString &missing,
                        const QString &privates, const QString &variants)
    {
        QTest::newRow(name) << table << scoring << reported << haplogroups << missing << privates << variants;
    }

private slots:
    // Fields 2 to 5 of the classification result; the scoring set gets polyC5899Rule first.
    void classificationResult_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("scoring");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QString>("haplogroups");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("privates");
        QTest::addColumn<QString>("variants");
        const QStringList v73_263_750{"73", "263", "750"};
        // All three entries score alike. P1 lacks nothing but leaves 750 private, P2 leaves 263
        // private, and P3 holds all three but lacks 2706. They are listed in table order, and only
        // P3 fills the missing field.
        addCase("ties in table order", {"P1:73,263", "P2:73,750", "P3:73,263,750,2706"}, v73_263_750,
                v73_263_750, "P1, P2, P3", "P3:2706", "P1:750; P2:263", "73, 263, 750");
        // P1 lacks 1438 and leaves 263 private, so P2, which matches exactly, is alone best.
        addCase("overtaken entry dropped", {"P1:73,1438", "P2:73,263"}, {"73", "263"}, {"73", "263"}, "P2",
                "", "", "73, 263");
        addCase("empty profile", {"E1:", "E2:263"}, {"263"}, {"263"}, "E2", "", "", "263");
        addCase("empty profile wins", {"E1:", "E2:263"}, {}, {}, "E1", "", "", "");
        {
            const QString line = itemsLine(QStringLiteral("F"), 100);
            // An empty sample against 100 items scores exactly -100, which is still listed, with
            // the whole profile as missing. In the next row, 101 items drop every entry.
            addCase("score exactly -100", {line}, {}, {}, "F",
                    QString(line).replace(u',', QStringLiteral(", ")), "", "");
        }
        addCase("every score below -100", {itemsLine(QStringLiteral("F"), 101)}, {}, {}, "", "", "", "");
        addCase("empty table", {}, {"73"}, {"73"}, "", "", "", "73");
        // After polyC5899Rule, one C satisfies both the marker 5899+XC and the plain 5899+C. Two C
        // satisfy only the marker and stay private. Six C satisfy neither, so each profile lacks
        // its 5899 item.
        addCase("5899+C", {"Q1:73,5899+XC", "Q2:73,5899+C"}, {"73", "5899+C"}, {"73", "5899+C"}, "Q1, Q2",
                "", "", "73, 5899+C");
        addCase("5899+CC", {"Q1:73,5899+XC", "Q2:73,5899+C"}, {"73", "5899+CC"}, {"73", "5899+CC"}, "Q1",
                "", "Q1:5899+CC", "73, 5899+CC");
        addCase("six C after 5899", {"Q1:73,5899+XC", "Q2:73,5899+C"}, {"73", "5899+CCCCCC"},
                {"73", "5899+CCCCCC"}, "Q1, Q2", "Q1:5899+XC; Q2:5899+C",
                "Q1:5899+CCCCCC; Q2:5899+CCCCCC", "73, 5899+CCCCCC");
        // A 5899+XC in the sample does not stand for the plain 5899+C, which Q2 then lacks, and
        // the marker is not listed as private.
        addCase("reported marker, profile 5899+C", {"Q2:73,5899+C"}, {"73", "5899+XC"}, {"73", "5899+XC"},
                "Q2", "Q2:5899+C", "", "73, 5899+XC");
        // D's doubled 73 ranks it above S, which holds the same single variant. When nothing is
        // held, the item is listed as missing twice.
        addCase("item written twice, held", {"D:73,73", "S:73"}, {"73"}, {"73"}, "D", "", "", "73");
        addCase("item written twice, missing", {"D:73,73"}, {}, {}, "D", "D:73, 73", "", "");
        // Two lines with one name stay two entries, and both are listed.
        addCase("one name on two lines", {"X:73", "X:73"}, {"73"}, {"73"}, "X, X", "", "", "73");
        // The private variants and the variants field come from the reported list. 16189Y differs
        // as text from the held 16189, so it is private to H.
        addCase("ambiguity code reported", {"H:16189"}, {"16189"}, {"16189Y"}, "H", "", "H:16189Y", "16189Y");
        // Best haplogroups that hold none of the sample's variants, with an empty profile or
        // not, each list all of them sorted; those that hold some list the rest.
        addCase("ties holding none or some", {"E1:", "P1:16519,16520", "E2:", "P2:73,150"},
                {"16519", "73", "5894C", "263"}, {"16519", "73", "5894C", "263"}, "E1, P1, E2, P2",
                "P1:16520; P2:150",
                "E1:73, 263, 5894C, 16519; P1:73, 263, 5894C; E2:73, 263, 5894C, 16519; P2:263, 5894C, 16519",
                "73, 263, 5894C, 16519");
        addCase("ties all missing", {"N1:1000,2000", "N2:3000,4000"}, {"263", "73"}, {"263", "73"}, "N1, N2",
                "N1:1000, 2000; N2:3000, 4000", "N1:73, 263; N2:73, 263", "73, 263");
        addCase("ties, 5899 held by one", {"E:", "Q:5899+C,16519"}, {"5899+C", "73"}, {"5899+C", "5899+XC", "73"},
                "E, Q", "Q:16519", "E:73, 5899+C, 5899+XC; Q:73", "73, 5899+C, 5899+XC");
        // Privacy is decided per variant text, also where two texts share a position.
        const QStringList at5894{"5894C", "5894+TCCCCCC", "16519"};
        addCase("one position, profile holds both", {"A:5894C,5894+TCCCCCC,16519"}, at5894, at5894, "A",
                "", "", "5894C, 5894+TCCCCCC, 16519");
        addCase("one position, profile holds one", {"B:5894C,16519"}, at5894, at5894, "B", "",
                "B:5894+TCCCCCC", "5894C, 5894+TCCCCCC, 16519");
        // Texts at one position keep their reported order, 5894+TCCCCCC before 5894C, in both
        // fields.
        addCase("one position, profile holds none", {"C:73"}, {"73", "5894C", "5894+TCCCCCC"},
                {"5894+TCCCCCC", "73", "5894C"}, "C", "", "C:5894+TCCCCCC, 5894C", "73, 5894+TCCCCCC, 5894C");
    }
    void classificationResult()
    {
        QFETCH(QStringList, table);
        QFETCH(QStringList, scoring);
        QFETCH(QStringList, reported);
        QFETCH(QString, haplogroups);
        QFETCH(QString, missing);
        QFETCH(QString, privates);
        QFETCH(QString, variants);

        VariantSet scoringSet;
        for (const QString &v : scoring)
            scoringSet.insert(v);
        ::polyC5899Rule(scoringSet);
        const ClassificationResult result = ::classificationResult(tableFrom(table), scoringSet, reported);
        QCOMPARE(result.haplogroups, haplogroups);
        QCOMPARE(result.missing, missing);
        QCOMPARE(result.privateVariants, privates);
        QCOMPARE(result.variants, variants);
        // classificationResult leaves the sample name and the status empty.
        QVERIFY(result.sampleName.isEmpty());
        QVERIFY(result.status.isEmpty());
    }

    void sortByPosition_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("ascending by number") << QStringList{"16519", "8281-8289d", "73", "315+C", "263"}
                                             << QStringList{"73", "263", "315+C", "8281-8289d", "16519"};
        QTest::newRow("numeric, not textual") << QStringList{"1000", "999", "16569+GGT"}
                                              << QStringList{"999", "1000", "16569+GGT"};
        // Texts with the same leading number become one element, joined by a comma and a blank.
        QTest::newRow("one position joined in input order")
                << QStringList{"5894+TCCCCCC", "16519", "5894C"} << QStringList{"5894+TCCCCCC, 5894C", "16519"};
        // Texts without a leading number are gathered into a first element, ahead of every
        // position.
        QTest::newRow("no leading number first") << QStringList{"73", "reserved", "a73g"}
                                                 << QStringList{"reserved, a73g", "73"};
        QTest::newRow("empty") << QStringList() << QStringList();
    }
    void sortByPosition()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, elements);
        QCOMPARE(::sortByPosition(texts), elements);
    }

    void haplogroupEntry()
    {
        // The entry is the name, a colon, and the items joined by a comma and a blank.
        QCOMPARE(::haplogroupEntry(QStringLiteral("L0"), {"263", "1048"}), QStringLiteral("L0:263, 1048"));
    }

    // The index visits only the profiles that hold a sample's variants; it must find the
    // same best list, in table order, and the same missing entries as a pass over every
    // profile. Samples: every profile of the shipped whole-genome tables as it stands, thinned
    // and with a variant of another haplogroup (ties in plenty), the fixture tables' own
    // samples, and the samples of the variants file.
    void indexedMatchingEqualsPlainScan_data()
    {
        QTest::addColumn<QString>("tablePath");
        for (const char *path : {":/phylotree/16/whole.txt", ":/phylotree/16/wholerCRS.txt",
                                 ":/phylotree/15/whole.txt", ":/phylotree/15/wholerCRS.txt",
                                 BRELVANT_TEST_DATA "/variantlists/ties.txt",
                                 BRELVANT_TEST_DATA "/variantlists/poly5899.txt",
                                 BRELVANT_TEST_DATA "/variantlists/region.txt",
                                 BRELVANT_TEST_DATA "/variantlists/threeentries.txt"})
            QTest::newRow(path) << QString::fromUtf8(path);
    }
    void indexedMatchingEqualsPlainScan()
    {
        QFETCH(QString, tablePath);
        const std::optional<ProfileTable> table = readProfileTable(tablePath);
        QVERIFY(table && !table->isEmpty());

        // The pass over every profile, for every profile of four whole tables, takes minutes
        // under the sanitizers; there every fifth profile gives the samples.
#ifdef BRELVANT_SANITIZED
        constexpr int profileStep = 5;
#else
        constexpr int profileStep = 1;
#endif
        QList<VariantSet> samples;
        const QList<QStringList> &profiles = table->haplogroupProfiles();
        for (int k = 0; k < profiles.size(); k += profileStep) {
            VariantSet whole;
            VariantSet thinned;
            for (int i = 0; i < profiles.at(k).size(); ++i) {
                whole.insert(profiles.at(k).at(i));
                // The thinned sample drops the second, fifth, eighth item and so on, where i % 3
                // == 1.
                if (i % 3 != 1)
                    thinned.insert(profiles.at(k).at(i));
            }
            // Borrows the last variant of another profile at (k*7+3) modulo the count. With 100
            // profiles, profile 0 borrows from profile 3 and profile 20 from profile 43. An empty
            // profile adds nothing.
            const QStringList &other = profiles.at((k * 7 + 3) % profiles.size());
            if (!other.isEmpty())
                thinned.insert(other.last());
            thinned.insert(QStringLiteral("16569+A"));
            samples << whole << thinned;
        }
        // The empty sample, for which the index visits no profile, must give the same result as
        // the scan.
        samples << VariantSet();
        const std::optional<QStringList> lines = readTextLines(QStringLiteral(BRELVANT_TEST_DATA "/variantlists/threesamples.txt"));
        QVERIFY(lines);
        for (const VariantRecord &record : readVariantRecords(*lines))
            samples << sampleSet(parseVariantLine(record.variantsLine), reference("rCRS"));

        // Counts the samples whose best list has more than one entry, so that the order of ties is
        // really compared.
        int ties = 0;
        for (const VariantSet &sample : std::as_const(samples)) {
            const MatchResult indexed = profileMatchScore(*table, sample, MatchRoad::Index);
            const MatchResult plain = profileMatchScore(*table, sample, MatchRoad::Scan);
            // Only the best list and the missing entries are compared.
            QCOMPARE(indexed.bestHaplogroups, plain.bestHaplogroups);
            QCOMPARE(indexed.missingEntries, plain.missingEntries);
            ties += indexed.bestHaplogroups.size() > 1;
        }
        QVERIFY(ties > 0);
    }
};

QTEST_GUILESS_MAIN(TestMatching)
#include "tst_matching.moc"
