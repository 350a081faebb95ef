/*
 * Tests how a FASTA file is split into named samples and how a raw sample text is cleaned and then
 * mapped to alignment letters. All fixtures go into one temporary directory owned by the test
 * object. initTestCase checks that directory before any row writes into it, and every
 * readFastaSamples row overwrites the same file name. The data tables fix the rules one named row
 * at a time, so a changed rule shows up as a single failing row.
 */
#include <QtTest>

#include "sequence/alignment.h"
#include "sequence/sequenceinput.h"

class TestSequenceInput : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Writes content to name inside the temporary directory, truncating any earlier file of that
    // name, and returns the full path; a failed or short write ends the whole run through qFatal
    // instead of failing one row.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void readFastaSamples_data()
    {
        // A '>' in the first column starts a sample named by the rest of the line as written,
        // blanks included. The lines after it are joined with nothing and blank lines add nothing.
        // CR and a leading byte-order mark are dropped, and names are read as UTF-8.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sequences");
        QTest::newRow("one record, lines joined")
            << QByteArray(">sample 1\nACGT\nTTGG\n") << QStringList{"sample 1"} << QStringList{"ACGTTTGG"};
        QTest::newRow("several records are separate samples")
            << QByteArray(">a\nACGT\n>b\nTTGG\n") << QStringList{"a", "b"} << QStringList{"ACGT", "TTGG"};
        QTest::newRow("records with one name stay apart")
            << QByteArray(">a\nAC\n>a\nGT\n") << QStringList{"a", "a"} << QStringList{"AC", "GT"};
        QTest::newRow("name kept as written")
            << QByteArray(">  sample 1 \nAC\n") << QStringList{"  sample 1 "} << QStringList{"AC"};
        QTest::newRow("empty header") << QByteArray(">\nAC") << QStringList{""} << QStringList{"AC"};
        QTest::newRow("header only") << QByteArray(">x\n") << QStringList{"x"} << QStringList{""};
        // Text before any header, and even empty input, still gives one sample with an empty name;
        // blank lines before the first header do not, as a later row shows.
        QTest::newRow("no header") << QByteArray("ACGT\nTT\n") << QStringList{""} << QStringList{"ACGTTT"};
        QTest::newRow("empty file") << QByteArray() << QStringList{""} << QStringList{""};
        QTest::newRow("blank lines before the first header")
            << QByteArray("\n  \n>a\nAC\n") << QStringList{"a"} << QStringList{"AC"};
        QTest::newRow("letters before the first header")
            << QByteArray("AC\n>a\nGT\n") << QStringList{"", "a"} << QStringList{"AC", "GT"};
        // Only a '>' at the very start of a line opens a header, so this line is sequence text and
        // keeps its blank: ' >x' joined with 'AC' gives ' >xAC'.
        QTest::newRow("blank before > makes a sequence line")
            << QByteArray(" >x\nAC\n") << QStringList{""} << QStringList{" >xAC"};
        QTest::newRow("blank line inside a record")
            << QByteArray(">a\nAC\n\nGT\n") << QStringList{"a"} << QStringList{"ACGT"};
        QTest::newRow("CR LF line ends")
            << QByteArray(">a \r\nAC\r\nGT\r\n") << QStringList{"a "} << QStringList{"ACGT"};
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF>a\nAC\n") << QStringList{"a"} << QStringList{"AC"};
        QTest::newRow("UTF-8 name")
            << QByteArray(">\xC3\x89tude\nAC\n") << QStringList{QString::fromUtf8("\u00C9tude")}
            << QStringList{"AC"};
    }
    void readFastaSamples()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sequences);
        // The leading :: reaches the free function, which the slot of the same name hides inside
        // the class.
        const FastaFile file = ::readFastaSamples(writeFile(QStringLiteral("sample.fasta"), content));
        // opened tells a failed read apart from an empty file, since an empty file still gives one
        // empty sample.
        QVERIFY(file.opened);
        QStringList readNames;
        QStringList readSequences;
        for (const FastaSample &sample : file.samples) {
            readNames << sample.name;
            readSequences << sample.sequence;
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readSequences, sequences);
    }

    // Running as root, permissions cannot make a file unreadable; these paths fail for anyone.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("path");
        const QString regularFile = writeFile(QStringLiteral("plain.fasta"), ">a\nAC\n");
        QTest::newRow("missing folder") << dir.filePath(QStringLiteral("missing/sample.fasta"));
        // The file written above exists, so this path fails because its parent is a regular file,
        // not because anything is missing.
        QTest::newRow("parent is a file") << regularFile + QStringLiteral("/sample.fasta");
        QTest::newRow("folder") << dir.path();
    }
    void unreadableFile()
    {
        QFETCH(QString, path);
        const FastaFile file = ::readFastaSamples(path);
        QVERIFY(!file.opened);
        QVERIFY(file.samples.isEmpty());
    }

    void cleanSequence_data()
    {
        // cleaned is in upper case, with D, dashes, white space and the punctuation shown removed.
        // N runs at either end are dropped, inner N runs of five or more are removed, and one N is
        // added at each end. letters maps cleaned one character for one, turning digits,
        // underscore, non-ASCII letters, the combining mark and E into N.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QString>("letters");
        QTest::newRow("lower case, D removed") << "acgtd" << "NACGTN" << "NACGTN";
        QTest::newRow("dash") << "AC-GT" << "NACGTN" << "NACGTN";
        QTest::newRow("white space and punctuation") << "AC GT\tRY*?.\r" << "NACGTRYN" << "NACGTRYN";
        QTest::newRow("digit stays, aligned as N") << "AC1GT" << "NAC1GTN" << "NACNGTN";
        QTest::newRow("underscore stays, aligned as N") << "ac_gt" << "NAC_GTN" << "NACNGTN";
        QTest::newRow("U is a letter of its own") << "acgu" << "NACGUN" << "NACGUN";
        QTest::newRow("end runs and inner run of five go") << "NNACGTNNNNNTTNN" << "NACGTTTN" << "NACGTTTN";
        QTest::newRow("inner run of four stays") << "ACNNNNGT" << "NACNNNNGTN" << "NACNNNNGTN";
        QTest::newRow("runs of lower-case n") << "nnacgtnnnnnacn" << "NACGTACN" << "NACGTACN";
        // The dash is removed before runs are counted: AANN-NNNTT becomes AANNNNNTT, the run of
        // five N goes, and AATT is wrapped as NAATTN.
        QTest::newRow("N joined across removed characters") << "AANN-NNNTT" << "NAATTN" << "NAATTN";
        QTest::newRow("empty") << "" << "NN" << "NN";
        QTest::newRow("only N, D and punctuation") << "nN-d.N" << "NN" << "NN";
        QTest::newRow("non-ASCII letter becomes N")
            << QString::fromUtf8("A\u00C9t") << QString::fromUtf8("NA\u00C9TN") << "NANTN";
        // ß stays one character in cleaned, and alignmentLetters turns it into one N, so the
        // length does not change.
        QTest::newRow("sharp s is one unknown letter, not SS")
            << QString::fromUtf8("a\u00DFt") << QString::fromUtf8("NA\u00DFTN") << "NANTN";
        QTest::newRow("combining mark is a word character, aligned as N")
            << QStringLiteral("ae\u0301t") << QStringLiteral("NAE\u0301TN") << "NANNTN";
    }
    void cleanSequence()
    {
        QFETCH(QString, raw);
        QFETCH(QString, cleaned);
        QFETCH(QString, letters);
        QCOMPARE(::cleanSequence(raw), cleaned);
        QCOMPARE(alignmentLetters(::cleanSequence(raw)), letters);
    }
};

QTEST_GUILESS_MAIN(TestSequenceInput)
#include "tst_sequenceinput.moc"
