#pragma once
#include <QString>

// The two rows of one alignment as text, column for column: `reference` runs from the
// reference row's first letter (the leading pad "N") to its last letter (the trailing pad),
// and `sample` holds the sample letter or "-" in every one of those columns, followed by
// any sample letters that stand after the reference row's last column (the overhang).
// So sample.size() >= reference.size(), and index i of both is alignment column i.
struct AlignedRows
{
    QString reference;
    QString sample;
};
