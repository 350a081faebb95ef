#pragma once
#include <QList>
#include <QStringList>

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
