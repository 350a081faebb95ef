#pragma once
#include "classification/profiletable.h"
#include "notation/variantset.h"
#include <QList>
#include <QString>
#include <QStringList>

struct MatchResult
{
    // Table indices of the best-scoring haplogroups, in table order.
    QList<int> bestHaplogroups;
    // One haplogroupEntry per best haplogroup that lacks items of its profile, in the same
    // order, the items in profile order.
    QStringList missingEntries;
};

// How the held items are counted: through the table's index of profiles by item, visiting
// only the profiles that hold a sample variant, or by a pass over every profile's items (the
// plain road, kept as the reference of the tests and the benchmark). Both give the same result.
enum class MatchRoad { Index, Scan };

// Scores every haplogroup as 2 x items held - profile size (an item written twice counts
// twice) and keeps every haplogroup of the highest score, provided it is at least -100.
MatchResult profileMatchScore(const ProfileTable &table, const VariantSet &scoringSet,
                              MatchRoad road = MatchRoad::Index);

// "name:text, text, ..."
QString haplogroupEntry(const QString &name, const QStringList &texts);

// Texts ordered by their leading number, the texts of one number joined ", " into one
// element in their input order; texts without a leading number first.
QStringList sortByPosition(const QStringList &texts);

// Per best haplogroup, the sample's variants that its profile does not hold, decided text by
// text, as haplogroupEntry texts ordered by position, joined "; ": the text of the Private cell.
// "5899+C" and "5899+XC" are not private when the profile holds either of them. A haplogroup
// with nothing private has no entry. `sortedVariants` is sortByPosition of `sampleVariants`
// joined ", ", which the entry of every haplogroup that holds none of them repeats.
QString privateVariants(const ProfileTable &table, const QList<int> &bestHaplogroups,
                        const QStringList &sampleVariants, const QString &sortedVariants);

// The six strings of one sample's classification result.
struct ClassificationResult
{
    QString sampleName;
    QString haplogroups;     // best haplogroups joined ", "
    QString missing;         // missing entries joined "; "
    QString privateVariants; // private entries joined "; "
    QString variants;        // the sample's variants sorted by position, joined ", "
    QString status;

    QStringList fields() const
    {
        return {sampleName, haplogroups, missing, privateVariants, variants, status};
    }
};

// The matching part of a classification: scores the scoring set, and reports the sample's
// variants (normally the reported set; a classifier that shows only part of them passes
// that part) sorted by position and as private variants. Name and status are left empty.
ClassificationResult classificationResult(const ProfileTable &table, const VariantSet &scoringSet,
                                          const QStringList &reportedVariants);
