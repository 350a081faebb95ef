#pragma once
#include <QChar>
#include <QString>
#include <optional>

// Canonical notation of one base change. `position` is written as given (the walk passes
// decimal digits; readers of typed variants may pass the digits as typed). The letters are
// compared exactly: lower case, N as reference, U, B, D, H, V and two-base codes that do
// not contain the reference base give no result.
std::optional<QString> substitutionNotation(const QString &position, QChar reference, QChar observed);
// The same for letters held as text; anything but a single character gives no result.
std::optional<QString> substitutionNotation(const QString &position, const QString &reference,
                                            const QString &observed);

// The bases an IUPAC letter stands for, in alphabetical order ("R": "AG", "N": "ACGT"); empty
// for any other character, lower case included.
QString iupacBases(QChar letter);

// The base a transition reaches: A and G are each other's partner, C and T likewise; any
// other letter is its own partner. A bare position stands for the partner of the reference
// base there.
QChar transitionPartner(QChar base);

// What one column with two letters adds to the scoring set and to the reported set.
// An empty text means that nothing goes into that set.
struct SubstitutionTexts
{
    QString scoring;
    QString reported;
};

// A call that a classifier may keep out of the scoring set (it then reaches the reported set
// only): a sample N.
struct SubstitutionRules
{
    bool scoreSampleN = true;
};

// The substitution step of the column walk: the scoring set gets the resolved change, the
// reported set the change with a two-base code kept as read; a reference N gives nothing,
// any letter without a resolution is written as read into both sets.
SubstitutionTexts substitutionStep(const QString &position, QChar reference, QChar sample,
                                   const SubstitutionRules &rules = {});

// The number written by the leading digits of a variant text ("8281-8289d" -> 8281);
// 0 when the text does not begin with a digit or the number does not fit.
uint positionKey(const QString &text);
