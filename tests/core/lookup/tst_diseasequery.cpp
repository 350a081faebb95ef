// The disease query against the compiled-in disease association table, and the reading of
// that table's lines.
#include <QtTest>
#include "lookup/diseasequery.h"
#include "lookup/profilelookup.h"

using Rows = QList<QStringList>;
using Records = QList<DiseaseRecord>;

namespace {

const Records &diseaseTable()
{
    static const Records records = *readDiseaseTable(QStringLiteral(":/phylotree/disease.txt"));
    return records;
}

Rows query(const QString &text)
{
    return diseaseQuery(searchTerms(text), diseaseTable());
}

QStringList keysOf(const Rows &rows)
{
    QStringList keys;
    for (const QStringList &row : rows)
        if (keys.isEmpty() || keys.last() != row.first())
            keys << row.first();
    return keys;
}

} // namespace

class TestDiseaseQuery : public QObject
{
    Q_OBJECT
private slots:
    // An invalid pattern must be skipped before any match: Qt would warn on each attempt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void readOddLines()
    {
        // A line with two fields and a blank line are passed over; a fourth field is ignored;
        // leading and doubled tabs make no empty field; CR LF and a last line without a line
        // end are read.
        const std::optional<Records> records =
                readDiseaseTable(QStringLiteral(BRELVANT_TEST_DATA "/lookup/disease-odd-lines.txt"));
        QVERIFY(records);
        QCOMPARE(*records, (Records{{"C114T", "BD-associated", "Reported"},
                                    {"A3243G", "CPEO / MM", "Cfrm"},
                                    {"309+C", "AD", "Reported"},
                                    {"T3271C", "DM", "Reported"}}));
        QVERIFY(!readDiseaseTable(QStringLiteral(BRELVANT_TEST_DATA "/lookup/no-such-table.txt")));
    }

    // Nothing about the table's size is assumed: MITOMAP's public tables hold one record fewer
    // than the list the table was drawn from.
    void wholeTable()
    {
        const Records &records = diseaseTable();
        QVERIFY(records.size() > 500);
        QCOMPARE(records.first(), (DiseaseRecord{"C114T", "BD-associated", "Reported"}));
        QCOMPARE(records.last(), (DiseaseRecord{"C16519T", "Cyclic Vomiting Syndrome with Migraine", "Reported"}));
        QCOMPARE(query(QStringLiteral(".")).size(), records.size());
    }

    void queries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        const Rows a3243g{{"A3243G", "Cfrm", "CPEO / MM"},
                          {"A3243G", "Cfrm", "DMDF / MIDD / SNHL / FSGS / Cardiac+multi-organ dysfunction"},
                          {"A3243G", "Cfrm", "MELAS / LS"}};
        const Rows a3243t{{"A3243T", "Reported", "MM / MELAS / SNHL / CPEO"}};
        const Rows c16189c{{"C16189C", "Reported",
                            "NIDDM/Cardiomyopathy/ Endometrial cancer risk/ mtDNA copy nbr/ Metabolic Syndrome"}};
        QTest::newRow("key, latest line first") << "A3243G" << a3243g;
        QTest::newRow("two records") << "T3271C"
                                     << Rows{{"T3271C", "Reported", "DM"}, {"T3271C", "Cfrm", "MELAS"}};
        QTest::newRow("case-sensitive") << "a3243g" << Rows{};
        QTest::newRow("key listed once") << "A3243G 3243" << a3243g + a3243t;
        QTest::newRow("table order, not term order") << "C16189C A3243G" << a3243g + c16189c;
        QTest::newRow("clicked cell") << "A3243G; C16189C" << a3243g + c16189c;
        QTest::newRow("identical records kept")
                << "A7445" << Rows{{"A7445C", "Reported", "DEAF"}, {"A7445C", "Reported", "DEAF"},
                                   {"A7445G", "Cfrm", "SNHL"}, {"A7445G", "Cfrm", "SNHL"},
                                   {"A7445T", "Reported", "SNHL"}};
        QTest::newRow("invalid pattern") << "(" << Rows{};
        QTest::newRow("invalid pattern beside a valid one") << "( A3243G" << a3243g;
    }
    void queries()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QCOMPARE(query(text), rows);
    }

    void matchedKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("position anywhere in a key") << "309" << QStringList{"309+C", "G3090A", "C3093G", "G4309A", "T13094C"};
        QTest::newRow("insertions of C, plus literal") << "+C" << QStringList{"309+C", "960+C", "961+C", "7472+C", "9537+C"};
        QTest::newRow("insertion key") << "309+C" << QStringList{"309+C"};
        QTest::newRow("every insertion") << "+" << QStringList{"309+C", "960+C", "961+XC", "961+C", "4369+A", "5537+T", "7472+C", "9537+C"};
        QTest::newRow("deletion key") << "3271d" << QStringList{"3271d"};
        QTest::newRow("anchored") << "^G3" << QStringList{"G3010A", "G3090A", "G3196A", "G3242A", "G3244A",
                                                           "G3249A", "G3255A", "G3277A", "G3316A", "G3337A",
                                                           "G3376A", "G3380A", "G3407A", "G3421A", "G3460A",
                                                           "G3481A", "G3496T", "G3635A", "G3688A", "G3697A",
                                                           "G3700A", "G3733A", "G3736A", "G3890A", "G3946A"};
    }
    void matchedKeys()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QCOMPARE(keysOf(query(text)), keys);
    }

    void deletions()
    {
        const QStringList keys = keysOf(query(QStringLiteral("d")));
        QCOMPARE(keys.size(), 13);
        for (const QString &key : keys)
            QVERIFY2(key.endsWith(u'd'), qPrintable(key));
    }

    // A text without terms has no rows; the window then leaves its table alone.
    void noTerms()
    {
        QVERIFY(searchTerms(QStringLiteral(" ; , ")).isEmpty());
        QVERIFY(diseaseQuery({}, diseaseTable()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDiseaseQuery)
#include "tst_diseasequery.moc"
