#include "sequence/alignment.h"

#include "sequence/sequenceinput.h"

#include <seqan/align.h>

#include <QSemaphore>

#include <algorithm>
#include <optional>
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
using FreeReferenceEnds = FreeSampleEnds<false, false>;
using FreeLeadingReferenceEnd = FreeLeadingSampleEnd<false, false>;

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

const seqan::Score<int, seqan::Simple> &scoring()
{
    static const seqan::Score<int, seqan::Simple> scheme(1, -2, -1, -3);
    return scheme;
}

// The diagonals a band admits, numbered as the aligner numbers them: reference letters
// consumed minus sample letters consumed.
struct Band
{
    int lower;
    int upper;
};

Band bandAround(int referenceLetters, int sampleLetters, int halfWidth)
{
    const int difference = referenceLetters - sampleLetters;
    return Band{std::min(0, difference) - halfWidth, std::max(0, difference) + halfWidth};
}

// A band at least as tall as the sample row holds as many cells as the full matrix and saves
// nothing.
bool bandSavesCells(const Band &band, int sampleLetters)
{
    return qint64(band.upper) - band.lower + 1 < qint64(sampleLetters) + 1;
}

// Full matrices take about a byte per cell (270 MB for a whole genome); several samples
// aligned at once must not add up to more than a few of them. Small matrices pass freely.
class MatrixBudget
{
public:
    static constexpr qint64 cellsPerPermit = 1 << 20;
    static constexpr int permits = 3 * 265; // three whole-genome matrices
    static constexpr qint64 freeCells = 32 * cellsPerPermit;

    explicit MatrixBudget(qint64 cells)
        : taken(cells <= freeCells ? 0 : int(std::min<qint64>(permits, (cells + cellsPerPermit - 1) / cellsPerPermit)))
    {
        if (taken > 0)
            semaphore().acquire(taken);
    }
    ~MatrixBudget()
    {
        if (taken > 0)
            semaphore().release(taken);
    }
    MatrixBudget(const MatrixBudget &) = delete;
    MatrixBudget &operator=(const MatrixBudget &) = delete;

private:
    static QSemaphore &semaphore()
    {
        static QSemaphore budget(permits);
        return budget;
    }
    int taken;
};

void prepare(Alignment &alignment, const IupacText &reference, const IupacText &sample)
{
    seqan::resize(seqan::rows(alignment), 2);
    seqan::assignSource(seqan::row(alignment, 0), reference);
    seqan::assignSource(seqan::row(alignment, 1), sample);
}

template <bool leadingReferenceFree, bool trailingReferenceFree>
int alignFullWith(Alignment &alignment, TrailingSampleLetters trailing)
{
    if (trailing == TrailingSampleLetters::Free)
        return seqan::globalAlignment(alignment, scoring(),
                                      FreeSampleEnds<leadingReferenceFree, trailingReferenceFree>(), seqan::Gotoh());
    return seqan::globalAlignment(alignment, scoring(),
                                  FreeLeadingSampleEnd<leadingReferenceFree, trailingReferenceFree>(), seqan::Gotoh());
}

// A traceback alignment in the band, or over the full matrix without one. Only the full
// matrix has open reference ends: the band's bound counts every uncovered reference letter.
int align(Alignment &alignment, const IupacText &reference, const IupacText &sample,
          TrailingSampleLetters trailing, const std::optional<Band> &band,
          OpenReferenceEnd openEnd = OpenReferenceEnd::None)
{
    prepare(alignment, reference, sample);
    const qint64 columns = qint64(seqan::length(reference)) + 1;
    const MatrixBudget budget(band ? (qint64(band->upper) - band->lower + 1) * columns
                                   : (qint64(seqan::length(sample)) + 1) * columns);
    if (band) {
        if (trailing == TrailingSampleLetters::Free)
            return seqan::globalAlignment(alignment, scoring(), FreeReferenceEnds(), band->lower,
                                          band->upper, seqan::Gotoh());
        return seqan::globalAlignment(alignment, scoring(), FreeLeadingReferenceEnd(), band->lower,
                                      band->upper, seqan::Gotoh());
    }
    switch (openEnd) {
    case OpenReferenceEnd::Leading:
        return alignFullWith<true, false>(alignment, trailing);
    case OpenReferenceEnd::Trailing:
        return alignFullWith<false, true>(alignment, trailing);
    case OpenReferenceEnd::None:
        break;
    }
    return alignFullWith<false, false>(alignment, trailing);
}

int scoreInBand(const IupacText &reference, const IupacText &sample, const Band &band)
{
    return seqan::globalAlignmentScore(reference, sample, scoring(), FreeReferenceEnds(), band.lower,
                                       band.upper, seqan::Gotoh());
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

struct AlignmentAccess
{
    static const IupacText &letters(const ReferenceRow &reference) { return reference.letters->iupac; }
};

namespace {

std::optional<AlignmentDetails> alignEmpty(const IupacText &referenceLetters, const IupacText &sampleLetters)
{
    if (seqan::empty(referenceLetters))
        return AlignmentDetails();
    if (seqan::empty(sampleLetters)) {
        AlignmentDetails details;
        details.rows = AlignedRows{lettersText(referenceLetters),
                                   QString(int(seqan::length(referenceLetters)), QLatin1Char('-'))};
        return details;
    }
    return std::nullopt;
}

// The alignment with its trailing-pad tie settled, in the band or over the full matrix.
AlignmentDetails alignSettled(const IupacText &referenceLetters, const IupacText &sampleLetters,
                              const std::optional<Band> &band, OpenReferenceEnd openEnd = OpenReferenceEnd::None)
{
    AlignmentDetails details;
    details.fullMatrix = !band;
    Alignment alignment;
    details.score = align(alignment, referenceLetters, sampleLetters, TrailingSampleLetters::Free, band, openEnd);
    details.tracebackRuns = 1;
    // At equal scores the aligner ends at the top-most best cell of the last column, which
    // leaves the two trailing pads apart when the sample has one letter more than the
    // reference at its end. Closing the trailing end finds the alignment that pairs them;
    // it is the one taken when it scores the same. In a band that holds every best
    // alignment, a closed alignment of that score is one of them, so the band finds it too.
    const AlignmentRow &referenceRow = seqan::row(alignment, 0);
    if (lastLetterColumn(referenceRow) < lastColumn(referenceRow)) {
        Alignment closed;
        ++details.tracebackRuns;
        if (align(closed, referenceLetters, sampleLetters, TrailingSampleLetters::Paid, band, openEnd)
                == details.score) {
            details.rows = readRows(closed);
            return details;
        }
    }
    details.rows = readRows(alignment);
    return details;
}

int letterCount(const IupacText &letters)
{
    return int(seqan::length(letters));
}

} // namespace

// Why a band can give the full matrix's alignment, letter for letter.
//
// Let n and m be the lengths of the reference row and the sample row. A cell of the matrix
// is (i, j): i sample letters and j reference letters consumed; its diagonal is k = j - i.
// An alignment starts in some (i0, 0), k <= 0 (leading sample letters are free), and ends in
// some (i1, n) with i1 <= m, k >= n - m (trailing sample letters are free). Between the two
// it takes D diagonal steps, H steps that consume a reference letter against a gap and V
// steps that consume a sample letter against a gap; D + H = n. A diagonal step scores at
// most +1, a gap letter -1, and every run of gaps 2 more for its opening, so with r runs
//     score <= D - H - V - 2r = n - 2H - V - 2r <= n - 2H - 2   when H >= 1.
// The band of half-width w admits the diagonals L = min(0, n - m) - w to
// U = max(0, n - m) + w. Only H steps raise k, by one each:
//  - an alignment that reaches k > U has climbed from k <= 0: H >= U + 1;
//  - one that reaches k < L must climb back to k >= n - m: H >= n - m - L + 1, and
//    n - m - L = max(0, n - m) + w, since n - m - min(0, n - m) = max(0, n - m).
// Either way H >= max(0, n - m) + w + 1, and its score is at most
//     B(w) = n - 4 - 2 (max(0, n - m) + w).
// So when the best score S inside the band is above B(w), every alignment that leaves the
// band scores below S: every best alignment of the full matrix lies in the band, and S is
// the full matrix's best score. The traceback then meets the same choices: a cell state on a
// best alignment has the same value in the band as in the full matrix (its best prefix,
// extended by a best suffix, would otherwise be a best alignment that leaves the band), and
// so has every predecessor that ties for it (each lies on a best alignment too), while a
// predecessor that does not tie in the full matrix scores no higher in the band. The same
// holds for the best cells of the last column, where the traceback starts. Both matrices
// thus break every tie alike and give the same alignment.
int bandBound(int referenceLetters, int sampleLetters, int halfWidth)
{
    return referenceLetters - 4 - 2 * (std::max(0, referenceLetters - sampleLetters) + halfWidth);
}

namespace {

// The narrowest half-width, at least `least`, whose bound lies below the score.
int certifyingHalfWidth(int referenceLetters, int sampleLetters, int score, int least)
{
    const int excess = bandBound(referenceLetters, sampleLetters, 0) - score;
    return std::max(least, excess < 0 ? 0 : excess / 2 + 1);
}

} // namespace

AlignmentDetails alignFullMatrix(const ReferenceRow &reference, const QString &paddedSequence)
{
    const IupacText &referenceLetters = AlignmentAccess::letters(reference);
    const IupacText sampleLetters = toIupac(paddedSequence);
    if (const std::optional<AlignmentDetails> empty = alignEmpty(referenceLetters, sampleLetters))
        return *empty;
    return alignSettled(referenceLetters, sampleLetters, std::nullopt);
}

BandedAlignment alignInBand(const ReferenceRow &reference, const QString &paddedSequence, int halfWidth)
{
    const IupacText &referenceLetters = AlignmentAccess::letters(reference);
    const IupacText sampleLetters = toIupac(paddedSequence);
    if (const std::optional<AlignmentDetails> empty = alignEmpty(referenceLetters, sampleLetters))
        return BandedAlignment{*empty, true};
    const int n = letterCount(referenceLetters);
    const int m = letterCount(sampleLetters);
    BandedAlignment banded;
    banded.details = alignSettled(referenceLetters, sampleLetters, bandAround(n, m, halfWidth));
    banded.details.halfWidth = halfWidth;
    banded.certified = banded.details.score > bandBound(n, m, halfWidth);
    return banded;
}

AlignmentDetails alignCertified(const ReferenceRow &reference, const QString &paddedSequence,
                                int firstHalfWidth)
{
    const IupacText &referenceLetters = AlignmentAccess::letters(reference);
    const IupacText sampleLetters = toIupac(paddedSequence);
    if (const std::optional<AlignmentDetails> empty = alignEmpty(referenceLetters, sampleLetters))
        return *empty;
    const int n = letterCount(referenceLetters);
    const int m = letterCount(sampleLetters);

    // A narrow score-only pass finds a score that some alignment reaches; the best score is
    // at least that, so the band whose bound lies below it certifies itself. A band that
    // fails all the same (it cannot, but the proof is checked, not assumed) is widened to
    // what its own score asks for.
    Band band = bandAround(n, m, firstHalfWidth);
    if (!bandSavesCells(band, m))
        return alignSettled(referenceLetters, sampleLetters, std::nullopt);
    int halfWidth = certifyingHalfWidth(n, m, scoreInBand(referenceLetters, sampleLetters, band), firstHalfWidth);
    int tracebackRuns = 0;
    for (;;) {
        band = bandAround(n, m, halfWidth);
        if (!bandSavesCells(band, m))
            break;
        AlignmentDetails details = alignSettled(referenceLetters, sampleLetters, band);
        details.tracebackRuns += tracebackRuns;
        details.halfWidth = halfWidth;
        if (details.score > bandBound(n, m, halfWidth))
            return details;
        tracebackRuns = details.tracebackRuns;
        halfWidth = certifyingHalfWidth(n, m, details.score, halfWidth + 1);
    }
    AlignmentDetails details = alignSettled(referenceLetters, sampleLetters, std::nullopt);
    details.tracebackRuns += tracebackRuns;
    return details;
}

AlignedRows alignToReference(const ReferenceRow &reference, const QString &paddedSequence,
                             OpenReferenceEnd openEnd)
{
    if (openEnd == OpenReferenceEnd::None)
        return alignCertified(reference, paddedSequence).rows;
    // A piece with an open end is aligned to a window of a few hundred letters: the full
    // matrix is small, and the band's bound does not hold where uncovered letters are free.
    const IupacText &referenceLetters = AlignmentAccess::letters(reference);
    const IupacText sampleLetters = toIupac(paddedSequence);
    if (const std::optional<AlignmentDetails> empty = alignEmpty(referenceLetters, sampleLetters))
        return empty->rows;
    return alignSettled(referenceLetters, sampleLetters, std::nullopt, openEnd).rows;
}

AlignedRows alignSample(const ReferenceRow &reference, const QString &rawSequence)
{
    return alignToReference(reference, cleanSequence(rawSequence));
}
