#pragma once
#include "classification/analysisrows.h"
#include "classification/profiletable.h"
#include "notation/variantset.h"
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Error detection: samples that come with the haplogroups someone assigned them. Per sample an
// error-detection file holds a name line (">" and the name), a variants line and a claimed
// line ("#" and the claimed haplogroups).

struct ErrorDetectionRecord
{
    QString name;
    QString variantsLine; // as read
    QString claimedText;  // everything after the "#"

    bool operator==(const ErrorDetectionRecord &other) const
    {
        return name == other.name && variantsLine == other.variantsLine && claimedText == other.claimedText;
    }
};

// True for a claimed line: its first character is "#". Such a line is never a variants line.
bool isClaimedLine(const QString &line);

// The record loop of an error-detection file. A variants line waits for a claimed line that
// holds a word character; a name line or a later variants line drops a waiting one; a claimed
// line with nothing waiting is ignored; name and waiting line are emptied after each record.
QList<ErrorDetectionRecord> readErrorDetectionRecords(const QStringList &lines);

// The claimed haplogroup names: the text split at runs of blanks, commas and semicolons, the
// separators the manual's examples use ("B4; D4; F4"). No haplogroup name holds any of them.
QSet<QString> claimedHaplogroups(const QString &claimedText);

// Per table entry whose name is claimed, in table order: its missing variants as a
// haplogroupEntry, or "name:No" when it misses none.
QStringList judgementList(const ProfileTable &table, const QSet<QString> &claimed,
                          const VariantSet &sample);

// The five cells of one record: Name, Missing of your judgement (the judgement list joined
// "; "), Recommendation (best haplogroups joined ", "), Missing of recommendation (joined "; "),
// Variants (the tokens joined ", ").
QStringList findErrorRow(const ProfileTable &table, const ErrorDetectionRecord &record,
                         const QString &reference);

// Checks every record of the error-detection file against the profile table at profilePath.
// The table is read first; a table that cannot be opened ends the run before the file is
// touched.
AnalysisRows findErrorRows(const QString &reference, const QString &profilePath, const QString &inputPath);
