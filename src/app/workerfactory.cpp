#include "workerfactory.h"

WorkerFactory::~WorkerFactory() = default;

std::unique_ptr<SequenceWorker> WorkerFactory::create(TabKind kind, const QString &refSeq,
                                                      const QString &profilePath, const QStringList &files,
                                                      int fromPosition, int toPosition)
{
    // The classifiers are built here as they arrive: classifySeq for the whole genome and
    // the genome without the control region, classifySeqDloop for the control region,
    // classifySeqOptional (with the region bounds) for a chosen region.
    switch (kind) {
    case TabKind::Whole:
    case TabKind::WithoutDloop:
    case TabKind::Dloop:
    case TabKind::Optional:
        break;
    }
    Q_UNUSED(refSeq)
    Q_UNUSED(profilePath)
    Q_UNUSED(files)
    Q_UNUSED(fromPosition)
    Q_UNUSED(toPosition)
    return nullptr;
}
