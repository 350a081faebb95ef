#pragma once
#include <QThread>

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
};
