/*
 * Compiles the pattern as written with Unicode properties, so \d, \s and \w take non-ASCII
 * characters.
 */
#include "patterns.h"

QRegularExpression unicodePattern(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}
