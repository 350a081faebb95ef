#pragma once
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTableWidget;

// Converts the variants text of the "Transform" tab inside the constructor: direction 0 reads
// rcrsEdit and writes the records converted to RSRS into rsrsEdit, any other direction the
// reverse. One row per record (Name, Haplogroup, Missing, Variants (rCRS), Variants (RSRS)) goes
// into `table`, following the last row, and the "Samples" status into `status`. A profile table
// that cannot be read leaves table and status empty and both boxes as they were.
class tranform
{
public:
    tranform(QString profilePath, QPlainTextEdit *rcrsEdit, QPlainTextEdit *rsrsEdit, int direction,
             QTableWidget *table, QLabel *status);
};
