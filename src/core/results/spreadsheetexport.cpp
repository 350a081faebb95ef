#include "results/spreadsheetexport.h"
#include "results/textoutputfile.h"

#include <functional>

namespace {

// XML 1.0 admits tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD and the
// characters beyond the Basic Multilingual Plane (a high-low surrogate pair here).
bool isXmlCharacter(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// Appends the character data of one cell. Stretches that stay as they are are appended whole:
// a Private cell of a short region holds millions of characters.
void appendCellText(QString &out, QStringView text)
{
    const QChar *chars = text.data();
    const qsizetype size = text.size();
    qsizetype kept = 0; // chars[kept, i) are appended unchanged
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c == u'&' || c == u'<' || c == u'>') {
            out.append(chars + kept, i - kept);
            out += c == u'&' ? QLatin1String("&amp;") : c == u'<' ? QLatin1String("&lt;") : QLatin1String("&gt;");
            kept = i + 1;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && chars[i + 1].isLowSurrogate()) {
            ++i;
        } else if (!isXmlCharacter(c)) {
            // One such character (a vertical tab in a FASTA header, a lone surrogate) would
            // make strict readers refuse the whole file.
            out.append(chars + kept, i - kept);
            out += QChar(QChar::ReplacementCharacter);
            kept = i + 1;
        }
    }
    out.append(chars + kept, size - kept);
}

void appendHead(QString &out)
{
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
}

void appendTail(QString &out)
{
    out += QLatin1String(
        "   </Table>\n"
        "   <WorksheetOptions />\n"
        " </Worksheet>\n"
        "</Workbook>\n");
}

// What gathers in the text before it is handed on: a file of gigabytes is written a chunk at a
// time, never held whole.
constexpr qsizetype chunkCharacters = 1 << 20;

// Builds the file's text in `out`, handing it to `gathered` whenever a chunk has gathered and
// once more at the end. `gathered` may write and empty it, or leave it to grow. False as soon
// as `gathered` is.
bool buildSpreadsheet(const QStringList &headers, const QList<QStringList> &rows, QString &out,
                      const std::function<bool(QString &)> &gathered)
{
    const auto handOn = [&] { return out.size() < chunkCharacters || gathered(out); };
    const auto appendRow = [&](const QStringList &cells) {
        out += QLatin1String("    <Row>\n\n");
        for (const QString &cell : cells) {
            out += QLatin1String("     <Cell><Data ss:Type=\"String\">");
            // A long cell goes in chunks too, never split inside a surrogate pair: a chunk
            // that would end on a high surrogate takes the next unit along.
            for (qsizetype from = 0; from < cell.size();) {
                qsizetype to = qMin(cell.size(), from + chunkCharacters);
                if (to < cell.size() && cell.at(to - 1).isHighSurrogate())
                    ++to;
                appendCellText(out, QStringView(cell).mid(from, to - from));
                from = to;
                if (from < cell.size() && !handOn())
                    return false;
            }
            out += QLatin1String("</Data></Cell>\n");
            if (!handOn())
                return false;
        }
        out += QLatin1String("    </Row>\n");
        return true;
    };
    appendHead(out);
    if (!appendRow(headers))
        return false;
    for (const QStringList &row : rows) {
        if (!appendRow(row))
            return false;
    }
    appendTail(out);
    return gathered(out);
}

} // namespace

QString spreadsheetCellText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    appendCellText(out, text);
    return out;
}

QString spreadsheetXml(const QStringList &headers, const QList<QStringList> &rows)
{
    QString out;
    buildSpreadsheet(headers, rows, out, [](QString &) { return true; });
    return out;
}

bool writeSpreadsheet(const QString &path, const QStringList &headers, const QList<QStringList> &rows,
                      QString *error)
{
    return saveTextFile(
            path,
            [&](TextOutputFile &file) {
                QString chunk;
                return buildSpreadsheet(headers, rows, chunk, [&file](QString &text) {
                    const bool written = file.write(text);
                    text.resize(0); // keeps its room for the next chunk
                    return written;
                });
            },
            error);
}
