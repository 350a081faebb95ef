/*
 * Builds the detailed-parsing rows: each sample's tokens pass through one of three views into
 * per-column entry lists, which are then joined into the gene and region cell texts. Pathogenicity
 * and conservation place each token's position through regionMap. Coding effect places it through
 * codingRangeTable. Tokens are brought to canonical notation with normalizeVariant against the
 * reference in use before any lookup.
 */
#include "annotation/detailedparsing.h"
#include "annotation/codingeffect.h"
#include "annotation/diseasevariantset.h"
#include "annotation/regionmap.h"
#include "notation/notation.h"
#include "notation/variantlist.h"

#include <QRegularExpression>
#include <QSet>

#include <array>

namespace {

// The entries of one sample, one list per result column.
struct EntryLists
{
    // Both arrays are indexed by the 1-based column minus one.
    std::array<QStringList, geneColumnCount> gene;
    std::array<QStringList, regionColumnCount> region;

    // Expects `column` to lie between 1 and its table's column count.
    QStringList &of(const ResultColumn &column)
    {
        return column.table == ResultTable::Gene ? gene[column.column - 1] : region[column.column - 1];
    }

    // The default "; " serves pathogenicity and conservation. Coding effect joins per gene with
    // its own separators.
    DetailCells joined(const QString &separator = QStringLiteral("; ")) const
    {
        DetailCells cells;
        for (const QStringList &entries : gene)
            cells.gene << entries.join(separator);
        for (const QStringList &entries : region)
            cells.region << entries.join(separator);
        return cells;
    }
};

// An insertion or deletion: it is shown as written, and only its leading number is a position.
bool holdsIndelMark(const QString &variant)
{
    // A mark anywhere in the token counts, so "309+C" and "16182d" both qualify.
    for (const QChar c : variant) {
        if (c == u'd' || c == u'D' || c == u'+' || c == u'-')
            return true;
    }
    return false;
}

QChar referenceBase(const QString &reference, uint position)
{
    return position >= 1 && position <= uint(reference.size()) ? reference.at(qsizetype(position) - 1) : QChar();
}

// The keys that name no change, with their position and column. Their letters are those of
// RSRS whichever reference is in use.
struct SameLetterKey
{
    const char *position;
    const char *key;
    ResultColumn column;
};
// These positions are left out of the disease set. Their keys are added here by position.
const SameLetterKey sameLetterKeys[] = {
    {"195", "C195C", {ResultTable::Region, dloopColumn}},
    {"10398", "G10398G", {ResultTable::Gene, 8}},
    {"15662", "A15662A", {ResultTable::Gene, 13}},
    {"16189", "C16189C", {ResultTable::Region, dloopColumn}},
};

} // namespace

DetailView detailViewOfMode(int mode)
{
    switch (mode) {
    case 0: return DetailView::Pathogenicity;
    case 1: return DetailView::CodingEffect;
    default: return DetailView::ConservationIndex;
    }
}

DetailCells pathogenicityCells(const QStringList &tokens, const QString &reference)
{
    const QSet<QString> &members = diseaseVariantSet();
    EntryLists entries;
    // Positions at which the sample states a bare position, an insertion or a deletion, as
    // plain numbers ("016189" gives "16189").
    QSet<QString> recorded;
    for (const QString &token : tokens) {
        const NormalizedVariant normalized = normalizeVariant(token, reference);
        // A dropped token adds no entry and does not count as recorded.
        if (normalized.isDropped())
            continue;
        const QString &variant = normalized.text;
        const TokenPosition parts = tokenPosition(variant);
        // The position is rewritten through a number, so leading zeros vanish and it matches
        // sameLetterKeys.
        const QString position = QString::number(parts.position);
        QString entry;
        if (holdsIndelMark(variant)) {
            entry = variant;
            recorded.insert(position);
        } else {
            const QChar base = referenceBase(reference, parts.position);
            // A bare position is shown as the reference base, the position and that base's
            // transition partner.
            if (parts.letter.isEmpty()) {
                entry = base + position + transitionPartner(base);
                recorded.insert(position);
            } else {
                entry = base + position + parts.letter;
            }
        }
        // `recorded` is filled before the membership test. A bare position that is not a disease
        // variant therefore still suppresses the same-letter key at its position.
        if (!members.contains(variant))
            continue;
        // At an overlap the entry goes into both range columns.
        const RegionPlacement placement = regionMap(parts.position);
        for (const ResultColumn &column : placement.ranges)
            entries.of(column).append(entry);
        if (placement.dloop)
            entries.region[dloopColumn - 1].append(entry);
        if (placement.other)
            entries.region[otherColumn - 1].append(entry);
    }
    // A substitution written with its letter, such as "T16189C", does not count as recorded, so
    // "C16189C" is still added.
    for (const SameLetterKey &key : sameLetterKeys) {
        if (!recorded.contains(QLatin1String(key.position)))
            entries.of(key.column).append(QLatin1String(key.key));
    }
    return entries.joined();
}

DetailCells codingEffectCells(const QStringList &tokens, const QString &reference)
{
    EntryLists entries;
    for (const QString &token : tokens) {
        const NormalizedVariant normalized = normalizeVariant(token, reference);
        if (normalized.isDropped())
            continue;
        // Only substitutions: a token that no rule resolves counts only as a bare position.
        if (normalized.outcome == NormalizedVariant::Outcome::AsTyped
            && (!tokenPosition(token).letter.isEmpty() || holdsIndelMark(token)))
            continue;
        const TokenPosition parts = tokenPosition(normalized.text);
        // A bare position stands for the transition of the reference base. Otherwise the first
        // letter after the position is the new base.
        const QChar variantBase = parts.letter.isEmpty()
                ? transitionPartner(referenceBase(reference, parts.position))
                : parts.letter.at(0);
        // At gene overlaps (ATP8/ATP6, ATP6/CO3, ND4L/ND4) one substitution gives an entry in each
        // gene.
        for (const CodingRange &range : codingRangeTable) {
            if (parts.position >= range.first && parts.position <= range.last)
                entries.gene[range.column - 1].append(
                        codingEffectText(range, parts.position, variantBase, reference));
        }
    }
    DetailCells cells;
    // The loop follows codingRangeTable, whose order matches the columns, so each gene uses its
    // own separator.
    for (const CodingRange &range : codingRangeTable)
        cells.gene << entries.gene[range.column - 1].join(QLatin1String(range.separator));
    // The 26 empty region cells keep the row shape that the other views produce.
    for (int column = 0; column < regionColumnCount; ++column)
        cells.region << QString();
    return cells;
}

DetailCells conservationCells(const QStringList &tokens, const ConservationTable &conservation)
{
    EntryLists entries;
    for (const QString &token : tokens) {
        // A range deletion has no single position.
        if (token.contains(u'-'))
            continue;
        const TokenPosition parts = tokenPosition(token);
        // Tokens without digits carry no position and are skipped.
        if (parts.digits.isEmpty())
            continue;
        const QString position = QString::number(parts.position);
        // A position missing from the table shows an empty value, as in "4216: ".
        const QString entry = position + QStringLiteral(": ") + conservation.value(position);
        // Only range columns are used, so the D-loop and Other cells stay empty.
        for (const ResultColumn &column : regionMap(parts.position).ranges)
            entries.of(column).append(entry);
    }
    return entries.joined();
}

QStringList detailInputLines(const QString &text)
{
    // With thread_local, each thread compiles its own expression once.
    thread_local const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    return text.split(lineBreaks, Qt::SkipEmptyParts);
}

QList<DetailRow> detailedParsingRows(const QString &text, const QString &reference, DetailView view,
                                     const ConservationTable &conservation)
{
    QList<DetailRow> rows;
    // Records keep their input order. The conservation table is read by one view only.
    for (const VariantRecord &record : readVariantRecords(detailInputLines(text))) {
        const QStringList tokens = parseVariantLine(record.variantsLine);
        switch (view) {
        case DetailView::Pathogenicity:
            rows.append({record.name, pathogenicityCells(tokens, reference)});
            break;
        case DetailView::CodingEffect:
            rows.append({record.name, codingEffectCells(tokens, reference)});
            break;
        case DetailView::ConservationIndex:
            rows.append({record.name, conservationCells(tokens, conservation)});
            break;
        }
    }
    return rows;
}
