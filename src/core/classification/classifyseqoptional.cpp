/*
 * Runs the region classifier: the profile table is cut to the chosen inclusive bounds, and each
 * sample goes through classifySequenceSample with region options built once per run.
 */
#include "classification/classifyseqoptional.h"

#include "sequence/alignment.h"
#include "sequence/regionwalk.h"

SequencePipelineOptions regionPipelineOptions(int fromPosition, int toPosition)
{
    SequencePipelineOptions options;
    // The walk options carry the same bounds as the profile region, so variants and profiles are
    // judged on the same stretch of the reference.
    options.walk = regionWalkOptions(fromPosition, toPosition);
    options.maxIndelNotationItems = 5;
    return options;
}

classifySeqOptional::classifySeqOptional(const QString &refSeq, const QString &profilePath,
                                         const QStringList &files, int fromPosition, int toPosition)
    : SequenceWorker(refSeq, profilePath, files), fromPosition(fromPosition), toPosition(toPosition)
{
}

classifySeqOptional::~classifySeqOptional()
{
    requestInterruption();
    wait();
}

void classifySeqOptional::run()
{
    // Built once per run rather than per sample; it lives until run returns, which covers every
    // call classifyFiles makes to the lambda.
    const SequencePipelineOptions options = regionPipelineOptions(fromPosition, toPosition);
    // The region passed here cuts the profiles; options.walk limits which aligned differences
    // count as variants.
    classifyFiles<ReferenceRow>(PositionRegion{fromPosition, toPosition},
                                [this, &options](const ReferenceRow &reference, const ProfileTable &profiles,
                                                 const IndelNotationTable &indelNotation,
                                                 const FastaSample &sample) {
                                    return classifySequenceSample(reference, refSeq, profiles, indelNotation,
                                                                  sample, options);
                                });
}
