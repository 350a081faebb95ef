/*
 * Runs the two search-driven look-ups. Each splits the text into terms, empties the table, reads a
 * table file and appends the matching rows.
 */
#include "databaselookup.h"
#include "lookup/diseasequery.h"
#include "lookup/profilelookup.h"
#include "tablerows.h"

#include <QTableWidget>

namespace {

const QString diseaseTablePath = QStringLiteral(":/phylotree/disease.txt");

} // namespace

void lookUpProfiles(const QString &searchText, int regionIndex, const ProfileTablePaths &paths,
                    bool highlightDifferences, QTableWidget *table)
{
    const QStringList terms = searchTerms(searchText);
    if (!terms.isEmpty()) {
        clearTableRows(table);
        // A regionIndex of 0 picks the whole-genome path and 1 the path without the D-loop. Any
        // other value, such as 2 or -1, picks the D-loop path.
        const QString &path = regionIndex == 0 ? paths.whole : regionIndex == 1 ? paths.withoutDloop : paths.dloop;
        // If the file cannot be read, the table is left emptied rather than restored.
        if (const std::optional<QList<ProfileTableLine>> lines = readProfileTableLines(path))
            appendTableRows(table, profileLookup(terms, *lines, highlightDifferences));
    }
    // This runs outside the term check, so a text without terms re-fits the unchanged rows.
    table->resizeRowsToContents();
}

void queryDiseases(const QString &text, QTableWidget *table)
{
    const QStringList terms = searchTerms(text);
    if (terms.isEmpty())
        return;
    clearTableRows(table);
    if (const std::optional<QList<DiseaseRecord>> records = readDiseaseTable(diseaseTablePath))
        appendTableRows(table, diseaseQuery(terms, *records));
    table->resizeRowsToContents();
}
