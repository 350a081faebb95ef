#pragma once
#include <QString>

// True when both paths name one existing file: the same canonical path (symbolic links
// resolved) or, on Unix, the same file through a hard link. A path that does not exist names
// no file.
bool sameFile(const QString &a, const QString &b);
