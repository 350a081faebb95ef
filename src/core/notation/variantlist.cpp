/*
 * Turns sample text into variant sets: readVariantRecords pairs each variants line with the name
 * line before it, parseVariantLine rewrites a line into tokens, and sampleSet normalises each
 * token against the reference into an ordered VariantSet. Each pattern is compiled once per thread
 * and reused there.
 */
#include "notation/variantlist.h"
#include "notation/notation.h"
#include "notation/patterns.h"
#include "textinput/textreader.h"

namespace {

// Each thread compiles its own copy: the readers also serve the sequence utilities, which run
// on worker threads.
const QRegularExpression &digitPattern()
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("\\d+"));
    return pattern;
}

const QRegularExpression &deletionPattern()
{
    // Takes "del" and every word character after it, so "523delCA" becomes "523d".
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("del\\w{0,}"));
    return pattern;
}

const QRegularExpression &separatorPattern()
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("(\\s|,)+"));
    return pattern;
}

const QRegularExpression &separatorOrSemicolonPattern()
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("[;,\\s]+"));
    return pattern;
}

const QRegularExpression &positionPattern()
{
    // The greedy \d+ takes the whole first digit run, then at most one word character follows:
    // "A16519C" gives "16519" and "C", while "315.1C" gives "315" and no letter.
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("(\\d+)(\\w{0,1})"));
    return pattern;
}

} // namespace

std::optional<QStringList> readTextLines(const QString &path)
{
    TextFileReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    QStringList lines;
    QString line;
    while (reader.readLine(&line))
        lines.append(line);
    return lines;
}

bool isNameLine(const QString &line)
{
    return line.startsWith(u'>');
}

QString nameOfNameLine(const QString &line)
{
    return line.mid(1);
}

bool holdsDigit(const QString &line)
{
    return line.contains(digitPattern());
}

QList<VariantRecord> readVariantRecords(const QStringList &lines)
{
    QList<VariantRecord> records;
    QString name;
    for (const QString &line : lines) {
        if (isNameLine(line)) {
            name = nameOfNameLine(line);
        } else if (holdsDigit(line)) {
            records.append({name, line});
            // Emptied so that a later variants line with no name line of its own gets an empty
            // name: ">A", "73G", "16519C" give (A, 73G) and ("", 16519C).
            name.clear();
        }
    }
    return records;
}

QStringList splitAtSeparators(const QString &text, Semicolons semicolons)
{
    const QRegularExpression &pattern =
            semicolons == Semicolons::Separate ? separatorOrSemicolonPattern() : separatorPattern();
    // Trimming first and SkipEmptyParts together keep a leading or trailing comma or blank from
    // giving an empty token.
    return text.trimmed().split(pattern, Qt::SkipEmptyParts);
}

QStringList parseVariantLine(const QString &line)
{
    QString rewritten = line;
    // "ins" is rewritten first because the deletion pattern would otherwise swallow it as word
    // characters: "delinsA" then becomes "d+A" rather than "d".
    rewritten.replace(QStringLiteral("ins"), QStringLiteral("+"));
    rewritten.replace(deletionPattern(), QStringLiteral("d"));
    return splitAtSeparators(rewritten);
}

TokenPosition tokenPosition(const QString &token)
{
    TokenPosition parts;
    const QRegularExpressionMatch match = positionPattern().match(token);
    if (!match.hasMatch())
        return parts;
    parts.digits = match.captured(1);
    parts.letter = match.captured(2);
    bool ok = false;
    const uint number = parts.digits.toUInt(&ok, 10);
    // A digit run too long for 32 bits fails toUInt and gives 0, which later drops the token.
    parts.position = ok ? number : 0;
    return parts;
}

NormalizedVariant normalizeVariant(const QString &token, const QString &reference)
{
    const TokenPosition parts = tokenPosition(token);
    if (parts.position == 0 || parts.position > uint(reference.size()))
        return {};
    // Position 1 reads reference.at(0).
    const QString referenceBase(reference.at(qsizetype(parts.position) - 1));
    if (const auto canonical = substitutionNotation(parts.digits, referenceBase, parts.letter))
        return {NormalizedVariant::Outcome::Canonical, *canonical};
    return {NormalizedVariant::Outcome::AsTyped, token};
}

VariantSet sampleSet(const QStringList &tokens, const QString &reference)
{
    VariantSet set;
    for (const QString &token : tokens) {
        const NormalizedVariant variant = normalizeVariant(token, reference);
        if (!variant.isDropped())
            set.insert(variant.text);
    }
    // Applied after every token, so the marker, when newly added, comes last in the set's order.
    polyC5899Rule(set);
    return set;
}
