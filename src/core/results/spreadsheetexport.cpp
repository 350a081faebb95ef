#include "results/spreadsheetexport.h"
#include "results/textoutputfile.h"

namespace {

// XML 1.0 admits tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD and the
// characters beyond the Basic Multilingual Plane (a high-low surrogate pair here).
bool isXmlCharacter(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

} // namespace

QString spreadsheetCellText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            out += QLatin1String("&amp;");
        } else if (c == QLatin1Char('<')) {
            out += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QLatin1String("&gt;");
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (isXmlCharacter(c.unicode())) {
            out += c;
        } else {
            // One such character (a vertical tab in a FASTA header, a lone surrogate) would
            // make strict readers refuse the whole file.
            out += QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

static void appendRowBlock(QString &out, const QStringList &cells)
{
    out += QLatin1String("    <Row>\n\n");
    for (const QString &cell : cells) {
        out += QLatin1String("     <Cell><Data ss:Type=\"String\">");
        out += spreadsheetCellText(cell);
        out += QLatin1String("</Data></Cell>\n");
    }
    out += QLatin1String("    </Row>\n");
}

QString spreadsheetXml(const QStringList &headers, const QList<QStringList> &rows)
{
    QString out;
    out += QLatin1String(
        "<?xml version=\"1.0\"?>\n"
        "<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
        " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
        " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
        " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
        " xmlns:html=\"http://www.w3.org/TR/REC-html40\">\n"
        " <Worksheet ss:Name=\"Brelvant\">\n"
        "   <Table>\n");
    appendRowBlock(out, headers);
    for (const QStringList &row : rows)
        appendRowBlock(out, row);
    out += QLatin1String(
        "   </Table>\n"
        "   <WorksheetOptions />\n"
        " </Worksheet>\n"
        "</Workbook>\n");
    return out;
}

bool writeSpreadsheet(const QString &path, const QStringList &headers,
                      const QList<QStringList> &rows, QString *error)
{
    return saveTextFile(path, spreadsheetXml(headers, rows), error);
}
