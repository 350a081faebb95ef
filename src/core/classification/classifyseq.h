#pragma once
#include "classification/sequenceworker.h"

#include <QString>
#include <QStringList>

// Classifies FASTA files against a whole-genome profile table (with or without the control
// region) on its own thread: every record of every file is aligned to the whole reference and
// gives one result through sendResult, in file order, as soon as it is done.
// The inputs are copied, so the window may change its reference or paths while a run is under
// way. A run stops between samples when requestInterruption() is asked.
class classifySeq : public SequenceWorker
{
    Q_OBJECT
public:
    classifySeq(const QString &refSeq, const QString &profilePath, const QStringList &files);
    // Destroying a running thread aborts the program, so a worker that is still running (the
    // window closed during a run) is stopped after its current sample and waited for.
    ~classifySeq() override;

protected:
    void run() override;
};
