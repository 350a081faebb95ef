/*
 * Turns a reference base and a sample letter into canonical variant text. substitutionNotation
 * resolves a base or a two-base code to one change, writing a transition as the bare position and
 * a transversion as the position plus the new base. substitutionStep builds on it to fill the
 * scoring and reported texts of one column. iupacBases and transitionPartner are shared lookups,
 * and positionKey reads the leading number of a variant text.
 */
#include "notation/notation.h"

namespace {

// Only upper-case A, C, G and T count as bases; U and lower-case letters do not.
bool isPurine(QChar c) { return c == u'A' || c == u'G'; }
bool isPyrimidine(QChar c) { return c == u'C' || c == u'T'; }
bool isBase(QChar c) { return isPurine(c) || isPyrimidine(c); }

// The two bases of a two-base code, or two null characters for any other letter.
std::pair<QChar, QChar> twoBaseCode(QChar code)
{
    const QString bases = iupacBases(code);
    // Single bases, three-base codes and N all fail this test and give two null characters.
    if (bases.size() != 2)
        return {QChar(), QChar()};
    return {bases.at(0), bases.at(1)};
}

QString baseChange(const QString &position, QChar reference, QChar base)
{
    // A transition keeps both bases purines or both pyrimidines: A to G at "73" gives "73", while
    // A to C gives "73C".
    const bool transition = (isPurine(reference) && isPurine(base))
            || (isPyrimidine(reference) && isPyrimidine(base));
    return transition ? position : position + base;
}

} // namespace

std::optional<QString> substitutionNotation(const QString &position, QChar reference, QChar observed)
{
    if (!isBase(reference))
        return std::nullopt;
    if (isBase(observed))
        return baseChange(position, reference, observed);
    const auto [first, second] = twoBaseCode(observed);
    // A two-base code that holds the reference resolves to its other base: reference A with R
    // ("AG") gives G, hence "73". With Y against A, neither branch applies.
    if (first == reference)
        return baseChange(position, reference, second);
    if (second == reference)
        return baseChange(position, reference, first);
    return std::nullopt;
}

std::optional<QString> substitutionNotation(const QString &position, const QString &reference,
                                            const QString &observed)
{
    if (reference.size() != 1 || observed.size() != 1)
        return std::nullopt;
    return substitutionNotation(position, reference.at(0), observed.at(0));
}

QString iupacBases(QChar letter)
{
    switch (letter.unicode()) {
    case u'A': return QStringLiteral("A");
    case u'C': return QStringLiteral("C");
    case u'G': return QStringLiteral("G");
    case u'T': return QStringLiteral("T");
    case u'R': return QStringLiteral("AG");
    case u'Y': return QStringLiteral("CT");
    case u'K': return QStringLiteral("GT");
    case u'M': return QStringLiteral("AC");
    case u'S': return QStringLiteral("CG");
    case u'W': return QStringLiteral("AT");
    case u'B': return QStringLiteral("CGT");
    case u'D': return QStringLiteral("AGT");
    case u'H': return QStringLiteral("ACT");
    case u'V': return QStringLiteral("ACG");
    case u'N': return QStringLiteral("ACGT");
    default: return QString();
    }
}

QChar transitionPartner(QChar base)
{
    switch (base.unicode()) {
    case u'A': return u'G';
    case u'G': return u'A';
    case u'C': return u'T';
    case u'T': return u'C';
    default: return base;
    }
}

SubstitutionTexts substitutionStep(const QString &position, QChar reference, QChar sample,
                                   const SubstitutionRules &rules)
{
    // Identical letters add nothing, N against N included.
    if (sample == reference)
        return {};
    if (const auto scored = substitutionNotation(position, reference, sample)) {
        // A resolved two-base code is scored as the change but reported as read: A against R gives
        // scoring "73" and reported "73R".
        if (isBase(sample))
            return {*scored, *scored};
        return {*scored, position + sample};
    }
    // A reference N never resolves above, so every differing sample at such a column adds nothing.
    if (reference == u'N')
        return {};
    const QString asRead = position + sample;
    // Only with scoreSampleN false does a sample N stay out of the scoring set; by default "73N"
    // goes into both.
    if (sample == u'N' && !rules.scoreSampleN)
        return {QString(), asRead};
    return {asRead, asRead};
}

uint positionKey(const QString &text)
{
    // Any decimal digit belongs to the leading number, as in a Unicode-aware "^(\d+)";
    // a number written with other than ASCII digits does not convert and counts as 0.
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    bool ok = false;
    // An empty run of digits also fails to convert, so a text that begins with a letter gives 0.
    const uint key = QStringView(text).left(digits).toUInt(&ok);
    return ok ? key : 0;
}
