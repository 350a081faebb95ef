#include "classification/classifyseqdloop.h"

#include "classification/controlregion.h"
#include "classification/sequenceclassification.h"

classifySeqDloop::classifySeqDloop(const QString &refSeq, const QString &profilePath,
                                   const QStringList &files)
    : profilePath(profilePath), files(files), refSeq(refSeq)
{
}

classifySeqDloop::~classifySeqDloop()
{
    requestInterruption();
    wait();
}

void classifySeqDloop::run()
{
    classifyFiles<ControlRegionReference>(refSeq, profilePath, files, std::nullopt,
                                          &classifyControlRegionSample);
}
