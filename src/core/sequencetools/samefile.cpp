/*
 * Decides whether two paths name one existing file, first by canonical path and then, on Unix, by
 * device and inode.
 */
#include "sequencetools/samefile.h"
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (!first.exists() || !second.exists())
        return false;
    if (first.canonicalFilePath() == second.canonicalFilePath())
        return true;
#ifdef Q_OS_UNIX
    // Two hard links to one file keep different canonical paths but share device and inode
    // numbers.
    struct stat firstStat;
    struct stat secondStat;
    if (::stat(QFile::encodeName(a).constData(), &firstStat) == 0
        && ::stat(QFile::encodeName(b).constData(), &secondStat) == 0)
        return firstStat.st_dev == secondStat.st_dev && firstStat.st_ino == secondStat.st_ino;
#endif
    return false;
}
