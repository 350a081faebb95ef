/*
 * Runs the control-region classifier on the worker thread, handing each sample to
 * classifyControlRegionSample with no region.
 */
#include "classification/classifyseqdloop.h"

#include "classification/controlregion.h"
#include "classification/sequenceclassification.h"

classifySeqDloop::classifySeqDloop(const QString &refSeq, const QString &profilePath,
                                   const QStringList &files)
    : SequenceWorker(refSeq, profilePath, files)
{
}

classifySeqDloop::~classifySeqDloop()
{
    requestInterruption();
    wait();
}

void classifySeqDloop::run()
{
    // No lambda is needed: ControlRegionReference carries refSeq itself.
    classifyFiles<ControlRegionReference>(std::nullopt, &classifyControlRegionSample);
}
