#include "lookup/profilelookup.h"
#include "notation/patterns.h"
#include "notation/variantlist.h"
#include <QHash>

namespace {

const QString variantSeparator = QStringLiteral(", ");

} // namespace

QStringList searchTerms(const QString &text)
{
    return splitAtSeparators(text, Semicolons::Separate);
}

QList<QStringList> prefixSearch(const QString &term, const QList<ProfileTableLine> &table)
{
    // Compiled once per search: Qt warns on every match attempt of an invalid pattern, and a
    // half-typed term such as "H1(" is invalid on its way to a valid one.
    const QRegularExpression pattern = unicodePattern(QLatin1Char('^') + term);
    QList<QStringList> rows;
    if (!pattern.isValid())
        return rows;
    for (const ProfileTableLine &line : table) {
        if (pattern.match(line.name).hasMatch())
            rows.append({line.name, profileItems(line.items).join(variantSeparator)});
    }
    return rows;
}

QList<QStringList> comparison(const QStringList &terms, const QList<ProfileTableLine> &table,
                              bool highlightDifferences)
{
    // A name on two lines stands for the profile of its later line.
    QHash<QString, qsizetype> lineOfName;
    lineOfName.reserve(table.size());
    for (qsizetype k = 0; k < table.size(); ++k)
        lineOfName.insert(table.at(k).name, k);

    QList<QStringList> found; // the profiles of the terms that name a haplogroup, as typed
    QStringList names;
    for (const QString &term : terms) {
        const auto it = lineOfName.constFind(term);
        if (it == lineOfName.constEnd())
            continue;
        names.append(term);
        found.append(profileItems(table.at(it.value()).items));
    }

    // A variant is shared when it occurs as often as haplogroups were found (a name typed
    // twice counts twice on both sides).
    QHash<QString, int> occurrences;
    if (highlightDifferences) {
        for (const QStringList &profile : std::as_const(found))
            for (const QString &variant : profile)
                ++occurrences[variant];
    }

    QList<QStringList> rows;
    rows.reserve(found.size());
    for (qsizetype k = 0; k < found.size(); ++k) {
        QStringList written = found.at(k);
        if (highlightDifferences) {
            for (QString &variant : written)
                if (occurrences.value(variant) != found.size())
                    variant.prepend(u'*');
        }
        rows.append({names.at(k), written.join(variantSeparator)});
    }
    return rows;
}

QList<QStringList> profileLookup(const QStringList &terms, const QList<ProfileTableLine> &table,
                                 bool highlightDifferences)
{
    if (terms.isEmpty())
        return {};
    if (terms.size() == 1)
        return prefixSearch(terms.first(), table);
    return comparison(terms, table, highlightDifferences);
}
