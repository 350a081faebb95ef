#pragma once
#include <QRegularExpression>
#include <QString>

// Every pattern of the program that uses \w, \d, \s or their negations is made here. Without
// Unicode properties those classes are ASCII only, and a name or a separator typed with an
// accented letter or a no-break space would be cut or kept differently from what the user
// sees as a letter or a blank. A word character is a letter, a number, a combining mark or
// "_": PCRE2 leaves combining marks out of \w, so \w and \W are spelled out here, and an "E"
// typed with a combining accent stays one word.
QRegularExpression unicodePattern(const QString &pattern);
