#include "classification/classifyseq.h"

#include "sequence/alignment.h"
#include "classification/sequenceclassification.h"

classifySeq::classifySeq(const QString &refSeq, const QString &profilePath, const QStringList &files)
    : profilePath(profilePath), files(files), refSeq(refSeq)
{
}

classifySeq::~classifySeq()
{
    requestInterruption();
    wait();
}

void classifySeq::run()
{
    classifyFiles<ReferenceRow>(refSeq, profilePath, files, std::nullopt,
                                [this](const ReferenceRow &reference, const ProfileTable &profiles,
                                       const IndelNotationTable &indelNotation, const FastaSample &sample) {
                                    return classifySequenceSample(reference, refSeq, profiles, indelNotation,
                                                                  sample);
                                });
}
