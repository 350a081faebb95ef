#pragma once
#include "classification/analysisrows.h"
#include "tablerows.h"
#include <QString>
#include <functional>

class QLabel;
class QTableWidget;

// The text of the "Warning" box shown when the user's input file cannot be read.
QString unreadableFileWarning(const QString &path);

// Runs one synchronous analysis into a result table: clears the status line and the table,
// runs `analysis`, appends its rows in their order, drawn as TableDrawing draws them (a table
// sorted by a header click is sorted once, after the last row), and ends with the "Samples"
// status and the time since the start. A profile table that cannot be read leaves table and
// status empty; an input file that cannot be read does too, and its path is put
// into *unreadableFile (when given) for the caller's warning. Returns false on either failure.
bool runTableAnalysis(QTableWidget *table, QLabel *status, const QString &inputPath, QString *unreadableFile,
                      RowScroll scroll, const std::function<AnalysisRows()> &analysis);
