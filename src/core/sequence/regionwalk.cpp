/*
 * Restricts the variant walk to an inclusive region through a position test, clipping of deletion
 * ranges, substitution rules that leave a sample N unscored, and matching walk options;
 * sampleCoversRegion checks whether the sample reads any letter there.
 */
#include "sequence/regionwalk.h"

bool regionGuard(int position, int fromPosition, int toPosition)
{
    return fromPosition <= position && position <= toPosition;
}

std::optional<PositionRange> deletionClip(PositionRange range, int fromPosition, int toPosition)
{
    if (fromPosition <= range.first && range.last <= toPosition)
        return range;
    if (range.first > toPosition || range.last < fromPosition)
        return std::nullopt;
    // Only the end lies past the region here, so first is kept and the range is cut at toPosition:
    // 198-205 on region 100..200 gives 198-200.
    if (range.first >= fromPosition)
        return PositionRange{range.first, toPosition};
    // A deletion of the whole region says nothing about where in the sample it lies.
    if (range.last > toPosition)
        return std::nullopt;
    // The range starts before fromPosition and ends inside the region: 95-105 on region 100..200
    // becomes 100-105.
    return PositionRange{fromPosition, range.last};
}

SubstitutionRules regionSubstitutionRules()
{
    SubstitutionRules rules;
    rules.scoreSampleN = false;
    return rules;
}

SubstitutionTexts regionSubstitution(QChar reference, QChar sample, int position, int fromPosition,
                                     int toPosition)
{
    if (!regionGuard(position, fromPosition, toPosition))
        return {};
    return substitutionStep(QString::number(position), reference, sample, regionSubstitutionRules());
}

WalkOptions regionWalkOptions(int fromPosition, int toPosition)
{
    WalkOptions options;
    options.restrictToRegion = true;
    options.fromPosition = fromPosition;
    options.toPosition = toPosition;
    options.endWalkCytosineAnchors.clear();
    options.substitution = regionSubstitutionRules();
    return options;
}

bool sampleCoversRegion(const AlignedRows &rows, int fromPosition, int toPosition)
{
    static const QString readLetters = QStringLiteral("ACGTURYKMSWBHV");
    const QString &reference = rows.reference;
    const QString &sample = rows.sample;
    // Positions are counted as the walk counts them: the leading pad is position 0.
    int referenceGapCount = 0;
    // Column 0 is the leading pad; the loop stops at the shorter row, so sample letters past the
    // reference row are never read.
    for (int column = 1; column < reference.size() && column < sample.size(); ++column) {
        if (reference.at(column) == u'-') {
            ++referenceGapCount;
            continue;
        }
        // Gap columns before this one do not count as positions: column 10 after two reference gap
        // columns is position 8.
        const int position = column - referenceGapCount;
        if (position > toPosition)
            break;
        if (position >= fromPosition && readLetters.contains(sample.at(column).toUpper()))
            return true;
    }
    return false;
}
