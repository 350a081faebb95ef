#pragma once
#include "sequencetools/snp2seqfile.h"
#include <QString>
#include <QThread>

// The SNP2Seq worker: turns the variants file into a FASTA file of whole sequences on a thread
// of its own. It keeps copies of its three strings from its construction; the outcome may be
// read once the thread has finished.
class snp2seq : public QThread
{
    Q_OBJECT

public:
    snp2seq(QString snpFile, QString outFile, QString refName);

    // The whole sequence of one sample: its variants text applied to the reference named
    // refName ("RSRS", or rCRS for any other name), from the compiled-in texts.
    static QString seq(QString variantsText, QString refName);

    const QString &variantsFile() const { return snpFile; }
    const QString &outputFile() const { return outFile; }
    const Snp2seqOutcome &outcome() const { return m_outcome; }

protected:
    void run() override;

private:
    QString snpFile;
    QString outFile;
    QString refName;
    Snp2seqOutcome m_outcome;
};
