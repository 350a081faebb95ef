#pragma once
#include "notation/variantset.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Samples given as lists of variants: a "fasta-like" file or text holds, per sample, a line of
// ">" and the name and then one line of variant tokens separated by commas and/or blanks.

// The lines of a text file as TextFileReader decodes them (textinput/textreader.h). No result
// when the file cannot be opened, so that a caller can tell an unreadable file from an empty one.
std::optional<QStringList> readTextLines(const QString &path);

// One sample: its name (empty when no name line stands before its variants line) and its
// variants line exactly as read.
struct VariantRecord
{
    QString name;
    QString variantsLine;

    bool operator==(const VariantRecord &other) const
    {
        return name == other.name && variantsLine == other.variantsLine;
    }
};

// True for a name line: its first character is ">".
bool isNameLine(const QString &line);
// The name of a name line: everything after the ">", untrimmed.
QString nameOfNameLine(const QString &line);
// True when the line holds a decimal digit anywhere.
bool holdsDigit(const QString &line);

// The record loop: a name line sets the current name; every other line that holds a digit is
// a variants line and gives one sample with the current name, which is then emptied; all
// other lines are ignored.
QList<VariantRecord> readVariantRecords(const QStringList &lines);

// The parts of a text between runs of white space and commas, empty parts dropped. Typed
// search terms, count lines and claimed haplogroups also take semicolons as separators.
enum class Semicolons { AreText, Separate };
QStringList splitAtSeparators(const QString &text, Semicolons semicolons = Semicolons::AreText);

// The tokens of a variants line, in line order with repeats: "ins" becomes "+", "del" and the
// word characters after it become "d", and the line is split at runs of blanks and commas.
QStringList parseVariantLine(const QString &line);

// The first run of decimal digits of a token, as typed, and the one word character right
// after it (empty when none follows). `position` is the digits read as an unsigned 32-bit
// number, 0 when the token holds no digit or the number does not fit.
struct TokenPosition
{
    QString digits;
    QString letter;
    uint position = 0;
};
TokenPosition tokenPosition(const QString &token);

// What normalizeVariant made of one token.
struct NormalizedVariant
{
    enum class Outcome {
        Canonical, // written in canonical notation against the reference base
        AsTyped,   // no rule resolves it: the token itself
        Dropped    // no usable position (0, or beyond the reference)
    };
    Outcome outcome = Outcome::Dropped;
    QString text; // empty when dropped

    bool isDropped() const { return outcome == Outcome::Dropped; }
};

// One typed token in canonical notation against `reference` (position p is the letter at
// index p - 1): the base after the first run of digits is written by substitutionNotation,
// without comparing any typed reference base; a token that no rule takes stays as typed;
// positions 0 and beyond the reference length drop the token.
NormalizedVariant normalizeVariant(const QString &token, const QString &reference);

// The set a sample is matched with: every token that is not dropped, normalised, in token
// order without repeats, completed by polyC5899Rule.
VariantSet sampleSet(const QStringList &tokens, const QString &reference);
