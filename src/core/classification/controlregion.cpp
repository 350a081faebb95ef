#include "classification/controlregion.h"

#include "classification/sequenceclassification.h"
#include "notation/notation.h"
#include "sequence/variantwalk.h"

#include <array>
#include <cstring>

namespace {

constexpr int lastStartPositionShown = 576;
constexpr int firstEndPositionShown = 16024;

// The letters each place of the junction motif allows.
constexpr int motifLength = 15;
const std::array<const char *, motifLength> junctionMotif{"G", "A", "TC", "C", "A", "C", "AG", "G",
                                                          "GA", "TGC", "C", "T", "A", "T", "C"};

bool motifAt(const QString &text, qsizetype index)
{
    for (int k = 0; k < motifLength; ++k) {
        const char16_t c = text.at(index + k).unicode();
        if (c == 0 || c > 127 || !std::strchr(junctionMotif[k], char(c)))
            return false;
    }
    return true;
}

QString padded(const QString &letters)
{
    return QStringLiteral("N") + letters + QStringLiteral("N");
}

// What the end walk adds to a window index: the end window is the reference's last 569
// letters, so its first position is 16001 on both references.
int endWindowOffset(const QString &refSeq)
{
    return int(refSeq.size()) - endWindowLength;
}

WalkOptions startWalk()
{
    WalkOptions options;
    options.midWalkCytosineAnchors = {573};
    options.endWalkCytosineAnchors = {573};
    options.reportOverhang = false;
    // A start piece that stops before 600 leaves the window's tail uncovered; the alignment
    // leaves it there, free, and the walk does not take it for a deletion.
    options.openLastPosition = startWindowLength;
    return options;
}

WalkOptions endWalk(const QString &refSeq)
{
    WalkOptions options;
    options.positionOffset = endWindowOffset(refSeq);
    options.midWalkCytosineAnchors.clear();
    options.endWalkCytosineAnchors.clear();
    // An end piece that begins after 16001 leaves the window's head uncovered.
    options.openFirstPosition = options.positionOffset + 1;
    return options;
}

} // namespace

JunctionPieces splitAtJunction(const QString &cleanedSequence)
{
    JunctionPieces pieces;
    // The last motif with a letter on either side; one at the very start (a sample read from
    // position 1, a whole genome) or the very end is no junction.
    qsizetype junction = -1;
    for (qsizetype index = cleanedSequence.size() - motifLength - 1; index >= 1; --index) {
        if (motifAt(cleanedSequence, index)) {
            junction = index;
            break;
        }
    }
    if (junction < 0)
        return pieces;

    pieces.junctionFound = true;
    const QString start = cleanedSequence.mid(junction);
    const QString end = cleanedSequence.left(junction);
    if (start.size() >= shortestUsedPiece)
        pieces.startPiece = QStringLiteral("N") + start.left(startWindowLength);
    if (end.size() >= shortestUsedPiece)
        pieces.endPiece = end.right(endWindowLength) + QStringLiteral("N");
    return pieces;
}

bool controlRegionFilter(const QString &variant)
{
    const uint key = positionKey(variant);
    if (key <= lastStartPositionShown)
        return !variant.endsWith(QLatin1String("-600d"));
    return key >= firstEndPositionShown;
}

ControlRegionReference ControlRegionReference::forReference(const QString &refSeq)
{
    return ControlRegionReference{refSeq, ReferenceRow(padded(refSeq.left(startWindowLength))),
                                  ReferenceRow(padded(refSeq.right(endWindowLength)))};
}

void deriveControlRegionVariants(const ControlRegionReference &reference, const JunctionPieces &pieces,
                                 VariantSet &scoringSet, VariantSet &reportedSet)
{
    // A window aligned with itself would give nothing, so a piece that its window stands for
    // is not aligned at all.
    if (!pieces.startPiece.isEmpty()) {
        deriveVariants(alignToReference(reference.startWindow, pieces.startPiece, OpenReferenceEnd::Trailing),
                       reference.refSeq, startWalk(), scoringSet, reportedSet);
    }
    if (!pieces.endPiece.isEmpty()) {
        deriveVariants(alignToReference(reference.endWindow, pieces.endPiece, OpenReferenceEnd::Leading),
                       reference.refSeq, endWalk(reference.refSeq), scoringSet, reportedSet);
    }
}

ClassificationResult classifyControlRegionSample(const ControlRegionReference &reference,
                                                 const ProfileTable &profiles,
                                                 const IndelNotationTable &indelNotation,
                                                 const FastaSample &sample)
{
    // The pieces get pads of their own, so the cleaned text is split without them.
    const QString paddedSequence = cleanSequence(sample.sequence);
    const JunctionPieces pieces = splitAtJunction(paddedSequence.mid(1).chopped(1));

    ClassificationResult result;
    result.sampleName = sample.name;
    // Without letters to read, the reference's own haplogroup would be a confident answer
    // for data that was never read.
    if (!pieces.junctionFound) {
        result.haplogroups = QString::fromLatin1(junctionNotFoundText);
        return result;
    }
    if (pieces.startPiece.isEmpty() && pieces.endPiece.isEmpty()) {
        result.haplogroups = QString::fromLatin1(piecesTooShortText);
        return result;
    }

    VariantSet scoringSet;
    VariantSet reportedSet;
    deriveControlRegionVariants(reference, pieces, scoringSet, reportedSet);

    // The one six-item row of the indel notation table is for sequences that lack positions
    // 1-353; a control-region sample begins at position 1.
    SequencePipelineOptions options;
    options.maxIndelNotationItems = 5;
    options.reportsVariant = controlRegionFilter;
    result = classifyVariantSets(profiles, indelNotation, std::move(scoringSet), std::move(reportedSet),
                                 options);
    result.sampleName = sample.name;
    return result;
}
