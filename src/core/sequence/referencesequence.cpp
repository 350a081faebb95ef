/*
 * Reads a reference text file whole and trimmed; empty when the file won't open.
 */
#include "sequence/referencesequence.h"
#include <QFile>
#include <QTextStream>
QString readReferenceText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QTextStream(&f).readAll().trimmed();
}
