#pragma once
#include "tableanalysis.h"
#include <QString>

class QLabel;
class QTableWidget;

// Checks the claimed haplogroups of every sample of an error-detection file inside the
// constructor and writes one row per sample (Name, Missing of your judgement, Recommendation,
// Missing of recommendation, Variants) into `table`, following the last row, and the
// "Samples" status into `status`. A file that cannot be read leaves both empty and, when
// unreadableFile is given, puts the file's path there for the caller's "Warning" box
// (unreadableFileWarning).
class findError
{
public:
    findError(QString &refSeq, QString profilePath, QString inputPath, QTableWidget *table, QLabel *status,
              QString *unreadableFile = nullptr);
};
