#pragma once
#include "classification/profiletable.h"
#include "classification/sequenceclassification.h"
#include "notation/indelnotationtable.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <optional>

// The sequence classifiers run on their own thread and hand out one classification result
// per sample through sendResult; the window connects to it without knowing which classifier runs.
class SequenceWorker : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

signals:
    void sendResult(QString name, QString haplogroups, QString missing, QString privateVariants,
                    QString variants, QString status);

protected:
    // A classifier of FASTA files keeps copies of its inputs, so that the window may change its
    // reference or paths while a run is under way. Each classifier stops and waits for its run
    // in its own destructor: a wait here would come after the classifier's own part is gone.
    SequenceWorker(const QString &refSeq, const QString &profilePath, const QStringList &files)
        : refSeq(refSeq), profilePath(profilePath), files(files)
    {
    }

    // The run that every classifier of FASTA files shares around its own per-sample step. The
    // time in the status counts from the start, the reading of the table included. The profile
    // table is read (cut to the region, when one is given); a table that cannot be read gives
    // no result. Then every record of every file is classified by
    // classifySample(reference, profiles, indelNotation, sample), with the Reference made for
    // refSeq, and sent in file order as soon as it is done; the run stops between samples when
    // requestInterruption() is asked.
    template <typename Reference, typename ClassifySample>
    void classifyFiles(const std::optional<PositionRegion> &region, const ClassifySample &classifySample)
    {
        QElapsedTimer clock;
        clock.start();

        const std::optional<ProfileTable> profiles = readProfileTable(profilePath, region);
        if (!profiles)
            return;
        const IndelNotationTable indelNotation = chooseIndelNotationTable(refSeq);
        const Reference reference = Reference::forReference(refSeq);

        classifyFastaFiles(
                files, clock,
                [&](const FastaSample &sample) { return classifySample(reference, *profiles, indelNotation, sample); },
                [this] { return isInterruptionRequested(); },
                [this](const ClassificationResult &result) {
                    emit sendResult(result.sampleName, result.haplogroups, result.missing,
                                    result.privateVariants, result.variants, result.status);
                });
    }

    QString refSeq;
    QString profilePath;
    QStringList files;
};
