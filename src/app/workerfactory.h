#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "classification/sequenceworker.h"

// The four analysis tabs, each with its own sequence classifier and profile table.
enum class TabKind { Whole, WithoutDloop, Dloop, Optional };

// Builds the worker that classifies a tab's FASTA files. The window asks it once per run;
// tests install a subclass that hands out a fake worker.
class WorkerFactory
{
public:
    WorkerFactory() = default;
    WorkerFactory(const WorkerFactory &) = delete;
    WorkerFactory &operator=(const WorkerFactory &) = delete;
    virtual ~WorkerFactory();

    // A worker, not yet started, for one run of the tab `kind` over `files` (one sample per
    // file) against `refSeq` and the profile table at `profilePath`; `fromPosition` and
    // `toPosition` bound the region of the "Optional region" tab and are ignored by the
    // others. Null when the tab has no classifier: the run then does not happen.
    virtual std::unique_ptr<SequenceWorker> create(TabKind kind, const QString &refSeq,
                                                   const QString &profilePath, const QStringList &files,
                                                   int fromPosition, int toPosition);
};
