#pragma once
#include "classification/profiletable.h"
#include "notation/variantlist.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Variant lists rewritten from one reference to the other. rCRS and RSRS are numbered alike and
// differ by a substitution at 50 positions (and at 523 and 524, where RSRS holds N); a variant
// anywhere else reads the same against either reference.

enum class ConversionDirection { RcrsToRsrs, RsrsToRcrs };

// The "Direction:" index of the "Transform" tab: 0 converts from rCRS, every other index from
// RSRS.
ConversionDirection conversionDirection(int index);

// The positions, as decimal texts in ascending order from "73" to "16519", at which the two
// reference texts hold different bases (523 and 524 are not among them).
const QStringList &referenceDiffPositions();

// The part of the genome whose variants a run shows, after the profile table it was given.
enum class ConversionRegion { Whole, WithoutControlRegion, ControlRegion };

// Read off the file name that ends the table's path: "whole[rCRS].txt" the whole genome,
// "dloop[rCRS].txt" the control region (1-576 and 16024 on), any other name the rest.
ConversionRegion conversionRegion(const QString &profilePath);
bool inConversionRegion(uint position, ConversionRegion region);

// A record's variants keyed by the position text they were typed with (or by the whole token
// for a token no rule resolves). One value per key: writing a present key replaces its value
// and keeps its place. Values come out in the order in which their keys first arrived, so
// that texts of one position always stand in the same order.
class PositionKeyedVariants
{
public:
    void write(const QString &key, const QString &value);
    void remove(const QString &key);
    bool contains(const QString &key) const { return m_values.contains(key); }
    QString value(const QString &key) const { return m_values.value(key); }
    QStringList values() const;
    // The keys in the order of their first arrival.
    const QStringList &keys() const { return m_keys; }

private:
    QStringList m_keys;
    QHash<QString, QString> m_values;
};

// A record's typed tokens in canonical notation against the source reference.
struct SourceVariants
{
    // rCRS to RSRS: every stored value in token order, repeats kept; RSRS to rCRS: each
    // distinct value once, in the order of first arrival.
    QStringList sourceVariants;
    // The same values under their position text; the later of two tokens at one position text
    // wins.
    PositionKeyedVariants variantsByPosition;
};

// normalizeVariant against the source reference, each result stored under its typed position
// digits ("073G" gives "073" under "073"), and a token that no rule resolves stored whole under
// itself. Tokens without a usable position are dropped.
SourceVariants normalizeSourceVariants(const QStringList &tokens, const QString &sourceReference,
                                       ConversionDirection direction);

// Rewrites the entries under the difference positions relative to the target reference: no
// entry means the sample holds the source base, a bare position its transition partner, a
// position and letter that letter. Where no entry stands but a token kept as typed puts a
// deletion, an N or an ambiguity code without the source base at the position, the sample
// holds no source base there and nothing is added; such a deletion is written at its 3'-most
// equivalent place in the target reference ("247d" from rCRS becomes "249d"). Every other
// entry passes unchanged.
void convertDiffPositions(PositionKeyedVariants &variantsByPosition, const QString &sourceReference,
                          const QString &targetReference);

// sortByPosition of the variants whose leading number lies in the region; a variant without a
// leading number is dropped.
QStringList sortByPositionInRegion(const QStringList &variants, ConversionRegion region);

// One converted record: the five cells of its row (Name, Haplogroup, Missing, Variants (rCRS),
// Variants (RSRS)) and its two output texts, ">" + name and the converted variants + "\n".
struct ConvertedRecord
{
    QStringList row;
    QString header;
    QString variantsText;
};

// The match scores the typed variants, normalized against the source reference, so variants
// and profiles refer to one reference when the table is that of the source reference (the
// window passes the table of the chosen reference, which is also where the direction starts).
ConvertedRecord convertVariantRecord(const VariantRecord &record, ConversionDirection direction,
                                     const ProfileTable &profiles, ConversionRegion region,
                                     const QString &rcrsSeq, const QString &rsrsSeq);

// A whole run over a variants text in "fasta-like format": one row per record in text order and
// the target text, the records' output texts joined "\n".
struct ReferenceConversion
{
    QList<QStringList> rows;
    QString targetText;
    int sampleCount = 0;
};

ReferenceConversion convertVariantText(const QString &sourceText, ConversionDirection direction,
                                       const ProfileTable &profiles, ConversionRegion region,
                                       const QString &rcrsSeq, const QString &rsrsSeq);
