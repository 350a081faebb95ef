/*
 * Builds indel notation tables from the compiled-in rows and applies one of them to a pair of
 * variant sets. Both tables come from the same rows in the same order; the rCRS table keeps only
 * the rows flagged for it, so the RSRS table holds every row. chooseIndelNotationTable picks a
 * table by the reference base at position 73. applyIndelNotationTable then rewrites the sets row
 * by row, so a row can remove items that a later row would need.
 */
#include "notation/indelnotationtable.h"

namespace {

IndelNotationTable compiledRows(bool rcrsOnly)
{
    IndelNotationTable table;
    for (int i = 0; i < indelNotationRowCount; ++i) {
        const IndelNotationRow &row = indelNotationRows[i];
        if (rcrsOnly && !row.inRcrsTable)
            continue;
        table.alignedForms.append(QString::fromLatin1(row.alignedForm));
        table.canonicalForms.append(QString::fromLatin1(row.canonicalForm));
    }
    return table;
}

} // namespace

IndelNotationTable rsrsIndelNotationTable()
{
    return compiledRows(false);
}

IndelNotationTable rcrsIndelNotationTable()
{
    return compiledRows(true);
}

IndelNotationTable chooseIndelNotationTable(const QString &refSeq)
{
    // A reference shorter than 73 letters gets the empty table, and applying that table changes
    // nothing.
    if (refSeq.size() < 73)
        return {};
    // Index 72 is position 73 in 1-based numbering.
    if (refSeq.at(72) == u'G')
        return rsrsIndelNotationTable();
    if (refSeq.at(72) == u'A')
        return rcrsIndelNotationTable();
    return {};
}

void applyIndelNotationTable(const IndelNotationTable &table, VariantSet &scoringSet,
                             VariantSet &reportedSet, int maxAlignedItems)
{
    for (int i = 0; i < table.size(); ++i) {
        // Each form is stored as one comma-joined text and is split here into its items.
        const QStringList aligned = table.alignedForms.at(i).split(u',');
        const QStringList canonical = table.canonicalForms.at(i).split(u',');
        const bool removeOnly = canonical.first() == QLatin1String("-");
        bool applies;
        if (removeOnly) {
            // Only the first item is checked and maxAlignedItems is not applied, yet every aligned
            // item is removed below.
            applies = scoringSet.contains(aligned.first());
        } else {
            // A row whose aligned form has more items than the limit (6 by default) never applies.
            applies = aligned.size() <= maxAlignedItems;
            for (qsizetype k = 0; applies && k < aligned.size(); ++k)
                applies = scoringSet.contains(aligned.at(k));
        }
        if (!applies)
            continue;
        for (const QString &item : aligned) {
            scoringSet.remove(item);
            reportedSet.remove(item);
        }
        if (removeOnly)
            continue;
        for (const QString &item : canonical) {
            scoringSet.insert(item);
            reportedSet.insert(item);
        }
    }
}
