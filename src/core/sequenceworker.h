#pragma once

#include <QString>
#include <QThread>

// The common base of the sequence classifiers that run on their own thread. A classifier
// derives from it, does its whole job in run() and reports each sample through sendResult;
// the window connects that one signal whatever the classifier. A classifier checks
// isInterruptionRequested() between samples and returns when it is set: the window asks for
// it when it has to end while a run is still under way.
class SequenceWorker : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

signals:
    // One classified sample: name, best haplogroups, missing variants, private variants,
    // the variant list and the status text.
    void sendResult(QString name, QString haplogroups, QString missing, QString privateVariants,
                    QString variants, QString status);
};
