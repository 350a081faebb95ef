#pragma once
#include "classification/profiletable.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// The rows of a synchronous analysis that reads a profile table and an input file, one row of
// cell texts per record in input order, and which of its two files could not be opened.
struct AnalysisRows
{
    enum class Failure {
        None,
        ProfileTableUnreadable, // a compiled-in table: nothing is reported
        InputUnreadable         // the user's file: the window says so
    };
    Failure failure = Failure::None;
    QList<QStringList> rows;
};

// The common road of those analyses: the profile table (restricted to `region` when given),
// then the lines of the input file, then `rowsOf` on both. The table is read first, so a
// missing table is told apart from a missing input.
AnalysisRows analyseInputFile(
        const QString &profilePath, const std::optional<PositionRegion> &region, const QString &inputPath,
        const std::function<QList<QStringList>(const ProfileTable &, const QStringList &)> &rowsOf);

// `row(0)` to `row(count - 1)`, computed on every core, in input order. `row` runs on several
// threads at once and may only read what they share. A variant list on a short region makes a
// row of megabytes, whose writing into fresh memory is most of its cost; spread over the cores
// it no longer holds the window for seconds.
QList<QStringList> rowsInOrder(qsizetype count, const std::function<QStringList(qsizetype)> &row);
