#pragma once
#include "classification/sequenceclassification.h"
#include "classification/sequenceworker.h"

#include <QString>
#include <QStringList>

// Classifies FASTA files on a region of the reference that the user chose, both bounds
// inclusive, on its own thread: a sample that was sequenced only in part (a few genes, an
// amplicon panel) is matched against the whole-genome profiles cut to the region. Every record
// of every file is aligned whole to the whole reference; only what the walk finds inside the
// region counts. One result per sample through sendResult, in file order, as soon as it is
// done. The inputs are copied; a run stops between samples when requestInterruption() is asked.
class classifySeqOptional : public SequenceWorker
{
    Q_OBJECT
public:
    classifySeqOptional(const QString &refSeq, const QString &profilePath, const QStringList &files,
                        int fromPosition, int toPosition);
    // A worker still running (the window closed during a run) is stopped after its current
    // sample and waited for.
    ~classifySeqOptional() override;

protected:
    void run() override;

private:
    int fromPosition;
    int toPosition;
};

// The per-sample pipeline on a region: the region's walk (regionWalkOptions), and indel
// notation rows of at most five aligned items.
SequencePipelineOptions regionPipelineOptions(int fromPosition, int toPosition);
