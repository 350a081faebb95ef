#include "conversion/referenceconversion.h"
#include "classification/matching.h"
#include "notation/notation.h"
#include "notation/patterns.h"
#include "notation/variantset.h"
#include "sequence/variantwalk.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <limits>
#include <optional>

ConversionDirection conversionDirection(int index)
{
    return index == 0 ? ConversionDirection::RcrsToRsrs : ConversionDirection::RsrsToRcrs;
}

const QStringList &referenceDiffPositions()
{
    static const QStringList positions{
            "73",    "146",   "152",   "195",   "247",   "263",   "750",   "769",   "825",   "1018",
            "1438",  "2706",  "2758",  "2885",  "3594",  "4104",  "4312",  "4769",  "7028",  "7146",
            "7256",  "7521",  "8468",  "8655",  "8701",  "8860",  "9540",  "10398", "10664", "10688",
            "10810", "10873", "10915", "11719", "11914", "12705", "13105", "13276", "13506", "13650",
            "14766", "15326", "16129", "16187", "16189", "16223", "16230", "16278", "16311", "16519"};
    return positions;
}

ConversionRegion conversionRegion(const QString &profilePath)
{
    const QString name = QFileInfo(profilePath).fileName();
    if (name == QLatin1String("whole.txt") || name == QLatin1String("wholerCRS.txt"))
        return ConversionRegion::Whole;
    if (name == QLatin1String("dloop.txt") || name == QLatin1String("dlooprCRS.txt"))
        return ConversionRegion::ControlRegion;
    return ConversionRegion::WithoutControlRegion;
}

bool inConversionRegion(uint position, ConversionRegion region)
{
    switch (region) {
    case ConversionRegion::Whole:
        return true;
    case ConversionRegion::ControlRegion:
        return position <= 576 || position >= 16024;
    case ConversionRegion::WithoutControlRegion:
        return position >= 577 && position <= 16023;
    }
    return false;
}

void PositionKeyedVariants::write(const QString &key, const QString &value)
{
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.insert(key, value);
        m_keys.append(key);
    } else {
        it.value() = value;
    }
}

void PositionKeyedVariants::remove(const QString &key)
{
    if (m_values.remove(key))
        m_keys.removeOne(key);
}

QStringList PositionKeyedVariants::values() const
{
    QStringList values;
    values.reserve(m_keys.size());
    for (const QString &key : m_keys)
        values.append(m_values.value(key));
    return values;
}

SourceVariants normalizeSourceVariants(const QStringList &tokens, const QString &sourceReference,
                                       ConversionDirection direction)
{
    SourceVariants result;
    VariantSet distinct;
    for (const QString &token : tokens) {
        const NormalizedVariant variant = normalizeVariant(token, sourceReference);
        if (variant.isDropped())
            continue;
        // A resolved token is found again by the digits it was typed with; an unresolved one
        // only by itself, so that an indel or an unreadable letter at a difference position is
        // never taken for a substitution there.
        const QString key = variant.outcome == NormalizedVariant::Outcome::Canonical
                ? tokenPosition(token).digits
                : token;
        if (direction == ConversionDirection::RcrsToRsrs)
            result.sourceVariants.append(variant.text);
        else
            distinct.insert(variant.text);
        result.variantsByPosition.write(key, variant.text);
    }
    if (direction == ConversionDirection::RsrsToRcrs)
        result.sourceVariants = distinct.values();
    return result;
}

namespace {

// The stretch a deletion token removes, in either form that the variant-list reader leaves a
// written deletion ("249d", "8281-8289d"); no result for any other token.
std::optional<PositionRange> deletedStretch(const QString &token)
{
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("^(\\d+)(?:-(\\d+))?d$"));
    const QRegularExpressionMatch match = pattern.match(token);
    if (!match.hasMatch())
        return std::nullopt;
    // toUInt reads a number that does not fit, or digits of another script, as 0.
    const uint first = match.captured(1).toUInt();
    const QString lastDigits = match.captured(2);
    const uint last = lastDigits.isEmpty() ? first : lastDigits.toUInt();
    if (first == 0 || last < first || last > uint(std::numeric_limits<int>::max()))
        return std::nullopt;
    return PositionRange{int(first), int(last)};
}

// The difference positions from first to last.
QList<uint> diffPositionsWithin(uint first, uint last)
{
    QList<uint> inside;
    for (const QString &position : referenceDiffPositions()) {
        const uint number = position.toUInt();
        if (number >= first && number <= last)
            inside.append(number);
    }
    return inside;
}

// Tokens kept as typed that put a deletion, an N or an ambiguity code without the source base
// at a difference position say that the sample holds no source base there, so the conversion
// must not write one. Returns those positions; each such deletion is rewritten in place at its
// 3'-most equivalent stretch of the target reference, where the variant walk would put it.
QSet<uint> positionsWithoutSourceBase(PositionKeyedVariants &variantsByPosition, const QString &sourceReference,
                                      const QString &targetReference)
{
    QSet<uint> positions;
    const QStringList keys = variantsByPosition.keys();
    for (const QString &key : keys) {
        if (const std::optional<PositionRange> stretch = deletedStretch(key)) {
            const QList<uint> inside = diffPositionsWithin(uint(stretch->first), uint(stretch->last));
            if (inside.isEmpty())
                continue;
            for (const uint position : inside)
                positions.insert(position);
            const PositionRange shifted = threePrimeShift(targetReference, stretch->first, stretch->last);
            variantsByPosition.write(key, shifted.first == shifted.last
                                                  ? QStringLiteral("%1d").arg(shifted.first)
                                                  : QStringLiteral("%1-%2d").arg(shifted.first).arg(shifted.last));
            continue;
        }
        const TokenPosition parts = tokenPosition(key);
        if (parts.letter.size() != 1 || diffPositionsWithin(parts.position, parts.position).isEmpty()
            || parts.position > uint(sourceReference.size()))
            continue;
        const QChar letter = parts.letter.at(0);
        const QString bases = iupacBases(letter);
        // Codes that hold the source base are left to mean it, as a resolved code would.
        if (letter == u'N' || (bases.size() > 1 && !bases.contains(sourceReference.at(qsizetype(parts.position) - 1))))
            positions.insert(parts.position);
    }
    return positions;
}

} // namespace

void convertDiffPositions(PositionKeyedVariants &variantsByPosition, const QString &sourceReference,
                          const QString &targetReference)
{
    const QSet<uint> withoutSourceBase = positionsWithoutSourceBase(variantsByPosition, sourceReference,
                                                                    targetReference);
    for (const QString &position : referenceDiffPositions()) {
        const qsizetype index = qsizetype(position.toUInt()) - 1;
        if (index >= sourceReference.size() || index >= targetReference.size())
            continue; // not a reference text: nothing to convert against
        const QChar source = sourceReference.at(index);
        const QChar target = targetReference.at(index);
        // Both references hold one of A, C, G, T here; 825 is the only transversion.
        const bool transition = transitionPartner(source) == target;
        if (!variantsByPosition.contains(position)) {
            // The sample holds the source base, unless a token kept as typed says otherwise.
            if (!withoutSourceBase.contains(uint(index + 1)))
                variantsByPosition.write(position, transition ? position : position + source);
            continue;
        }
        const QString value = variantsByPosition.value(position);
        if (value != position) {
            // A letter of the other kind than the source base: the same text against either
            // reference at a transition position.
            if (!transition) {
                if (value == position + target)
                    variantsByPosition.remove(position);
                else
                    variantsByPosition.write(position, position);
            }
        } else if (transition) {
            // The source base's partner is the target base.
            variantsByPosition.remove(position);
        } else {
            variantsByPosition.write(position, position + transitionPartner(source));
        }
    }
}

QStringList sortByPositionInRegion(const QStringList &variants, ConversionRegion region)
{
    QStringList kept;
    for (const QString &variant : variants) {
        // Every stored variant that begins with digits begins with its position (1 to 16569),
        // so 0 means that it has no leading number.
        const uint position = positionKey(variant);
        if (position != 0 && inConversionRegion(position, region))
            kept.append(variant);
    }
    return sortByPosition(kept);
}

ConvertedRecord convertVariantRecord(const VariantRecord &record, ConversionDirection direction,
                                     const ProfileTable &profiles, ConversionRegion region,
                                     const QString &rcrsSeq, const QString &rsrsSeq)
{
    const bool fromRcrs = direction == ConversionDirection::RcrsToRsrs;
    const QString &sourceReference = fromRcrs ? rcrsSeq : rsrsSeq;
    const QString &targetReference = fromRcrs ? rsrsSeq : rcrsSeq;

    SourceVariants source = normalizeSourceVariants(parseVariantLine(record.variantsLine), sourceReference,
                                                    direction);
    convertDiffPositions(source.variantsByPosition, sourceReference, targetReference);
    const QStringList convertedVariants = source.variantsByPosition.values();

    VariantSet matchSet;
    for (const QString &variant : std::as_const(source.sourceVariants))
        matchSet.insert(variant);
    const MatchResult match = profileMatchScore(profiles, matchSet);
    QStringList bestHaplogroups;
    for (const int k : match.bestHaplogroups)
        bestHaplogroups.append(profiles.haplogroupNames().at(k));

    const QString sourceShown = sortByPositionInRegion(source.sourceVariants, region).join(QStringLiteral(", "));
    const QString convertedShown = sortByPositionInRegion(convertedVariants, region).join(QStringLiteral(", "));

    ConvertedRecord converted;
    converted.row = {record.name, bestHaplogroups.join(QStringLiteral(", ")),
                     match.missingEntries.join(QStringLiteral("; ")), fromRcrs ? sourceShown : convertedShown,
                     fromRcrs ? convertedShown : sourceShown};
    converted.header = u'>' + record.name;
    converted.variantsText = convertedShown + u'\n';
    return converted;
}

ReferenceConversion convertVariantText(const QString &sourceText, ConversionDirection direction,
                                       const ProfileTable &profiles, ConversionRegion region,
                                       const QString &rcrsSeq, const QString &rsrsSeq)
{
    // Carriage returns, line feeds or both end a line; blank lines vanish.
    const QStringList lines = sourceText.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
    ReferenceConversion conversion;
    QStringList outputRecords;
    for (const VariantRecord &record : readVariantRecords(lines)) {
        const ConvertedRecord converted = convertVariantRecord(record, direction, profiles, region, rcrsSeq, rsrsSeq);
        conversion.rows.append(converted.row);
        outputRecords << converted.header << converted.variantsText;
        ++conversion.sampleCount;
    }
    conversion.targetText = outputRecords.join(u'\n');
    return conversion;
}
