#include <QtTest>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "results/spreadsheetexport.h"

namespace {

// A text given unit by unit, lone surrogates included.
QString units(const char16_t *text)
{
    return QString::fromUtf16(text);
}

const QString fffd(QChar::ReplacementCharacter);

// The texts of every Data element of an exported file, and the reader's complaint if any.
QStringList readBackData(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader reader(file.readAll());
    QStringList data;
    while (!reader.atEnd()) {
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
        QCOMPARE(lines.size() - 1, 37); // the last line feed ends line 37
        QCOMPARE(lines.at(0), QStringLiteral("<?xml version=\"1.0\"?>"));
        QCOMPARE(lines.at(6), QStringLiteral(" xmlns:html=\"http://www.w3.org/TR/REC-html40\">"));
        QCOMPARE(lines.at(7), QStringLiteral(" <Worksheet ss:Name=\"Brelvant\">"));
        QCOMPARE(lines.at(8), QStringLiteral("   <Table>"));
        QCOMPARE(lines.at(9), QStringLiteral("    <Row>"));
        QCOMPARE(lines.at(10), QString());
        QCOMPARE(lines.at(11), QStringLiteral("     <Cell><Data ss:Type=\"String\">Name</Data></Cell>"));
        QCOMPARE(lines.at(16), QStringLiteral("    </Row>"));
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
        QTest::newRow("quotes unchanged") << "\"x\" 'y'" << "\"x\" 'y'";
        QTest::newRow("line break unchanged") << "a\nb" << "a\nb";
        QTest::newRow("non-ASCII unchanged") << QString::fromUtf8("Léber") << QString::fromUtf8("Léber");
        QTest::newRow("carriage return and tab unchanged") << "a\r\tb" << "a\r\tb";
        QTest::newRow("vertical tab replaced") << "s\x0b" "1" << "s" + fffd + "1";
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
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QXmlStreamReader reader(bytes);
        QStringList data;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Data"))
                data << reader.readElementText();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(data, (QStringList{"Variants", "Status", "Disease", "a & b", "<x>", "\"q\""}));
    }

    // Characters that XML 1.0 forbids are written as U+FFFD, and a strict reader takes the
    // file; every other text comes back as it was, in a header cell and in a row cell.
    void hostileCellsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("NUL") << "a" + QString(QChar(0)) + "z" << "a" + fffd + "z";
        QTest::newRow("C0 controls") << units(u"\x0001\x0008\x000e\x001f") << fffd + fffd + fffd + fffd;
        QTest::newRow("vertical tab of a FASTA header") << units(u"sample\x000b" u"1") << "sample" + fffd + "1";
        QTest::newRow("form feed") << units(u"a\x000cz") << "a" + fffd + "z";
        QTest::newRow("U+FFFE and U+FFFF") << units(u"a\xfffe\xffffz") << "a" + fffd + fffd + "z";
        QTest::newRow("lone high surrogate") << units(u"a\xd800z") << "a" + fffd + "z";
        QTest::newRow("lone low surrogate") << units(u"a\xdc00z") << "a" + fffd + "z";
        QTest::newRow("high surrogate at the end") << units(u"ab\xdbff") << "ab" + fffd;
        QTest::newRow("outside the Basic Multilingual Plane") << QString::fromUcs4(U"H\U0001F9EC\U00010348")
                                                              << QString::fromUcs4(U"H\U0001F9EC\U00010348");
        QTest::newRow("CDATA end") << "a]]>b" << "a]]>b";
        QTest::newRow("ampersand") << "MELAS / MM & EXIT" << "MELAS / MM & EXIT";
        QTest::newRow("less-than") << "<Row>" << "<Row>";
        QTest::newRow("tab and line feed") << "a\tb\nc" << "a\tb\nc";
        QTest::newRow("DEL, C1 control, U+FFFD") << units(u"\x007f\x0085\xfffd") << units(u"\x007f\x0085\xfffd");
    }
    void hostileCellsRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile.xml");
        QVERIFY(writeSpreadsheet(path, {"Name", text}, {{text, "s"}}));
        QString error;
        const QStringList data = readBackData(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(data, (QStringList{"Name", readBack, readBack, "s"}));
    }

    void unwritablePathIsReported()
    {
        QTemporaryDir dir;
        // A parent that is a regular file fails even for root.
        QFile blocker(dir.filePath("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!writeSpreadsheet(dir.filePath("plain/out.xml"), {"Name"}, {{"x"}}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheetexport.moc"
