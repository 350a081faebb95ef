#include "sequence/alignment.h"

#include "sequence/sequenceinput.h"

#include <seqan/align.h>

#include <algorithm>
#include <string_view>

namespace {

using IupacText = seqan::String<seqan::Iupac>;
using Alignment = seqan::Align<IupacText, seqan::ArrayGaps>;
using AlignmentRow = seqan::Row<Alignment>::Type;

// Sample letters before the reference always cost nothing; those after it cost nothing in
// the alignment proper and are paid as gaps when the tie at the trailing pads is checked.
// Reference letters that the sample does not cover are gaps like any other, except at an
// open end (OpenReferenceEnd), where they cost nothing.
enum class TrailingSampleLetters { Free, Paid };
// AlignConfig<reference letters before the sample, sample letters before the reference,
// sample letters after the reference, reference letters after the sample>: true is free.
template <bool leadingReferenceFree, bool trailingReferenceFree>
using FreeSampleEnds = seqan::AlignConfig<leadingReferenceFree, true, true, trailingReferenceFree>;
template <bool leadingReferenceFree, bool trailingReferenceFree>
using FreeLeadingSampleEnd = seqan::AlignConfig<leadingReferenceFree, true, false, trailingReferenceFree>;

char alignmentLetter(uint c)
{
    constexpr std::string_view letters = "ACGTURYSWKMBDHVN";
    if (c >= 'a' && c <= 'z')
        c -= 'a' - 'A';
    if (c < 128 && letters.find(char(c)) != std::string_view::npos)
        return char(c);
    return 'N';
}

// By code point, so that a character outside the Basic Multilingual Plane is one N, not two.
IupacText toIupac(const QString &text)
{
    IupacText letters;
    const QList<uint> codePoints = text.toUcs4();
    seqan::reserve(letters, codePoints.size(), seqan::Exact());
    for (const uint c : codePoints)
        seqan::appendValue(letters, seqan::Iupac(alignmentLetter(c)));
    return letters;
}

template <bool leadingReferenceFree, bool trailingReferenceFree>
int alignWith(Alignment &alignment, TrailingSampleLetters trailing)
{
    static const seqan::Score<int, seqan::Simple> scoring(1, -2, -1, -3);
    if (trailing == TrailingSampleLetters::Free) {
        return seqan::globalAlignment(alignment, scoring,
                                      FreeSampleEnds<leadingReferenceFree, trailingReferenceFree>(),
                                      seqan::Gotoh());
    }
    return seqan::globalAlignment(alignment, scoring,
                                  FreeLeadingSampleEnd<leadingReferenceFree, trailingReferenceFree>(),
                                  seqan::Gotoh());
}

int align(Alignment &alignment, const IupacText &reference, const IupacText &sample,
          TrailingSampleLetters trailing, OpenReferenceEnd openEnd)
{
    seqan::resize(seqan::rows(alignment), 2);
    seqan::assignSource(seqan::row(alignment, 0), reference);
    seqan::assignSource(seqan::row(alignment, 1), sample);
    switch (openEnd) {
    case OpenReferenceEnd::Leading:
        return alignWith<true, false>(alignment, trailing);
    case OpenReferenceEnd::Trailing:
        return alignWith<false, true>(alignment, trailing);
    case OpenReferenceEnd::None:
        break;
    }
    return alignWith<false, false>(alignment, trailing);
}

int lastColumn(const AlignmentRow &row)
{
    return int(seqan::length(row)) - 1;
}

int firstLetterColumn(const AlignmentRow &row)
{
    return int(seqan::toViewPosition(row, 0));
}

int lastLetterColumn(const AlignmentRow &row)
{
    return int(seqan::toViewPosition(row, seqan::length(seqan::source(row)) - 1));
}

QString rowText(const AlignmentRow &row, int firstColumn, int lastColumn)
{
    QString text;
    text.reserve(lastColumn - firstColumn + 1);
    auto it = seqan::iter(row, firstColumn);
    for (int column = firstColumn; column <= lastColumn; ++column, ++it) {
        if (seqan::isGap(it))
            text += QLatin1Char('-');
        else
            text += QLatin1Char(seqan::convert<char>(seqan::getValue(it)));
    }
    return text;
}

QString lettersText(const IupacText &letters)
{
    QString text;
    text.reserve(int(seqan::length(letters)));
    for (const seqan::Iupac letter : letters)
        text += QLatin1Char(seqan::convert<char>(letter));
    return text;
}

// Reading each row from its own first letter would shift one row against the other whenever
// they start in different columns; both are cut at the reference's pads instead, so that
// equal indexes are the columns the alignment paired.
AlignedRows readRows(const Alignment &alignment)
{
    const AlignmentRow &reference = seqan::row(alignment, 0);
    const AlignmentRow &sample = seqan::row(alignment, 1);
    const int first = firstLetterColumn(reference);
    const int last = lastLetterColumn(reference);
    const int sampleLast = std::max(last, lastLetterColumn(sample));
    return AlignedRows{rowText(reference, first, last), rowText(sample, first, sampleLast)};
}

} // namespace

struct ReferenceRow::Letters
{
    IupacText iupac;
};

ReferenceRow::ReferenceRow(const QString &paddedText)
    : letters(std::make_shared<const Letters>(Letters{toIupac(paddedText)}))
{
}

ReferenceRow ReferenceRow::forReference(const QString &refSeq)
{
    return ReferenceRow(QStringLiteral("N") + refSeq + QStringLiteral("N"));
}

QString alignmentLetters(const QString &text)
{
    return lettersText(toIupac(text));
}

AlignedRows alignToReference(const ReferenceRow &reference, const QString &paddedSequence,
                             OpenReferenceEnd openEnd)
{
    const IupacText &referenceLetters = reference.letters->iupac;
    const IupacText sampleLetters = toIupac(paddedSequence);
    if (seqan::empty(referenceLetters))
        return AlignedRows();
    if (seqan::empty(sampleLetters))
        return AlignedRows{lettersText(referenceLetters),
                           QString(int(seqan::length(referenceLetters)), QLatin1Char('-'))};

    Alignment alignment;
    const int score = align(alignment, referenceLetters, sampleLetters, TrailingSampleLetters::Free, openEnd);
    // At equal scores the aligner ends at the top-most best cell of the last column, which
    // leaves the two trailing pads apart when the sample has one letter more than the
    // reference at its end. Closing the trailing end finds the alignment that pairs them;
    // it is the one taken when it scores the same.
    const AlignmentRow &referenceRow = seqan::row(alignment, 0);
    if (lastLetterColumn(referenceRow) < lastColumn(referenceRow)) {
        Alignment closed;
        if (align(closed, referenceLetters, sampleLetters, TrailingSampleLetters::Paid, openEnd) == score)
            return readRows(closed);
    }
    return readRows(alignment);
}

AlignedRows alignSample(const ReferenceRow &reference, const QString &rawSequence)
{
    return alignToReference(reference, cleanSequence(rawSequence));
}
