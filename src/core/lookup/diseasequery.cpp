/*
 * Reads the tab-separated disease table into records and answers a query over them.
 * readDiseaseTable yields the records in line order. diseaseQuery first gathers, for each distinct
 * key, the indices of its lines. It then tests each key once against the patterns compiled from
 * the terms, and writes out the records of the keys that match.
 */
#include "lookup/diseasequery.h"
#include "notation/patterns.h"
#include <QFile>
#include <algorithm>
#include <QHash>
#include <QTextStream>

std::optional<QList<DiseaseRecord>> readDiseaseTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QList<DiseaseRecord> records;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        records.append({fields.at(0), fields.at(1), fields.at(2)});
    }
    return records;
}

namespace {

// Each term compiled once per query, not once per key: Qt warns on every match attempt of an
// invalid pattern, and "(" is on the way to "(A|G)3243".
QList<QRegularExpression> keyPatterns(const QStringList &terms)
{
    QList<QRegularExpression> patterns;
    for (QString term : terms) {
        // Only "+" is escaped; every other metacharacter in a term keeps its regular-expression
        // meaning.
        term.replace(QLatin1Char('+'), QLatin1String("\\+"));
        QRegularExpression pattern = unicodePattern(term);
        // A term that does not compile is dropped; when every term is dropped, the list is empty,
        // no key matches and the query gives no rows.
        if (pattern.isValid())
            patterns.append(pattern);
    }
    return patterns;
}

} // namespace

QList<QStringList> diseaseQuery(const QStringList &terms, const QList<DiseaseRecord> &records)
{
    QStringList keyOrder;
    // Line indices are appended while counting upward, so each key's list is ascending.
    QHash<QString, QList<qsizetype>> linesOfKey;
    for (qsizetype line = 0; line < records.size(); ++line) {
        auto it = linesOfKey.find(records.at(line).key);
        if (it == linesOfKey.end()) {
            keyOrder.append(records.at(line).key);
            // insert returns an iterator to the new empty list, so the append below lands in it.
            it = linesOfKey.insert(records.at(line).key, {});
        }
        it->append(line);
    }

    const QList<QRegularExpression> patterns = keyPatterns(terms);
    QList<QStringList> rows;
    for (const QString &key : std::as_const(keyOrder)) {
        // One matching term is enough, and a key matched by several terms is still written once,
        // since the loop runs over keys.
        const bool matched = std::any_of(patterns.cbegin(), patterns.cend(), [&](const QRegularExpression &pattern) {
            return pattern.match(key).hasMatch();
        });
        if (!matched)
            continue;
        const QList<qsizetype> &lines = linesOfKey.constFind(key).value();
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            const DiseaseRecord &record = records.at(*line);
            rows.append({record.key, record.status, record.disease});
        }
    }
    return rows;
}
