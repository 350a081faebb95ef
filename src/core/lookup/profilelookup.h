#pragma once
#include "classification/profiletable.h"
#include <QList>
#include <QStringList>

// The haplogroup profile look-up of the "Database" tab: the rows (haplogroup, variants joined
// ", ") that typed haplogroup names give against the lines of one profile table. It runs on
// every keystroke, so only the profiles of the rows shown are cut into variants.

// The search terms of a typed text: the pieces between semicolons, commas and white space, in
// the order typed, repeats kept.
QStringList searchTerms(const QString &text);

// One term: every haplogroup whose name the pattern "^" + term matches, in table order. The
// term is a regular expression as typed; one that does not compile matches nothing.
QList<QStringList> prefixSearch(const QString &term, const QList<ProfileTableLine> &table);

// Two or more terms: the haplogroups named exactly, in the order typed, repeats kept; a term
// that names none adds nothing. With `highlightDifferences` every variant that not all found
// haplogroups share is written with a leading "*".
QList<QStringList> comparison(const QStringList &terms, const QList<ProfileTableLine> &table,
                              bool highlightDifferences);

// The rows of one run: no rows without a term, a prefix search for one, a comparison for more.
QList<QStringList> profileLookup(const QStringList &terms, const QList<ProfileTableLine> &table,
                                 bool highlightDifferences);
