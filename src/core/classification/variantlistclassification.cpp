/*
 * Classifies the samples of a typed variants list. Each record's line is parsed into tokens,
 * turned into a variant set against the reference, and matched against the profile table.
 * classifyVariantsFile runs this for every record of an input file, reading the table first
 * through analyseInputFile and building rows with rowsInOrder.
 */
#include "classification/variantlistclassification.h"
#include "classification/matching.h"

QStringList classifyVariantRecord(const ProfileTable &table, const VariantRecord &record,
                                  const QString &reference)
{
    const QStringList tokens = parseVariantLine(record.variantsLine);
    const VariantSet set = sampleSet(tokens, reference);
    // The sample set is both matched and searched for private variants, member by member.
    const ClassificationResult result = classificationResult(table, set, set.values());
    // The Variants cell shows the parsed tokens, not the set.
    return {record.name, result.haplogroups, result.missing, result.privateVariants,
            tokens.join(QStringLiteral(", "))};
}

AnalysisRows classifyVariantsFile(const QString &reference, const QString &profilePath,
                                  const QString &inputPath, const std::optional<PositionRegion> &region)
{
    return analyseInputFile(profilePath, region, inputPath, [&](const ProfileTable &table, const QStringList &lines) {
        const QList<VariantRecord> records = readVariantRecords(lines);
        return rowsInOrder(records.size(),
                           [&](qsizetype i) { return classifyVariantRecord(table, records.at(i), reference); });
    });
}
