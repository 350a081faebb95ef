/*
 * Converts the variants text of one box to the other reference and shows one row per record in a
 * result table. The constructor picks the source and target boxes from the direction. It then
 * hands runTableAnalysis a lambda that reads the profile table and both compiled-in reference
 * texts and converts the source text. `result` is shared between the lambda and the constructor.
 * The target box is written only after runTableAnalysis returns true.
 */
#include "tranform.h"
#include "tableanalysis.h"
#include "conversion/referenceconversion.h"
#include "sequence/referencesequence.h"

#include <QPlainTextEdit>

tranform::tranform(QString profilePath, QPlainTextEdit *rcrsEdit, QPlainTextEdit *rsrsEdit, int direction,
                   QTableWidget *table, QLabel *status)
{
    const ConversionDirection conversion = conversionDirection(direction);
    QPlainTextEdit *sourceEdit = conversion == ConversionDirection::RcrsToRsrs ? rcrsEdit : rsrsEdit;
    QPlainTextEdit *targetEdit = conversion == ConversionDirection::RcrsToRsrs ? rsrsEdit : rcrsEdit;

    ReferenceConversion result;
    // `result` is captured by reference: the lambda fills it, and its target text is read after
    // runTableAnalysis returns.
    const bool converted = runTableAnalysis(table, status, QString(), nullptr, RowScroll::FollowLastRow, [&] {
        const std::optional<ProfileTable> profiles = readProfileTable(profilePath);
        // Both texts are compiled in: only a broken build lacks one.
        const QString rcrsSeq = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
        const QString rsrsSeq = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
        if (!profiles || rcrsSeq.isEmpty() || rsrsSeq.isEmpty())
            return AnalysisRows{AnalysisRows::Failure::ProfileTableUnreadable, {}};
        result = convertVariantText(sourceEdit->toPlainText(), conversion, *profiles,
                                    conversionRegion(profilePath), rcrsSeq, rsrsSeq);
        return AnalysisRows{AnalysisRows::Failure::None, result.rows};
    });
    // A false return, as for an unreadable profile table, leaves both boxes untouched.
    if (converted)
        targetEdit->setPlainText(result.targetText);
}
