#include "snp2seq.h"
#include "sequencetools/sequencebuilder.h"

snp2seq::snp2seq(QString snpFile, QString outFile, QString refName)
    : snpFile(std::move(snpFile)), outFile(std::move(outFile)), refName(std::move(refName))
{
}

QString snp2seq::seq(QString variantsText, QString refName)
{
    return sequenceFromVariants(variantsText, snp2seqReferenceText(refName));
}

void snp2seq::run()
{
    // A window closed during the run asks the worker to stop: the output is then left as it was
    // (unless written in place, see snp2seqfile.h).
    m_outcome = writeSequencesFromVariants(snpFile, outFile, refName, [this] { return isInterruptionRequested(); });
}
