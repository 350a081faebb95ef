// FASTA files: the reader, the cleaning, and the per-sample pipeline. The pipeline runs against
// the first 600 letters of rCRS, so that each input aligns in a fraction of a millisecond
// while the walk still meets its cytosine tracts (310, 573) and both ends.
#include "fuzzsupport.h"

#include "classification/profiletable.h"
#include "classification/sequenceclassification.h"
#include "notation/indelnotationtable.h"
#include "notation/patterns.h"
#include "sequence/referencesequence.h"
#include "sequence/sequenceinput.h"

#include <QRegularExpression>

namespace {
struct Setup
{
    QString refSeq;
    ReferenceRow row;
    ProfileTable profiles;
    IndelNotationTable indelNotation;
};

const Setup &setup()
{
    static const Setup s = [] {
        ensureApplication();
        const QString window = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt")).left(600);
        FUZZ_REQUIRE(window.size() == 600);
        return Setup{window, ReferenceRow::forReference(window),
                     readProfileTable(QStringLiteral(":/phylotree/16/dlooprCRS.txt"), PositionRegion{1, 600})
                             .value_or(ProfileTable()),
                     rcrsIndelNotationTable()};
    }();
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Setup &s = setup();
    static const QRegularExpression wordsOnly = unicodePattern(QStringLiteral("^\\w*$"));
    FuzzInputFile input(data, size, "sample.fasta");
    const FastaFile file = readFastaSamples(input.path);
    FUZZ_REQUIRE(file.opened);
    for (const FastaSample &sample : file.samples) {
        const QString cleaned = cleanSequence(sample.sequence);
        FUZZ_REQUIRE(wordsOnly.match(cleaned).hasMatch());
        if (cleaned.size() > 800)
            continue; // the pipeline's cost grows with the length; short records find the bugs
        const ClassificationResult result =
                classifySequenceSample(s.row, s.refSeq, s.profiles, s.indelNotation, sample);
        FUZZ_REQUIRE(result.sampleName == sample.name);
    }
    return 0;
}
