#include "classification/analysisrows.h"
#include "notation/variantlist.h"

AnalysisRows analyseInputFile(
        const QString &profilePath, const std::optional<PositionRegion> &region, const QString &inputPath,
        const std::function<QList<QStringList>(const ProfileTable &, const QStringList &)> &rowsOf)
{
    AnalysisRows result;
    const std::optional<ProfileTable> table = readProfileTable(profilePath, region);
    if (!table) {
        result.failure = AnalysisRows::Failure::ProfileTableUnreadable;
        return result;
    }
    const std::optional<QStringList> lines = readTextLines(inputPath);
    if (!lines) {
        result.failure = AnalysisRows::Failure::InputUnreadable;
        return result;
    }
    result.rows = rowsOf(*table, *lines);
    return result;
}
