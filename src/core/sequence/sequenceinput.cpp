#include "sequence/sequenceinput.h"
#include "notation/patterns.h"
#include "textinput/textreader.h"

#include <QRegularExpression>

namespace {

bool isHeaderLine(const QString &line)
{
    return line.startsWith(QLatin1Char('>'));
}

bool holdsText(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return true;
    }
    return false;
}

// Only ASCII letters change case: full Unicode upper-casing turns "ß" into "SS" and "ſ" into
// "S", which would read as base calls instead of unknown letters.
QString toAsciiUpper(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return text;
}

} // namespace

FastaFile readFastaSamples(const QString &path)
{
    FastaFile result;
    TextFileReader in(path);
    if (!in.isOpen())
        return result;
    result.opened = true;

    QString leadingLines;
    bool headerSeen = false;
    QString line;
    while (in.readLine(&line)) {
        if (isHeaderLine(line)) {
            headerSeen = true;
            result.samples.append(FastaSample{line.mid(1), QString()});
        } else if (headerSeen) {
            result.samples.last().sequence += line;
        } else {
            leadingLines += line;
        }
    }
    if (!headerSeen || holdsText(leadingLines))
        result.samples.prepend(FastaSample{QString(), leadingLines});
    return result;
}

QString cleanSequence(const QString &rawSequence)
{
    const QRegularExpression removedCharacters = unicodePattern(QStringLiteral("(D|\\W)"));
    QString text = toAsciiUpper(rawSequence);
    text.remove(removedCharacters);
    text.remove(QRegularExpression(QStringLiteral("^[Nn]+")));
    text.remove(QRegularExpression(QStringLiteral("[Nn]+$")));
    // A long N run is a stretch the sample lacks: cutting it out lets the alignment see a gap.
    text.remove(QRegularExpression(QStringLiteral("[Nn]{5,}")));
    return QStringLiteral("N") + text + QStringLiteral("N");
}
