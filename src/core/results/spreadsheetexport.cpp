#include "results/spreadsheetexport.h"

#include <QSaveFile>
#include <QTextStream>

QString spreadsheetCellText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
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
    // QSaveFile: a failed write never leaves a truncated spreadsheet in place of an old one.
    // Where no temporary file can be made beside the target (a writable file in a folder the
    // user may not add to), the file is written in place rather than not at all.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream << spreadsheetXml(headers, rows);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
