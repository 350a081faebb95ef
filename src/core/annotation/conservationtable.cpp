/*
 * Reads the conservation index table of tab-separated position/value lines into a hash. The
 * compiled-in table is kept in a function-local static that is built on its first use.
 */
#include "annotation/conservationtable.h"
#include "notation/variantlist.h"

ConservationTable readConservationTable(const QString &path)
{
    ConservationTable table;
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return table;
    for (const QString &line : *lines) {
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() >= 2)
            table.insert(fields.at(0), fields.at(1));
    }
    return table;
}

const ConservationTable &builtInConservationTable()
{
    // If the resource cannot be read, the table is empty and every lookup then gives an empty
    // value.
    static const ConservationTable table = readConservationTable(QStringLiteral(":/phylotree/ci.txt"));
    return table;
}
