// FASTA files: the reader, the cleaning, and the three per-sample pipelines. The first byte
// chooses the pipeline (its value modulo 3), the rest is the file:
//  0  the whole-genome pipeline against the first 600 letters of rCRS, so that each input
//     aligns in a fraction of a millisecond while the walk still meets its cytosine tracts
//     (310, 573) and both ends;
//  1  the control-region pipeline: the cut at the junction 16569/1 and the two windows of the
//     real reference (600 and 569 letters, so it is as cheap);
//  2  the chosen-region pipeline on the same 600-letter window, the region chosen by the first
//     byte from a few, one of them a single position.
#include "fuzzsupport.h"

#include "classification/classifyseqoptional.h"
#include "classification/controlregion.h"
#include "classification/profiletable.h"
#include "classification/sequenceclassification.h"
#include "notation/indelnotationtable.h"
#include "notation/patterns.h"
#include "sequence/referencesequence.h"
#include "sequence/sequenceinput.h"

#include <QRegularExpression>

namespace {

constexpr int windowLength = 600;
constexpr PositionRegion regions[] = {{1, 600}, {100, 400}, {300, 300}, {560, 600}};
constexpr int regionCount = int(sizeof regions / sizeof regions[0]);

struct Setup
{
    QString window;
    ReferenceRow windowRow;
    ProfileTable windowProfiles;
    IndelNotationTable indelNotation;
    ControlRegionReference controlRegion;
    ProfileTable controlRegionProfiles;
    QList<ProfileTable> regionProfiles;
};

const Setup &setup()
{
    static const Setup s = [] {
        ensureApplication();
        const QString rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
        FUZZ_REQUIRE(rcrs.size() == 16569);
        const QString window = rcrs.left(windowLength);
        Setup loaded{window,
                     ReferenceRow::forReference(window),
                     readProfileTable(QStringLiteral(":/phylotree/16/dlooprCRS.txt"), PositionRegion{1, windowLength})
                             .value_or(ProfileTable()),
                     rcrsIndelNotationTable(),
                     ControlRegionReference::forReference(rcrs),
                     readProfileTable(QStringLiteral(":/phylotree/16/dlooprCRS.txt")).value_or(ProfileTable()),
                     {}};
        for (const PositionRegion &region : regions)
            loaded.regionProfiles.append(
                    readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt"), region).value_or(ProfileTable()));
        FUZZ_REQUIRE(loaded.controlRegionProfiles.size() > 1000 && loaded.regionProfiles.last().size() > 4000);
        return loaded;
    }();
    return s;
}

} // namespace

// The tables are read before the first input, outside the time allowed per input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Setup &s = setup();
    static const QRegularExpression wordsOnly = unicodePattern(QStringLiteral("^\\w*$"));
    if (size == 0)
        return 0;
    const int pipeline = data[0] % 3;
    const int regionChoice = (data[0] / 3) % regionCount;
    FuzzInputFile input(data + 1, size - 1, "sample.fasta");
    const FastaFile file = readFastaSamples(input.path);
    FUZZ_REQUIRE(file.opened == readsAsText(input.bytes));
    for (const FastaSample &sample : file.samples) {
        const QString cleaned = cleanSequence(sample.sequence);
        FUZZ_REQUIRE(wordsOnly.match(cleaned).hasMatch());
        // The pipeline's cost grows with the length; short records find the bugs.
        if (cleaned.size() > (pipeline == 1 ? 1400 : 800))
            continue;
        ClassificationResult result;
        switch (pipeline) {
        case 0:
            result = classifySequenceSample(s.windowRow, s.window, s.windowProfiles, s.indelNotation, sample);
            break;
        case 1:
            result = classifyControlRegionSample(s.controlRegion, s.controlRegionProfiles, s.indelNotation, sample);
            break;
        default: {
            const PositionRegion &region = regions[regionChoice];
            result = classifySequenceSample(s.windowRow, s.window, s.regionProfiles.at(regionChoice),
                                            s.indelNotation, sample,
                                            regionPipelineOptions(region.fromPosition, region.toPosition));
            break;
        }
        }
        FUZZ_REQUIRE(result.sampleName == sample.name);
        FUZZ_REQUIRE(!result.haplogroups.isEmpty());
    }
    return 0;
}
