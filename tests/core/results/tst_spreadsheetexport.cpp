#include <QtTest>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "results/spreadsheetexport.h"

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
