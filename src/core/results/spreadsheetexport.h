#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Result tables are saved in the Excel 2003 XML Spreadsheet format: one worksheet named
// "Brelvant", a header row, then one row per table row, every cell a string.

// Character data of one cell: &, < and > become entity references; a character that XML 1.0
// forbids (a control character other than tab, line feed and carriage return, U+FFFE, U+FFFF,
// a lone surrogate) becomes U+FFFD; everything else, quotes and line breaks included, stays.
QString spreadsheetCellText(const QString &text);

// The whole file text, every line ended by a line feed.
QString spreadsheetXml(const QStringList &headers, const QList<QStringList> &rows);

// Writes the same text to the file a chunk at a time, so that the memory it takes does not grow
// with the table, and puts the file in place once complete. Returns false (with a reason in
// *error) when the file cannot be opened or fully written; an older file is then left as it
// was.
bool writeSpreadsheet(const QString &path, const QStringList &headers,
                      const QList<QStringList> &rows, QString *error = nullptr);
