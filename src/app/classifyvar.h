#pragma once
#include "tableanalysis.h"
#include <QString>

class QLabel;
class QTableWidget;

// Classifies every sample of a variants file inside the constructor and writes one row per
// sample (Name, Haplogroup, Missing, Private, Variants) into `table` and the "Samples" status
// into `status`. The region form restricts every profile to [fromPosition, toPosition].
// A variants file that cannot be read leaves both empty and, when unreadableFile is given,
// puts the file's path there for the caller's "Warning" box (unreadableFileWarning).
class classifyVar
{
public:
    classifyVar(QString &refSeq, QString profilePath, QString inputPath, QTableWidget *table, QLabel *status,
                QString *unreadableFile = nullptr);
    classifyVar(QString &refSeq, QString profilePath, QString inputPath, QTableWidget *table, QLabel *status,
                int fromPosition, int toPosition, QString *unreadableFile = nullptr);
};
