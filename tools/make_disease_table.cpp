// Writes the disease association table: one record a line, key TAB disease TAB status,
// lines joined by CR LF, no line end after the last.
// Usage: make_disease_table key_records.tsv mmutation.tsv rtmutation.tsv quoted_records.tsv out
//
// key_records.tsv gives, for every disease key in table order, the MITOMAP (2014) record(s)
// it stands for. Each record's texts are checked against the MITOMAP table it names, so the
// table holds MITOMAP's own words. quoted_records.tsv holds the few records whose texts are
// fixed otherwise (a MITOMAP record split into one record per disease, a status spelled
// differently): the records given there replace the key's MITOMAP records, and an empty
// disease field keeps MITOMAP's disease text. A key without any MITOMAP record is left out.
#include "generatorio.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {

struct Record
{
    QString key;
    QString disease;
    QString status;
    int table = 0; // 0 coding and control region, 1 rRNA and tRNA
};

// Column index of a header name; the build stops if the column is missing.
int column(const QStringList &header, const QString &name, const QString &path)
{
    const int i = header.indexOf(name);
    if (i < 0)
        fail(QStringLiteral("%1: no column \"%2\"").arg(path, name));
    return i;
}

// A MITOMAP table by record id, as (allele, disease, status).
QHash<QString, QStringList> readMitomapTable(const QString &path)
{
    const QList<QStringList> rows = readTsv(path);
    const QStringList &header = rows.first();
    const int id = column(header, QStringLiteral("id"), path);
    const int allele = column(header, QStringLiteral("allele"), path);
    const int disease = column(header, QStringLiteral("dz"), path);
    const int status = column(header, QStringLiteral("status"), path);
    QHash<QString, QStringList> table;
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        if (row.size() != header.size())
            fail(QStringLiteral("%1: line %2 has %3 fields").arg(path).arg(r + 1).arg(row.size()));
        table.insert(row.at(id), {row.at(allele), row.at(disease), row.at(status)});
    }
    return table;
}

int leadingPosition(const QString &key)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    return digits.match(key).captured().toInt();
}

bool isPlainField(const QString &text)
{
    if (text.isEmpty() || text != text.trimmed())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        fail(QStringLiteral("usage: make_disease_table key_records.tsv mmutation.tsv rtmutation.tsv "
                            "quoted_records.tsv out"));
    const QList<QHash<QString, QStringList>> mitomap = {readMitomapTable(args.at(2)),
                                                        readMitomapTable(args.at(3))};
    const QStringList tableNames = {QStringLiteral("mmutation"), QStringLiteral("rtmutation")};

    const QString keysPath = args.at(1);
    const QList<QStringList> keyRows = readTsv(keysPath);
    const QStringList &header = keyRows.first();
    const int keyColumn = column(header, QStringLiteral("key"), keysPath);
    const int matchColumn = column(header, QStringLiteral("match"), keysPath);
    const int tableColumn = column(header, QStringLiteral("src_table"), keysPath);
    const int idColumn = column(header, QStringLiteral("src_id"), keysPath);
    const int alleleColumn = column(header, QStringLiteral("src_allele"), keysPath);
    const int diseaseColumn = column(header, QStringLiteral("src_disease"), keysPath);
    const int statusColumn = column(header, QStringLiteral("src_status"), keysPath);

    QList<Record> records;
    for (int r = 1; r < keyRows.size(); ++r) {
        const QStringList row = keyRows.at(r);
        if (row.size() != header.size())
            fail(QStringLiteral("%1: line %2 has %3 fields").arg(keysPath).arg(r + 1).arg(row.size()));
        if (row.at(matchColumn) == QLatin1String("missing"))
            continue; // no MITOMAP record to take a disease or status from
        const int table = tableNames.indexOf(row.at(tableColumn));
        if (table < 0)
            fail(QStringLiteral("%1: line %2 names no known table").arg(keysPath).arg(r + 1));
        const QStringList source = mitomap.at(table).value(row.at(idColumn));
        if (source != QStringList{row.at(alleleColumn), row.at(diseaseColumn), row.at(statusColumn)})
            fail(QStringLiteral("%1: line %2 differs from %3 record %4")
                     .arg(keysPath).arg(r + 1).arg(row.at(tableColumn), row.at(idColumn)));
        records.append({row.at(keyColumn), source.at(1), source.at(2), table});
    }

    const QString quotedPath = args.at(4);
    const QList<QStringList> quotedRows = readTsv(quotedPath);
    QStringList quotedKeys;
    QHash<QString, QList<Record>> quoted;
    for (int r = 1; r < quotedRows.size(); ++r) {
        const QStringList &row = quotedRows.at(r);
        if (row.size() != 3)
            fail(QStringLiteral("%1: line %2 has %3 fields").arg(quotedPath).arg(r + 1).arg(row.size()));
        if (!quotedKeys.contains(row.at(0)))
            quotedKeys << row.at(0);
        quoted[row.at(0)].append({row.at(0), row.at(1), row.at(2), 0});
    }
    for (const QString &key : quotedKeys) {
        const auto first = std::find_if(records.begin(), records.end(),
                                         [&](const Record &r) { return r.key == key; });
        if (first == records.end())
            fail(QStringLiteral("%1: key %2 has no MITOMAP record").arg(quotedPath, key));
        QList<Record> replacement = quoted.value(key);
        const qsizetype count = std::count_if(records.begin(), records.end(),
                                              [&](const Record &r) { return r.key == key; });
        for (Record &record : replacement) {
            record.table = first->table;
            if (record.disease.isEmpty()) {
                if (count != 1 || replacement.size() != 1)
                    fail(QStringLiteral("%1: %2 keeps a MITOMAP disease text of several records")
                             .arg(quotedPath, key));
                record.disease = first->disease;
            }
        }
        const qsizetype at = first - records.begin();
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const Record &r) { return r.key == key; }),
                      records.end());
        for (qsizetype i = 0; i < replacement.size(); ++i)
            records.insert(at + i, replacement.at(i));
    }

    // By position; at one position the records of MITOMAP's coding and control region table
    // come before those of its RNA table, as in the lists the keys come from.
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
        const int pa = leadingPosition(a.key);
        const int pb = leadingPosition(b.key);
        return pa != pb ? pa < pb : a.table < b.table;
    });

    QStringList lines;
    for (const Record &record : records) {
        for (const QString &field : {record.key, record.disease, record.status}) {
            if (!isPlainField(field))
                fail(QStringLiteral("record of %1: field \"%2\" is empty, padded or not plain ASCII")
                         .arg(record.key, field));
        }
        lines << record.key + QLatin1Char('\t') + record.disease + QLatin1Char('\t') + record.status;
    }
    writeLines(args.at(5), lines, QStringLiteral("\r\n"), false);
    return 0;
}
