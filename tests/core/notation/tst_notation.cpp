/*
 * Exercises the notation helpers through Qt's data-driven tests: each _data slot adds named rows,
 * and the slot of the same name fetches one row and compares. substitutionStep turns a reference
 * base and a sample letter at a position into a scoring text and a reported text; its expected
 * outcomes are expanded from outcomeTable. A second group reruns substitutionStep with
 * SubstitutionRules that keep sample N out of scoring. substitutionNotation returns an optional
 * text, transitionPartner maps a base to its partner, and positionKey reads the leading number of
 * a variant text.
 */
#include <QtTest>
#include "notation/notation.h"

// The outcome of one column with two letters at position 123: "" writes nothing, "x" writes
// x into both sets, "x/y" writes x into the scoring set and y into the reported set.
struct OutcomeRow
{
    char sample;
    const char *byReference[5]; // reference A, C, G, T, N
};

// Worked row: sample K against reference G holds "123T/123K", so the scoring set gets 123T and the
// reported set gets 123K. The reference N column is empty in every row, so nothing is written at
// such a position.
const OutcomeRow outcomeTable[] = {
    {'A', {"", "123A", "123", "123A", ""}},
    {'C', {"123C", "", "123C", "123", ""}},
    {'G', {"123", "123G", "", "123G", ""}},
    {'T', {"123T", "123", "123T", "", ""}},
    {'R', {"123/123R", "123R", "123/123R", "123R", ""}},
    {'Y', {"123Y", "123/123Y", "123Y", "123/123Y", ""}},
    {'K', {"123K", "123K", "123T/123K", "123G/123K", ""}},
    {'M', {"123C/123M", "123A/123M", "123M", "123M", ""}},
    {'S', {"123S", "123G/123S", "123C/123S", "123S", ""}},
    {'W', {"123T/123W", "123W", "123W", "123A/123W", ""}},
    {'N', {"123N", "123N", "123N", "123N", ""}},
    {'B', {"123B", "123B", "123B", "123B", ""}},
    {'H', {"123H", "123H", "123H", "123H", ""}},
    {'V', {"123V", "123V", "123V", "123V", ""}},
    {'U', {"123U", "123U", "123U", "123U", ""}},
};

class TestNotation : public QObject
{
    Q_OBJECT
private slots:
    void substitutionStep_data()
    {
        QTest::addColumn<QChar>("reference");
        QTest::addColumn<QChar>("sample");
        QTest::addColumn<QString>("scoring");
        QTest::addColumn<QString>("reported");
        const char references[] = {'A', 'C', 'G', 'T', 'N'};
        for (const OutcomeRow &row : outcomeTable) {
            for (int r = 0; r < 5; ++r) {
                const QString cell = QString::fromLatin1(row.byReference[r]);
                // A cell without a slash splits into one item, so first() and last() are the same
                // text. An empty cell splits into one empty item, which gives empty expectations
                // for both sets.
                const QStringList texts = cell.split(u'/');
                QTest::addRow("%c against %c", row.sample, references[r])
                        << QChar(references[r]) << QChar(row.sample) << texts.first() << texts.last();
            }
        }
    }
    void substitutionStep()
    {
        QFETCH(QChar, reference);
        QFETCH(QChar, sample);
        QFETCH(QString, scoring);
        QFETCH(QString, reported);
        // The position text is "123" because every expected text in the table starts with it.
        const SubstitutionTexts texts = ::substitutionStep(QStringLiteral("123"), reference, sample);
        QCOMPARE(texts.scoring, scoring);
        QCOMPARE(texts.reported, reported);
    }

    void substitutionNotation_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("observed");
        QTest::addColumn<QString>("expected"); // null: no result
        QTest::newRow("same base is the bare position") << "16519" << "T" << "T" << "16519";
        // G is the partner of A (see transitionPartner), so this transition shrinks to the bare
        // position.
        QTest::newRow("73 has no leading zero") << "73" << "A" << "G" << "73";
        // The position string is not parsed: its leading zero is copied into the result.
        QTest::newRow("position kept as typed") << "073" << "A" << "C" << "073C";
        QTest::newRow("reference N") << "3107" << "N" << "A" << QString();
        // Letters are not case-folded: a lower-case letter on either side gives no result.
        QTest::newRow("lower-case observed") << "73" << "A" << "g" << QString();
        QTest::newRow("lower-case reference") << "73" << "a" << "G" << QString();
        QTest::newRow("empty observed") << "73" << "A" << "" << QString();
        QTest::newRow("two letters observed") << "73" << "A" << "GG" << QString();
        QTest::newRow("observed N") << "73" << "A" << "N" << QString();
        QTest::newRow("observed D") << "73" << "A" << "D" << QString();
        QTest::newRow("code without the reference") << "73" << "A" << "Y" << QString();
        // Against A, M resolves to its other letter C, while Y, which lacks A, gives no result.
        QTest::newRow("code with the reference") << "73" << "A" << "M" << "73C";
    }
    void substitutionNotation()
    {
        QFETCH(QString, position);
        QFETCH(QString, reference);
        QFETCH(QString, observed);
        QFETCH(QString, expected);
        const std::optional<QString> result = ::substitutionNotation(position, reference, observed);
        // A null expected marks no result, so the optional must be empty exactly then; an engaged
        // result's text is compared only afterwards.
        QCOMPARE(result.has_value(), !expected.isNull());
        if (result)
            QCOMPARE(*result, expected);
    }

    // A classifier may keep sample N calls out of the scoring set.
    void substitutionRules_data()
    {
        QTest::addColumn<QChar>("reference");
        QTest::addColumn<QChar>("sample");
        QTest::addColumn<QString>("scoring");
        QTest::addColumn<QString>("reported");
        // With scoreSampleN off, sample N is still reported but leaves the scoring text empty.
        QTest::newRow("N reported only") << QChar('C') << QChar('N') << "" << "123N";
        QTest::newRow("K against G still resolved") << QChar('G') << QChar('K') << "123T" << "123K";
        QTest::newRow("reference N still nothing") << QChar('N') << QChar('N') << "" << "";
        QTest::newRow("U still in both") << QChar('A') << QChar('U') << "123U" << "123U";
    }
    void substitutionRules()
    {
        QFETCH(QChar, reference);
        QFETCH(QChar, sample);
        QFETCH(QString, scoring);
        QFETCH(QString, reported);
        // Default rules put sample N into both sets, as the N row of outcomeTable shows; only this
        // flag is changed here.
        SubstitutionRules rules;
        rules.scoreSampleN = false;
        const SubstitutionTexts texts = ::substitutionStep(QStringLiteral("123"), reference, sample, rules);
        QCOMPARE(texts.scoring, scoring);
        QCOMPARE(texts.reported, reported);
    }

    // A bare position stands for the partner of the reference base; any other letter (N of a
    // reference, lower case) has no partner but itself.
    void transitionPartner_data()
    {
        QTest::addColumn<QChar>("base");
        QTest::addColumn<QChar>("partner");
        QTest::newRow("A") << QChar('A') << QChar('G');
        QTest::newRow("G") << QChar('G') << QChar('A');
        QTest::newRow("C") << QChar('C') << QChar('T');
        QTest::newRow("T") << QChar('T') << QChar('C');
        // Anything outside the four upper-case bases maps to itself, so N, lower case and codes
        // have no distinct partner.
        QTest::newRow("N") << QChar('N') << QChar('N');
        QTest::newRow("lower case") << QChar('a') << QChar('a');
        QTest::newRow("code") << QChar('R') << QChar('R');
    }
    void transitionPartner()
    {
        QFETCH(QChar, base);
        QFETCH(QChar, partner);
        QCOMPARE(::transitionPartner(base), partner);
    }

    void positionKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("key");
        QTest::newRow("transition") << "73" << 73u;
        QTest::newRow("range deletion") << "8281-8289d" << 8281u;
        QTest::newRow("insertion") << "315+C" << 315u;
        QTest::newRow("overhang") << "16569+GGT" << 16569u;
        QTest::newRow("no leading number") << "reserved" << 0u;
        QTest::newRow("letter first") << "C16193d" << 0u;
        QTest::newRow("empty") << "" << 0u;
        // Eleven digits exceed the 32-bit uint range (at most 4294967295), and the result is 0
        // rather than a wrapped value.
        QTest::newRow("too large") << "99999999999" << 0u;
    }
    void positionKey()
    {
        QFETCH(QString, text);
        QFETCH(uint, key);
        QCOMPARE(::positionKey(text), key);
    }
};

QTEST_GUILESS_MAIN(TestNotation)
#include "tst_notation.moc"
