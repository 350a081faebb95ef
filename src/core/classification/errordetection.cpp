/*
 * Turns an error-detection file into one table row per record. readErrorDetectionRecords pairs
 * each variants line with a later claimed line. findErrorRow parses the variants, scores them
 * against every profile and checks each claimed haplogroup. findErrorRows runs this through
 * analyseInputFile, so the profile table is read before the input. A claimed name that is absent
 * from the table gives no judgement.
 */
#include "classification/errordetection.h"
#include "classification/matching.h"
#include "notation/patterns.h"
#include "notation/variantlist.h"

namespace {

const QRegularExpression &wordCharacterPattern()
{
    // Each thread compiles its own copy once, so analyses on several threads never share one
    // QRegularExpression object.
    thread_local const QRegularExpression pattern = unicodePattern(QStringLiteral("\\w"));
    return pattern;
}

} // namespace

bool isClaimedLine(const QString &line)
{
    return line.startsWith(u'#');
}

QList<ErrorDetectionRecord> readErrorDetectionRecords(const QStringList &lines)
{
    QList<ErrorDetectionRecord> records;
    QString name;
    QString pending; // the variants line that waits for its claimed line; empty when none
    for (const QString &line : lines) {
        // A name line starts a new record and drops a waiting variants line, so a variants line
        // only pairs with the name before it.
        if (isNameLine(line)) {
            name = nameOfNameLine(line);
            pending.clear();
        } else if (!isClaimedLine(line) && holdsDigit(line)) {
            // A later line holding a digit replaces the waiting one; other lines without digits
            // are skipped.
            pending = line;
        } else if (isClaimedLine(line) && !pending.isEmpty()) {
            const QString claimedText = line.mid(1);
            // A claimed line without a word character, such as "#" alone or "# ;", leaves the
            // variants line waiting for a later claimed line.
            if (!claimedText.contains(wordCharacterPattern()))
                continue;
            records.append({name, pending, claimedText});
            // Clearing the name means that a second variants and claimed pair with no new name
            // line gets an empty name.
            name.clear();
            pending.clear();
        }
    }
    return records;
}

QSet<QString> claimedHaplogroups(const QString &claimedText)
{
    const QStringList names = splitAtSeparators(claimedText, Semicolons::Separate);
    return QSet<QString>(names.cbegin(), names.cend());
}

QStringList judgementList(const ProfileTable &table, const QSet<QString> &claimed, const VariantSet &sample)
{
    QStringList judgements;
    // The loop walks the table rather than the claimed set, so judgements come in table order.
    for (int k = 0; k < table.size(); ++k) {
        const QString &name = table.haplogroupNames().at(k);
        if (!claimed.contains(name))
            continue;
        QStringList missing;
        for (const QString &item : table.haplogroupProfiles().at(k)) {
            if (!sample.contains(item))
                missing.append(item);
        }
        // For example, with a claimed H1 whose profile is A, B and a sample holding only A, the
        // entry is "H1:B"; if the sample holds both, it is "H1:No".
        judgements.append(missing.isEmpty() ? name + QStringLiteral(":No") : haplogroupEntry(name, missing));
    }
    return judgements;
}

QStringList findErrorRow(const ProfileTable &table, const ErrorDetectionRecord &record, const QString &reference)
{
    const QStringList tokens = parseVariantLine(record.variantsLine);
    const VariantSet set = sampleSet(tokens, reference);
    const MatchResult match = profileMatchScore(table, set);
    QStringList recommendation;
    for (const int k : match.bestHaplogroups)
        recommendation.append(table.haplogroupNames().at(k));
    return {record.name,
            judgementList(table, claimedHaplogroups(record.claimedText), set).join(QStringLiteral("; ")),
            recommendation.join(QStringLiteral(", ")),
            match.missingEntries.join(QStringLiteral("; ")),
            tokens.join(QStringLiteral(", "))};
}

AnalysisRows findErrorRows(const QString &reference, const QString &profilePath, const QString &inputPath)
{
    return analyseInputFile(profilePath, std::nullopt, inputPath, [&](const ProfileTable &table, const QStringList &lines) {
        QList<QStringList> rows;
        for (const ErrorDetectionRecord &record : readErrorDetectionRecords(lines))
            rows.append(findErrorRow(table, record, reference));
        return rows;
    });
}
