#include "classification/matching.h"
#include "notation/notation.h"
#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

namespace {

const QString insertion5899 = QStringLiteral("5899+C");
const QString marker5899 = QStringLiteral("5899+XC");

} // namespace

void polyC5899Rule(VariantSet &scoringSet)
{
    QString insertion = QStringLiteral("5899+");
    for (int count = 1; count <= 5; ++count) {
        insertion += u'C';
        if (scoringSet.contains(insertion)) {
            scoringSet.insert(marker5899);
            return;
        }
    }
}

MatchResult profileMatchScore(const ProfileTable &table, const VariantSet &scoringSet)
{
    // Each sample variant is looked up once; a haplogroup's score is then a count over the
    // numbers of its items.
    std::vector<unsigned char> held(std::size_t(table.distinctItemCount()), 0);
    for (const QString &variant : scoringSet.values()) {
        const int id = table.itemId(variant);
        if (id >= 0)
            held[std::size_t(id)] = 1;
    }

    MatchResult result;
    int bestScore = -100;
    for (int k = 0; k < table.size(); ++k) {
        const int *begin = table.profileItemsBegin(k);
        const int *end = table.profileItemsEnd(k);
        int matched = 0;
        for (const int *item = begin; item != end; ++item)
            matched += held[std::size_t(*item)];
        const int score = 2 * matched - int(end - begin);
        if (score > bestScore) {
            bestScore = score;
            result.bestHaplogroups = {k};
        } else if (score == bestScore) {
            result.bestHaplogroups.append(k);
        }
    }

    for (const int k : std::as_const(result.bestHaplogroups)) {
        QStringList missing;
        for (const QString &item : table.haplogroupProfiles().at(k)) {
            if (!scoringSet.contains(item))
                missing.append(item);
        }
        if (!missing.isEmpty())
            result.missingEntries.append(haplogroupEntry(table.haplogroupNames().at(k), missing));
    }
    return result;
}

QString haplogroupEntry(const QString &name, const QStringList &texts)
{
    return name + u':' + texts.join(QStringLiteral(", "));
}

QStringList sortByPosition(const QStringList &texts)
{
    std::map<uint, QStringList> buckets;
    for (const QString &text : texts)
        buckets[positionKey(text)].append(text);
    QStringList elements;
    elements.reserve(qsizetype(buckets.size()));
    for (const auto &[key, bucket] : buckets)
        elements.append(bucket.join(QStringLiteral(", ")));
    return elements;
}

QStringList privateVariants(const ProfileTable &table, const QList<int> &bestHaplogroups,
                            const QStringList &sampleVariants)
{
    QStringList entries;
    for (const int k : bestHaplogroups) {
        const QStringList &profile = table.haplogroupProfiles().at(k);
        const QSet<QString> held(profile.cbegin(), profile.cend());
        const bool holds5899 = held.contains(marker5899) || held.contains(insertion5899);
        QStringList remaining;
        for (const QString &variant : sampleVariants) {
            if (held.contains(variant))
                continue;
            if (holds5899 && (variant == marker5899 || variant == insertion5899))
                continue;
            remaining.append(variant);
        }
        if (!remaining.isEmpty())
            entries.append(haplogroupEntry(table.haplogroupNames().at(k), sortByPosition(remaining)));
    }
    return entries;
}

ClassificationResult classificationResult(const ProfileTable &table, const VariantSet &scoringSet,
                                          const QStringList &reportedVariants)
{
    const MatchResult match = profileMatchScore(table, scoringSet);
    QStringList names;
    for (const int k : match.bestHaplogroups)
        names.append(table.haplogroupNames().at(k));

    ClassificationResult result;
    result.haplogroups = names.join(QStringLiteral(", "));
    result.missing = match.missingEntries.join(QStringLiteral("; "));
    result.privateVariants = privateVariants(table, match.bestHaplogroups, reportedVariants)
                                     .join(QStringLiteral("; "));
    result.variants = sortByPosition(reportedVariants).join(QStringLiteral(", "));
    return result;
}
