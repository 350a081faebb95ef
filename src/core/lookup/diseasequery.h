#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The disease query of the "Database" tab over the compiled-in disease association table
// (one record per line: variant key in rCRS numbering, disease text, status text, separated by
// tabs; the table is MITOMAP's, and its records and keys are counted nowhere in the program).

struct DiseaseRecord
{
    QString key;
    QString disease;
    QString status;

    bool operator==(const DiseaseRecord &other) const
    {
        return key == other.key && disease == other.disease && status == other.status;
    }
};

// The records of a disease table in line order. Each line is cut at tabs, empty pieces
// dropped; the first three pieces are key, disease and status, further pieces are ignored,
// and a line with fewer than three is passed over. No result when the file cannot be opened.
std::optional<QList<DiseaseRecord>> readDiseaseTable(const QString &path);

// The rows (key, status, disease) of the records whose key one of the terms matches. A term is
// a regular expression searched anywhere in the key, with "+" taken literally so that
// insertion keys match themselves; a term that does not compile matches nothing. Keys come in
// the order of their first line, each once, its records latest line first.
QList<QStringList> diseaseQuery(const QStringList &terms, const QList<DiseaseRecord> &records);
