// The spreadsheet export: whatever a cell holds (sample names come from users' files), the
// file must be XML that a strict reader accepts, with one cell per table cell.
#include "fuzzsupport.h"

#include "results/spreadsheetexport.h"

#include <QXmlStreamReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input is a table: rows at "\n", cells at "\t"; the first row is the header.
    const QStringList lines = fuzzText(data, size).split(u'\n');
    QStringList headers = lines.first().split(u'\t');
    QList<QStringList> rows;
    qsizetype cells = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        rows.append(lines.at(i).split(u'\t'));
        cells += rows.last().size();
    }
    const QString xml = spreadsheetXml(headers, rows);
    QXmlStreamReader reader(xml);
    qsizetype dataElements = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Data"))
            ++dataElements;
    }
    FUZZ_REQUIRE(!reader.hasError());
    FUZZ_REQUIRE(dataElements == headers.size() + cells);
    return 0;
}
