#pragma once
#include <QRegularExpression>
#include <QString>

// Every pattern of the program that uses \w, \d, \s or their negations is made here. Without
// Unicode properties those classes are ASCII only, and a name or a separator typed with an
// accented letter or a no-break space would be cut or kept differently from what the user
// sees as a letter or a blank.
QRegularExpression unicodePattern(const QString &pattern);
