#include "classification/matching.h"
#include "notation/notation.h"
#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

namespace {

const QString insertion5899 = QStringLiteral("5899+C");
const QString marker5899 = QStringLiteral("5899+XC");

// Items held, per haplogroup in table order, counted through the index.
std::vector<int> heldCountsByIndex(const ProfileTable &table, const VariantSet &scoringSet)
{
    std::vector<int> held(std::size_t(table.size()), 0);
    for (const QString &variant : scoringSet.values()) {
        const int id = table.itemId(variant);
        if (id < 0)
            continue;
        for (const int *k = table.itemProfilesBegin(id); k != table.itemProfilesEnd(id); ++k)
            ++held[std::size_t(*k)];
    }
    return held;
}

// The same counts by a pass over every profile's items.
std::vector<int> heldCountsByScan(const ProfileTable &table, const VariantSet &scoringSet)
{
    std::vector<unsigned char> sampleHolds(std::size_t(table.distinctItemCount()), 0);
    for (const QString &variant : scoringSet.values()) {
        const int id = table.itemId(variant);
        if (id >= 0)
            sampleHolds[std::size_t(id)] = 1;
    }
    std::vector<int> held(std::size_t(table.size()), 0);
    for (int k = 0; k < table.size(); ++k) {
        for (const int *item = table.profileItemsBegin(k); item != table.profileItemsEnd(k); ++item)
            held[std::size_t(k)] += sampleHolds[std::size_t(*item)];
    }
    return held;
}

} // namespace

MatchResult profileMatchScore(const ProfileTable &table, const VariantSet &scoringSet, MatchRoad road)
{
    const std::vector<int> held = road == MatchRoad::Index ? heldCountsByIndex(table, scoringSet)
                                                           : heldCountsByScan(table, scoringSet);
    MatchResult result;
    int bestScore = -100;
    for (int k = 0; k < table.size(); ++k) {
        const int score = 2 * held[std::size_t(k)] - table.profileItemCount(k);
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

namespace {

// What follows a best haplogroup's name in its private entry: all the sample's variants, a
// text of its own (an index into a list of them), or nothing (no entry).
constexpr int allVariants = -1;
constexpr int nothingPrivate = -2;

int privatePart(const QStringList &profile, const QStringList &sampleVariants, QStringList &ownTexts)
{
    // A best haplogroup whose profile holds none of the sample's variants keeps them all: on a
    // short region thousands of haplogroups with an empty profile tie, and they share the one
    // sorted text rather than sorting the same variants again for each.
    if (profile.isEmpty())
        return allVariants;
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
    if (remaining.size() == sampleVariants.size())
        return allVariants;
    if (remaining.isEmpty())
        return nothingPrivate;
    ownTexts.append(sortByPosition(remaining).join(QStringLiteral(", ")));
    return int(ownTexts.size() - 1);
}

} // namespace

QString privateVariants(const ProfileTable &table, const QList<int> &bestHaplogroups,
                        const QStringList &sampleVariants, const QString &sortedVariants)
{
    if (sampleVariants.isEmpty())
        return QString();
    QStringList ownTexts;
    std::vector<int> parts;
    parts.reserve(std::size_t(bestHaplogroups.size()));
    for (const int k : bestHaplogroups)
        parts.push_back(privatePart(table.haplogroupProfiles().at(k), sampleVariants, ownTexts));
    const auto partText = [&](int part) -> const QString & {
        return part == allVariants ? sortedVariants : ownTexts.at(part);
    };

    // The text is written once, into room reserved for all of it: a whole variant list on a
    // short region repeats the sample's variants in thousands of entries, megabytes a cell,
    // and building the entries first and joining them after copied each cell twice over.
    const QString separator = QStringLiteral("; ");
    qsizetype size = -separator.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] != nothingPrivate)
            size += separator.size() + table.haplogroupNames().at(bestHaplogroups.at(i)).size() + 1
                    + partText(parts[i]).size();
    }
    QString text;
    text.reserve(qMax<qsizetype>(0, size));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == nothingPrivate)
            continue;
        if (!text.isEmpty())
            text += separator;
        text += table.haplogroupNames().at(bestHaplogroups.at(i));
        text += u':';
        text += partText(parts[i]);
    }
    return text;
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
    result.variants = sortByPosition(reportedVariants).join(QStringLiteral(", "));
    result.privateVariants = privateVariants(table, match.bestHaplogroups, reportedVariants, result.variants);
    return result;
}
