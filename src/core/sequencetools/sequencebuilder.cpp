#include "sequencetools/sequencebuilder.h"
#include "notation/notation.h"
#include "notation/patterns.h"
#include "notation/variantlist.h"
#include "sequence/referencesequence.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace {

// Stands in workSeq for a deleted position until the result is put together, so that every
// later token still finds each position at its own index. Tokens never carry white space, so
// nothing else in workSeq is a blank.
const QChar deletionMark = u' ';

// The patterns are compiled once per thread: the builder runs on the SNP2Seq worker.
const QRegularExpression &deletionPattern()
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("((\\d+)\\-){0,1}(\\d+)d"));
    return pattern;
}

const QRegularExpression &insertionPattern()
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("(\\d+)\\+(\\w{0,})"));
    return pattern;
}

// PhyloTree writes the k-th base inserted after p as "p.kX": the k only orders the bases, so
// "p.k" reads as "p+", and the token order keeps them in place.
const QRegularExpression &phylotreeInsertionMark()
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("\\.\\d*"));
    return pattern;
}

// Digits read as an unsigned 32-bit number; one that does not fit reads as 0.
uint readNumber(const QString &digits)
{
    bool ok = false;
    const uint number = digits.toUInt(&ok, 10);
    return ok ? number : 0;
}

// A deletion's bounds are unsigned numbers held as signed ones: 3000000000 stands below 1.
qint64 readSignedPosition(const QString &digits)
{
    const uint number = readNumber(digits);
    return number > uint(std::numeric_limits<qint32>::max()) ? qint64(number) - (qint64(1) << 32) : qint64(number);
}

void applyDeletion(const QRegularExpressionMatch &match, QString &workSeq)
{
    const qint64 length = workSeq.size();
    const qint64 last = readSignedPosition(match.captured(3));
    const qint64 first = match.captured(2).isEmpty() ? last : readSignedPosition(match.captured(2));
    if (first > last)
        return;
    // Only the part of the range inside the reference is walked, however far the numbers go.
    const qint64 from = std::max<qint64>(first, 1);
    const qint64 to = std::min(last, length);
    for (qint64 position = from; position <= to; ++position)
        workSeq[position - 1] = deletionMark;
}

void applySubstitution(const QString &token, QString &workSeq)
{
    const TokenPosition parts = tokenPosition(token);
    if (parts.position < 1 || parts.position > uint(workSeq.size()))
        return;
    QChar &letter = workSeq[qsizetype(parts.position) - 1];
    if (!parts.letter.isEmpty()) {
        // A letter outside the Basic Multilingual Plane is two UTF-16 units and cannot stand
        // for one position without moving every position after it.
        if (parts.letter.size() == 1)
            letter = parts.letter.at(0);
        return;
    }
    // N, other codes and deleted positions are their own partners and stay as they are.
    letter = transitionPartner(letter);
}

} // namespace

QString sequenceFromVariants(const QString &variantsText, const QString &referenceText)
{
    QString workSeq = referenceText;
    const uint length = uint(workSeq.size());
    // Position -> the texts inserted after it, joined in token order; a map, so that the
    // assembly walks the positions in ascending order.
    QMap<uint, QString> insertions;

    QString text = variantsText;
    text.replace(phylotreeInsertionMark(), QStringLiteral("+"));
    text.replace(QStringLiteral("ins"), QStringLiteral("+"));

    for (const QString &token : splitAtSeparators(text)) {
        if (const QRegularExpressionMatch deletion = deletionPattern().match(token); deletion.hasMatch()) {
            applyDeletion(deletion, workSeq);
        } else if (const QRegularExpressionMatch insertion = insertionPattern().match(token);
                   insertion.hasMatch()) {
            const uint position = readNumber(insertion.captured(1));
            if (position >= 1 && position <= length)
                insertions[position] += insertion.captured(2);
        } else {
            applySubstitution(token, workSeq);
        }
    }

    QString result;
    result.reserve(workSeq.size() + 64);
    qsizetype cut = 0;
    for (auto it = insertions.cbegin(); it != insertions.cend(); ++it) {
        result += QStringView(workSeq).mid(cut, qsizetype(it.key()) - cut);
        result += it.value();
        cut = qsizetype(it.key());
    }
    result += QStringView(workSeq).mid(cut);
    result.remove(deletionMark);
    return result;
}

QString snp2seqReferenceText(const QString &referenceName)
{
    static const QString rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    static const QString rsrs = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
    return referenceName == QLatin1String("RSRS") ? rsrs : rcrs;
}
