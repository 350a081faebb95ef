#pragma once
#include "classification/sequenceworker.h"

#include <QString>
#include <QStringList>

// Classifies control-region FASTA files against a control-region profile table on its own
// thread: every record of every file is cut at the junction 16569/1, its two pieces are
// aligned to the two ends of the reference, and it gives one result through sendResult, in
// file order, as soon as it is done.
// The inputs are copied, so the window may change its reference or paths while a run is under
// way. A run stops between samples when requestInterruption() is asked.
class classifySeqDloop : public SequenceWorker
{
    Q_OBJECT
public:
    classifySeqDloop(const QString &refSeq, const QString &profilePath, const QStringList &files);
    // Destroying a running thread aborts the program, so a worker that is still running (the
    // window closed during a run) is stopped after its current sample and waited for.
    ~classifySeqDloop() override;

protected:
    void run() override;
};
