/*
 * Runs the whole-genome classifier on the worker thread: each sample goes to
 * classifySequenceSample against the full reference, with no region and the default pipeline
 * options.
 */
#include "classification/classifyseq.h"

#include "sequence/alignment.h"
#include "classification/sequenceclassification.h"

classifySeq::classifySeq(const QString &refSeq, const QString &profilePath, const QStringList &files)
    : SequenceWorker(refSeq, profilePath, files)
{
}

classifySeq::~classifySeq()
{
    requestInterruption();
    wait();
}

void classifySeq::run()
{
    // The lambda reaches refSeq through this, the worker's own copy, so a reference changed in the
    // window meanwhile does not reach a running classification.
    classifyFiles<ReferenceRow>(std::nullopt,
                                [this](const ReferenceRow &reference, const ProfileTable &profiles,
                                       const IndelNotationTable &indelNotation, const FastaSample &sample) {
                                    return classifySequenceSample(reference, refSeq, profiles, indelNotation,
                                                                  sample);
                                });
}
