#pragma once
#include <QSet>
#include <QString>

// The variants with a disease record that the "Potential Pathogeneity" view points out, in
// canonical notation: the distinct canonical forms of the disease association table's keys,
// in the order of their first record, less "195", "15662" and "16189", whose only keys
// ("C195C", "A15662A", "C16189C") name no change and are added by position instead.

// The 528 texts in that order.
extern const char *const diseaseVariantList[528];

// The same texts as a set, built once; membership is exact and case-sensitive.
const QSet<QString> &diseaseVariantSet();
