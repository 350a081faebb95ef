#pragma once
#include "notation/variantset.h"
#include <QString>
#include <QStringList>

// Groups of variants as the column walk writes them (aligned forms) and the same sequence in
// the notation of the profile tables (canonical forms; "-" drops the group). Row i of the
// table is (alignedForms[i], canonicalForms[i]).
struct IndelNotationTable
{
    QStringList alignedForms;
    QStringList canonicalForms;

    int size() const { return int(alignedForms.size()); }
};

// One row of the compiled-in rows, which are generated from data/indelnotation.tsv.
struct IndelNotationRow
{
    const char *alignedForm;
    const char *canonicalForm;
    bool inRcrsTable;
};
extern const IndelNotationRow indelNotationRows[];
extern const int indelNotationRowCount;

IndelNotationTable rsrsIndelNotationTable();
IndelNotationTable rcrsIndelNotationTable();

// The table for the reference in use, told by its base at position 73 (G: RSRS, A: rCRS);
// an empty table for any other reference.
IndelNotationTable chooseIndelNotationTable(const QString &refSeq);

// Rewrites both sets row by row, in row order, each row seeing what the rows before it left.
// A row applies when the scoring set holds every item of its aligned form and that form has
// at most maxAlignedItems items (a remove-only row needs only its first item).
void applyIndelNotationTable(const IndelNotationTable &table, VariantSet &scoringSet,
                             VariantSet &reportedSet, int maxAlignedItems = 6);
