#pragma once
#include <QHash>
#include <QString>

// Interspecies conservation index by reference position: position text (as written in the
// table, e.g. "4216") to the index text, shown exactly as written.
using ConservationTable = QHash<QString, QString>;

// Reads a table of lines "position<TAB>value" (CR LF or LF line ends; runs of tabs count as one
// separator, fields after the second are ignored, lines with fewer than two fields skipped; a
// position met again takes the later value). A file that cannot be read gives an empty table.
ConservationTable readConservationTable(const QString &path);

// The compiled-in table ":/phylotree/ci.txt", read once.
const ConservationTable &builtInConservationTable();
