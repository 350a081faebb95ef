/*
 * Chooses the classifier class for a tab and builds it, unstarted, with the run's reference,
 * profile table and files.
 */
#include "workerfactory.h"

#include "classification/classifyseq.h"
#include "classification/classifyseqdloop.h"
#include "classification/classifyseqoptional.h"

WorkerFactory::~WorkerFactory() = default;

std::unique_ptr<SequenceWorker> WorkerFactory::create(TabKind kind, const QString &refSeq,
                                                      const QString &profilePath, const QStringList &files,
                                                      int fromPosition, int toPosition)
{
    switch (kind) {
    // Whole and WithoutDloop share one classifier class and differ only by the reference and
    // profile path passed in.
    case TabKind::Whole:
    case TabKind::WithoutDloop:
        return std::make_unique<classifySeq>(refSeq, profilePath, files);
    case TabKind::Dloop:
        return std::make_unique<classifySeqDloop>(refSeq, profilePath, files);
    case TabKind::Optional:
        return std::make_unique<classifySeqOptional>(refSeq, profilePath, files, fromPosition, toPosition);
    }
    // Reached only for a TabKind value outside the four enumerators; callers then skip the run.
    return nullptr;
}
