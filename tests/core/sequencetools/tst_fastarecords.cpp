// The record loop of the sequence utilities and the two-line output form of one record.

#include <QtTest>

#include "sequencetools/fastarecords.h"
#include "textinput/textreader.h"

namespace {

using Records = QList<QStringList>; // header, body, number

// Reads `bytes` as a file through the text decoder, the way both tools read their input.
Records readRecords(const QByteArray &bytes, const RecordLoopOptions &options, int stopAt = 0)
{
    // Each call writes into its own temporary directory; in is declared after dir, so it is
    // destroyed first, before the directory and its file are removed.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("input")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the input");
    // Closing flushes the written bytes before the reader opens the same file.
    file.close();
    TextFileReader in(file.fileName());
    if (!in.isOpen())
        qFatal("cannot read the input");
    Records records;
    // The callback's return value decides whether the loop goes on. It turns false on the record
    // numbered stopAt, which is still appended, so stopAt 2 yields two records. With the default 0
    // nothing stops early, since numbers start at 1.
    readFastaRecords(
            in,
            [&](const QString &header, const QString &body, int number) {
                records.append({header, body, QString::number(number)});
                return number != stopAt;
            },
            options);
    return records;
}

// The variant-list options differ from the defaults by a space that joins body lines and a true
// flag; variantRecords shows their effect, including records with an empty body.
const RecordLoopOptions sequences{};
const RecordLoopOptions variantLists{QStringLiteral(" "), true};

} // namespace

class TestFastaRecords : public QObject
{
    Q_OBJECT

private slots:
    // The splitter's reading: sequence lines joined with nothing, no record without a body.
    void sequenceRecords_data()
    {
        // Each record is the header line with its '>' kept, the joined body and a 1-based number;
        // the numbers count only the records passed on, not the headers read.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Records>("expected");
        QTest::newRow("empty file") << QByteArray() << Records{};
        QTest::newRow("empty lines only") << QByteArray("\n\n\n") << Records{};
        QTest::newRow("header lines only") << QByteArray(">A\n>B\n") << Records{};
        QTest::newRow("two records") << QByteArray(">A\nACGT\nTTGA\n>B\nGG\n")
                                     << Records{{">A", "ACGTTTGA", "1"}, {">B", "GG", "2"}};
        // Of the two leading headers only B has a body, so B heads record 1.
        QTest::newRow("last header of the start heads the first record")
                << QByteArray(">A\n>B\nACGT\n") << Records{{">B", "ACGT", "1"}};
        QTest::newRow("body before any header")
                << QByteArray("ACGT\n>A\nGG\n") << Records{{"", "ACGT", "1"}, {">A", "GG", "2"}};
        QTest::newRow("no header at all") << QByteArray("AC\nGT\n") << Records{{"", "ACGT", "1"}};
        QTest::newRow("empty lines add nothing")
                << QByteArray(">A\n\nAC\n\nGT\n") << Records{{">A", "ACGT", "1"}};
        QTest::newRow("header at the end dropped") << QByteArray(">A\nAC\n>B\n") << Records{{">A", "AC", "1"}};
        QTest::newRow("header without body in the middle is replaced")
                << QByteArray(">A\nAC\n>B\n>C\nGT\n") << Records{{">A", "AC", "1"}, {">C", "GT", "2"}};
        // A line starting with a blank is not a header, so ' >B' is body text joined directly to
        // AC.
        QTest::newRow("blank before > is a body line")
                << QByteArray(">A\nAC\n >B\n") << Records{{">A", "AC >B", "1"}};
        QTest::newRow("CR LF line ends")
                << QByteArray(">A\r\nACGT\r\nTTGA\r\n>B\r\nGG\r\n")
                << Records{{">A", "ACGTTTGA", "1"}, {">B", "GG", "2"}};
        QTest::newRow("last line without line end") << QByteArray(">A\nAC\nGT") << Records{{">A", "ACGT", "1"}};
        // Only line ends are removed; blanks inside lines and at their ends are kept.
        QTest::newRow("blanks inside lines stay")
                << QByteArray(">A x \nAC GT\nTTGA \n") << Records{{">A x ", "AC GTTTGA ", "1"}};
    }
    void sequenceRecords()
    {
        QFETCH(QByteArray, input);
        QFETCH(Records, expected);
        QCOMPARE(readRecords(input, sequences), expected);
    }

    // SNP2Seq's reading: a variants list wrapped over lines keeps its tokens apart, and a
    // sample without variants is a record of its own.
    void variantRecords_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Records>("expected");
        QTest::newRow("wrapped list") << QByteArray(">A\n73G 263G\n315+C\n")
                                      << Records{{">A", "73G 263G 315+C", "1"}};
        QTest::newRow("empty lines add nothing") << QByteArray(">A\n\n73G\n\n263G\n")
                                                 << Records{{">A", "73G 263G", "1"}};
        // The empty-bodied B takes a number of its own, so C becomes record 3.
        QTest::newRow("sample without variants in the middle")
                << QByteArray(">A\n73G\n>B\n>C\n263G\n")
                << Records{{">A", "73G", "1"}, {">B", "", "2"}, {">C", "263G", "3"}};
        QTest::newRow("sample without variants first")
                << QByteArray(">A\n>B\n263G\n") << Records{{">A", "", "1"}, {">B", "263G", "2"}};
        QTest::newRow("sample without variants last")
                << QByteArray(">A\n73G\n>B\n\n") << Records{{">A", "73G", "1"}, {">B", "", "2"}};
        QTest::newRow("variants before any header")
                << QByteArray("73G\n>A\n263G\n") << Records{{"", "73G", "1"}, {">A", "263G", "2"}};
        // Empty lines before the first header make no record, unlike body text there.
        QTest::newRow("empty lines before the first header")
                << QByteArray("\n\n>A\n73G\n") << Records{{">A", "73G", "1"}};
        QTest::newRow("empty file") << QByteArray() << Records{};
    }
    void variantRecords()
    {
        QFETCH(QByteArray, input);
        QFETCH(Records, expected);
        QCOMPARE(readRecords(input, variantLists), expected);
    }

    void stopEndsTheLoop()
    {
        const QByteArray three(">A\nAC\n>B\nGT\n>C\nTT\n");
        QCOMPARE(readRecords(three, sequences, 2), (Records{{">A", "AC", "1"}, {">B", "GT", "2"}}));
        QCOMPARE(readRecords(three, sequences, 1), (Records{{">A", "AC", "1"}}));
        // Stopping at the last record gives the same three records as running to the end.
        QCOMPARE(readRecords(three, variantLists, 3).size(), 3);
    }

    void writeRecord_data()
    {
        // fastaRecordText writes the header line and the text line as given, each ending in a
        // newline; it adds no '>', and empty strings still give their empty lines.
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("record") << ">A" << "ACGT" << ">A\nACGT\n";
        QTest::newRow("empty header line") << "" << "ACGT" << "\nACGT\n";
        QTest::newRow("no > added") << "A" << "AC GT" << "A\nAC GT\n";
        QTest::newRow("empty text") << ">A" << "" << ">A\n\n";
    }
    void writeRecord()
    {
        QFETCH(QString, header);
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(fastaRecordText(header, text), written);
    }
};

QTEST_GUILESS_MAIN(TestFastaRecords)
#include "tst_fastarecords.moc"
