/*
 * Tests the spreadsheet export. spreadsheetXml builds the whole XML text of a header row and data
 * rows, spreadsheetCellText escapes one cell, and writeSpreadsheet saves a table to a path and
 * fills an optional error text. The tests pin the exact layout, check escaping and the replacement
 * of characters that XML 1.0 forbids, and read written files back with QXmlStreamReader. They also
 * require the saved bytes to equal the UTF-8 of spreadsheetXml and measure memory use in a forked
 * child under an address-space limit.
 */
#include <QtTest>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "results/spreadsheetexport.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A text given unit by unit, lone surrogates included.
QString units(const char16_t *text)
{
    // Units are taken as given, so lone surrogates survive into the QString.
    return QString::fromUtf16(text);
}

// Every forbidden character is expected back as this one replacement character.
const QString fffd(QChar::ReplacementCharacter);

QByteArray contents(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which then fails the byte comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `size` characters of Private text as a short region gives it, ampersands and angles included.
QString longCell(qsizetype size)
{
    const QString entry = QStringLiteral("H2a2a1:263, 750, 1438, 3308G, 8860 & <x>; ");
    QString text;
    text.reserve(size);
    // Whole entries are added while they fit, and the rest is padded with A to exactly `size`. The
    // entry has 42 characters, so longCell(100) is two entries (84) and 16 A.
    while (text.size() + entry.size() <= size)
        text += entry;
    return text + QString(size - text.size(), u'A');
}

// The address space this process holds, from /proc/self/status, in bytes.
rlim_t addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
    }
    return 0;
}

// The texts of every Data element of an exported file, and the reader's complaint if any.
QStringList readBackData(const QString &path, QString *error)
{
    QFile file(path);
    // Failing to open aborts the whole test run via qFatal.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader reader(file.readAll());
    QStringList data;
    while (!reader.atEnd()) {
        // readElementText resolves entities, so the list holds the texts as a reader sees them, in
        // document order.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Data"))
            data << reader.readElementText();
    }
    *error = reader.hasError() ? reader.errorString() : QString();
    return data;
}

} // namespace

class TestSpreadsheetExport : public QObject
{
    Q_OBJECT
private slots:
    void fiveColumnsTwoRowsExactBytes()
    {
        const QStringList headers{"Name", "Haplogroup", "Missing", "Private", "Variants"};
        const QList<QStringList> rows{{"s1", "H2a2a1", "", "", "263, 315+C"},
                                      {"s2", "L0", "L0:263", "", ""}};
        const QString xml = spreadsheetXml(headers, rows);
        QVERIFY(xml.endsWith('\n'));
        const QStringList lines = xml.split('\n');
        // Splitting after the final line feed leaves an empty last part, so 38 parts mean 37
        // lines.
        QCOMPARE(lines.size() - 1, 37); // the last line feed ends line 37
        QCOMPARE(lines.at(0), QStringLiteral("<?xml version=\"1.0\"?>"));
        QCOMPARE(lines.at(6), QStringLiteral(" xmlns:html=\"http://www.w3.org/TR/REC-html40\">"));
        QCOMPARE(lines.at(7), QStringLiteral(" <Worksheet ss:Name=\"Brelvant\">"));
        QCOMPARE(lines.at(8), QStringLiteral("   <Table>"));
        QCOMPARE(lines.at(9), QStringLiteral("    <Row>"));
        // Each <Row> line is followed by an empty line before its cells.
        QCOMPARE(lines.at(10), QString());
        QCOMPARE(lines.at(11), QStringLiteral("     <Cell><Data ss:Type=\"String\">Name</Data></Cell>"));
        QCOMPARE(lines.at(16), QStringLiteral("    </Row>"));
        // The third cell of s1 is empty and still gets an empty Data element.
        QCOMPARE(lines.at(21), QStringLiteral("     <Cell><Data ss:Type=\"String\"></Data></Cell>"));
        QCOMPARE(lines.at(32), QStringLiteral("    </Row>"));
        QCOMPARE(lines.mid(33, 4), (QStringList{"   </Table>", "   <WorksheetOptions />",
                                                " </Worksheet>", "</Workbook>"}));
    }

    void cellEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("ampersand") << "MELAS / MM & EXIT" << "MELAS / MM &amp; EXIT";
        QTest::newRow("angles") << "<a>" << "&lt;a&gt;";
        // Quotes stay as they are in element text; only &, < and > are written as entities.
        QTest::newRow("quotes unchanged") << "\"x\" 'y'" << "\"x\" 'y'";
        QTest::newRow("line break unchanged") << "a\nb" << "a\nb";
        QTest::newRow("non-ASCII unchanged") << QString::fromUtf8("Léber") << QString::fromUtf8("Léber");
        QTest::newRow("carriage return and tab unchanged") << "a\r\tb" << "a\r\tb";
        // The literal is split after \x0b so that 1 is not read as another hex digit of the
        // escape.
        QTest::newRow("vertical tab replaced") << "s\x0b" "1" << "s" + fffd + "1";
        // A lone surrogate at either end is replaced, while the ordinary letter between them is
        // kept.
        QTest::newRow("lone surrogate replaced") << units(u"\xdc00s\xd800") << fffd + "s" + fffd;
    }
    void cellEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(spreadsheetCellText(text), written);
    }

    void writtenFileIsWellFormedAndRoundTrips()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("table"); // used as given: no extension added
        const QList<QStringList> rows{{"a & b", "<x>", "\"q\""}};
        QVERIFY(writeSpreadsheet(path, {"Variants", "Status", "Disease"}, rows));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // No byte order mark is written.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QXmlStreamReader reader(bytes);
        QStringList data;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Data"))
                data << reader.readElementText();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // Header cells come first, then the row; entities in the file read back as the original
        // characters.
        QCOMPARE(data, (QStringList{"Variants", "Status", "Disease", "a & b", "<x>", "\"q\""}));
    }

    // Characters that XML 1.0 forbids are written as U+FFFD, and a strict reader takes the
    // file; every other text comes back as it was, in a header cell and in a row cell.
    void hostileCellsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        // QChar(0) is built separately because a NUL inside a string literal would end the text
        // there.
        QTest::newRow("NUL") << "a" + QString(QChar(0)) + "z" << "a" + fffd + "z";
        QTest::newRow("C0 controls") << units(u"\x0001\x0008\x000e\x001f") << fffd + fffd + fffd + fffd;
        QTest::newRow("vertical tab of a FASTA header") << units(u"sample\x000b" u"1") << "sample" + fffd + "1";
        QTest::newRow("form feed") << units(u"a\x000cz") << "a" + fffd + "z";
        // U+FFFE and U+FFFF are outside the characters XML 1.0 allows, so they are replaced like
        // controls.
        QTest::newRow("U+FFFE and U+FFFF") << units(u"a\xfffe\xffffz") << "a" + fffd + fffd + "z";
        QTest::newRow("lone high surrogate") << units(u"a\xd800z") << "a" + fffd + "z";
        QTest::newRow("lone low surrogate") << units(u"a\xdc00z") << "a" + fffd + "z";
        QTest::newRow("high surrogate at the end") << units(u"ab\xdbff") << "ab" + fffd;
        // A valid surrogate pair must come back whole, not as two replacement characters.
        QTest::newRow("outside the Basic Multilingual Plane") << QString::fromUcs4(U"H\U0001F9EC\U00010348")
                                                              << QString::fromUcs4(U"H\U0001F9EC\U00010348");
        QTest::newRow("CDATA end") << "a]]>b" << "a]]>b";
        QTest::newRow("ampersand") << "MELAS / MM & EXIT" << "MELAS / MM & EXIT";
        QTest::newRow("less-than") << "<Row>" << "<Row>";
        QTest::newRow("tab and line feed") << "a\tb\nc" << "a\tb\nc";
        // DEL and C1 controls are allowed by XML 1.0 and pass through, as does U+FFFD itself.
        QTest::newRow("DEL, C1 control, U+FFFD") << units(u"\x007f\x0085\xfffd") << units(u"\x007f\x0085\xfffd");
    }
    void hostileCellsRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile.xml");
        // The text is used both as a header and as a cell, so it is expected twice among the four
        // Data texts.
        QVERIFY(writeSpreadsheet(path, {"Name", text}, {{text, "s"}}));
        QString error;
        const QStringList data = readBackData(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(data, (QStringList{"Name", readBack, readBack, "s"}));
    }

    // Save writes the file a chunk at a time; the chunks must join into exactly the text of the
    // whole table, wherever they end: inside a long cell, beside a surrogate pair, between
    // rows. A reader gets every cell back, a surrogate pair whole.
    void writtenFileEqualsTheWholeText_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("readBack"); // the Data texts, header row first
        const QStringList headers{"Name", "Haplogroup", "Missing", "Private", "Variants"};
        const QString pair = QString::fromUcs4(U"\U0001F9EC");
        // 1 << 20 is 1048576 characters.
        const qsizetype million = 1 << 20;
        // The expected read-back is the headers, then each row's cells in order; it is used only
        // for rows whose texts need no replacement.
        const auto asWritten = [&headers](const QList<QStringList> &rows) {
            QStringList texts = headers;
            for (const QStringList &row : rows)
                texts << row;
            return texts;
        };

        QTest::newRow("no rows") << headers << QList<QStringList>() << headers;
        const QList<QStringList> longCells{{"s1", longCell(30000), "", longCell(3 * million + 17), "263, 750"},
                                           {"s2 & s3", "", "L0:263", longCell(million), longCell(2 * million)}};
        QTest::newRow("cells of millions of characters") << headers << longCells << asWritten(longCells);
        // Within its cell, the pair starts after 2^20 - 1, 2^20 - 2 or 2^20 characters, or opens
        // the last cell.
        const QList<QStringList> pairs{{"s1", QString(million - 1, u'A') + pair + "z", QString(million - 2, u'B') + pair,
                                        QString(million, u'C') + pair, pair + QString(million - 1, u'D')}};
        QTest::newRow("surrogate pairs around a million characters") << headers << pairs << asWritten(pairs);
        // Each lone surrogate is expected back as one U+FFFD, with its neighbours unchanged.
        QTest::newRow("lone surrogates around a million characters")
                << headers
                << QList<QStringList>{{"s1", QString(million - 1, u'A') + units(u"\xd800z"),
                                       QString(million, u'B') + units(u"\xdc00"),
                                       QString(million - 1, u'C') + units(u"\xd800"), ""}}
                << headers + QStringList{"s1", QString(million - 1, u'A') + fffd + "z", QString(million, u'B') + fffd,
                                         QString(million - 1, u'C') + fffd, ""};
        QList<QStringList> manyRows;
        // Many small rows instead of a few long cells, each with an ampersand to escape.
        for (int row = 0; row < 60000; ++row)
            manyRows.append({QStringLiteral("sample %1").arg(row), "H2a2a1", "", "H2a2a1:263 & 750", "263, 750"});
        QTest::newRow("many short rows") << headers << manyRows << asWritten(manyRows);
    }
    void writtenFileEqualsTheWholeText()
    {
        QFETCH(QStringList, headers);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, readBack);
        QTemporaryDir dir;
        const QString path = dir.filePath("table.xml");
        QVERIFY(writeSpreadsheet(path, headers, rows));
        // The file must match, byte for byte, the UTF-8 of the text built in one piece.
        QVERIFY(contents(path) == spreadsheetXml(headers, rows).toUtf8());
        QString error;
        const QStringList data = readBackData(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(data == readBack);
    }

    // Saving a table takes no memory that grows with it: the table's whole text, and its bytes
    // after it, made a table of 3 GB take another 4.5 GB. Here a table of 48 MB is saved with
    // 24 MB of address space to spare, by a child process that the limit leaves this one alone.
    void savingTakesNoCopyOfTheTable()
    {
#ifdef BRELVANT_SANITIZED
        QSKIP("the sanitizers reserve address space of their own");
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath("large.xml");
        const QStringList headers{"Name", "Private"};
        // Two cells of 12 << 20 = 12582912 characters each take 2 × 24 MiB as UTF-16, so a copy of
        // the table text alone would not fit in the 24 MiB allowed above current use.
        const QList<QStringList> rows{{"s1", longCell(12 << 20)}, {"s2", longCell(12 << 20)}};
        // Measured before fork, so the child's limit is set relative to the address space it
        // inherits.
        const rlim_t inUse = addressSpaceInUse();
        QVERIFY(inUse > 0);

        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const rlimit noCore{0, 0};
            // A child that crashes writes no core file.
            setrlimit(RLIMIT_CORE, &noCore);
            const rlimit limit{inUse + (24 << 20), inUse + (24 << 20)};
            // Exit status 2 marks a limit that could not be set, so the parent's check fails
            // rather than passing without a limit.
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(2);
            // Nothing of this process's test may go on in the child, whatever happens.
            try {
                // _exit leaves without running exit handlers or the rest of the test in the child.
                // Status 0 is a successful save, and 1 is a save that reported failure.
                _exit(writeSpreadsheet(path, headers, rows) ? 0 : 1);
            } catch (...) {
                // Any exception, such as a failed allocation, becomes status 3.
                _exit(3);
            }
        }
        int status = 0;
        // waitpid returns the child's pid once it has ended, and status records how it ended.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the save ran out of memory");
        // The parent, which has no limit, checks what the child wrote.
        QVERIFY(contents(path) == spreadsheetXml(headers, rows).toUtf8());
    }

    void unwritablePathIsReported()
    {
        QTemporaryDir dir;
        // A parent that is a regular file fails even for root.
        QFile blocker(dir.filePath("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        // "plain" is a regular file, so nothing can be created under it; the save must fail and
        // fill in the error.
        QVERIFY(!writeSpreadsheet(dir.filePath("plain/out.xml"), {"Name"}, {{"x"}}, &error));
        QVERIFY(!error.isEmpty());
    }
};

// Runs the slots with a QCoreApplication; the .moc include carries the meta-object code of this
// Q_OBJECT class.
QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheetexport.moc"
