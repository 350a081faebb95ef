#include "notation/patterns.h"

namespace {

const QString wordClass = QStringLiteral("[\\p{L}\\p{N}\\p{M}_]");
const QString nonWordClass = QStringLiteral("[^\\p{L}\\p{N}\\p{M}_]");

// Rewrites \w and \W outside bracket expressions; the program's patterns never put them
// inside one, where the spelled-out class would not fit.
QString withMarkWordClasses(const QString &pattern)
{
    QString out;
    out.reserve(pattern.size() + 16);
    bool inClass = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar next = pattern.at(++i);
            if (!inClass && next == u'w')
                out += wordClass;
            else if (!inClass && next == u'W')
                out += nonWordClass;
            else
                out += c, out += next;
            continue;
        }
        if (c == u'[')
            inClass = true;
        else if (c == u']')
            inClass = false;
        out += c;
    }
    return out;
}

} // namespace

QRegularExpression unicodePattern(const QString &pattern)
{
    return QRegularExpression(withMarkWordClasses(pattern), QRegularExpression::UseUnicodePropertiesOption);
}
