/*
 * Drives the two Assistant tools from the window's widgets. Each Submit asks through DialogService
 * for a destination. It returns quietly when the dialog is cancelled or the input box is empty,
 * otherwise runs the tool and turns its result status into at most one Warning box. For SNP2Seq,
 * writing onto the variants file itself is refused before any worker is built, and
 * runSnp2seqWorker runs the built worker to its end with Submit disabled. The splitter runs in
 * place through splitFastaFile. Every message is translated in the MainWindow context and shows
 * paths with native separators.
 */
#include "sequenceutilities.h"
#include "dialogservice.h"
#include "snp2seq.h"
#include "tableanalysis.h"
#include "workerrun.h"
#include "sequencetools/samefile.h"
#include "sequencetools/splitter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Looks strings up under "MainWindow", so the caption handed to chooseUtilityInput and every
// warning here share the window's translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void warn(QWidget *window, DialogService &dialogs, const QString &text)
{
    dialogs.warning(window, tr("Warning"), text);
}

QString outputIsInputWarning(const QString &path)
{
    return tr("The output file \"%1\" is the variants file itself. Choose another name: "
              "the variants would be overwritten.")
            .arg(shown(path));
}

QString unwritableWarning(const QString &path, const QString &reason)
{
    return tr("The file \"%1\" could not be written:\n%2").arg(shown(path), reason);
}

} // namespace

void chooseUtilityInput(QWidget *window, DialogService &dialogs, QLineEdit *box, const char *caption)
{
    const QString file = dialogs.getOpenFileName(window, tr(caption), QString(), QStringLiteral("Any files (*)"));
    if (!file.isEmpty())
        box->setText(file);
}

void submitSnp2seq(QWidget *window, DialogService &dialogs, const QLineEdit *variantsBox, QPushButton *submit,
                   const QComboBox *reference)
{
    // Offers untitled.fasta in the home folder, joined with the platform's separator.
    const QString defaultPath = QDir(QDir::homePath()).path() + QDir::separator() + QStringLiteral("untitled.fasta");
    const QString variantsPath = variantsBox->text();
    const QString outputPath = dialogs.getSaveFileName(window, tr("Save Sequence File As"), defaultPath,
                                                       QStringLiteral("Fasta (*.fasta)"));
    // The save dialog is shown even when the variants box is empty; a cancelled dialog or an empty
    // box ends here with no message.
    if (outputPath.isEmpty() || variantsPath.isEmpty())
        return;
    // Refused up front with the same text that the worker's OutputIsInput status gives, so no
    // worker is built for it.
    if (sameFile(variantsPath, outputPath)) {
        warn(window, dialogs, outputIsInputWarning(outputPath));
        return;
    }
    snp2seq worker(variantsPath, outputPath, reference->currentText());
    runSnp2seqWorker(window, dialogs, submit, worker);
}

void runSnp2seqWorker(QWidget *window, DialogService &dialogs, QPushButton *submit, snp2seq &worker)
{
    // The button stays disabled while the worker runs and is enabled again before any outcome is
    // looked at, so every status leaves it usable.
    submit->setEnabled(false);
    runWorkerToEnd(worker);
    submit->setEnabled(true);

    const Snp2seqOutcome &outcome = worker.outcome();
    switch (outcome.status) {
    // A run stopped on request is treated like a written one: no message.
    case Snp2seqOutcome::Status::Written:
    case Snp2seqOutcome::Status::Stopped:
        break;
    case Snp2seqOutcome::Status::NotRun:
        warn(window, dialogs, tr("SNP2Seq could not be started (no thread could be created). Nothing was written."));
        break;
    case Snp2seqOutcome::Status::InputUnreadable:
        warn(window, dialogs, unreadableFileWarning(worker.variantsFile()));
        break;
    case Snp2seqOutcome::Status::OutputIsInput:
        warn(window, dialogs, outputIsInputWarning(worker.outputFile()));
        break;
    case Snp2seqOutcome::Status::OutputFailed:
        warn(window, dialogs, unwritableWarning(worker.outputFile(), outcome.error));
        break;
    }
}

void submitSplitter(QWidget *window, DialogService &dialogs, const QLineEdit *inputBox, const QLineEdit *prefixBox)
{
    const QString directory = dialogs.getExistingDirectory(
            window, tr("Select an existing directory to store output files"), QDir::homePath());
    // The folder is asked for before the input box is read; a cancelled dialog or an empty box
    // returns without a message.
    if (directory.isEmpty())
        return;
    const QString inputPath = inputBox->text();
    if (inputPath.isEmpty())
        return;
    const QString prefix = prefixBox->text();

    const SplitResult result = splitFastaFile(inputPath, directory, prefix);
    switch (result.status) {
    case SplitResult::Status::Written:
        break;
    case SplitResult::Status::InputUnreadable:
        warn(window, dialogs, unreadableFileWarning(inputPath));
        break;
    case SplitResult::Status::PrefixRefused:
        warn(window, dialogs,
             tr("The prefix \"%1\" holds \"/\", \"..\" or a NUL character, so the files would not all be "
                "written into the chosen folder. Nothing was written.")
                     .arg(prefix));
        break;
    case SplitResult::Status::OutputIsInput:
        warn(window, dialogs,
             tr("The file of record %1 would replace the input file \"%2\" itself. Choose another folder "
                "or prefix. Nothing was written.")
                     .arg(result.record)
                     .arg(shown(result.path)));
        break;
    // Worked case: written 3 and record 4 read "3 file(s) were written, for records 1 to 3; record
    // 4 and the records after it were not." %1 fills both of its places.
    case SplitResult::Status::OutputFailed: {
        const QString written = result.written == 0
                ? tr("No file was written.")
                : tr("%1 file(s) were written, for records 1 to %1; record %2 and the records after it were not.")
                          .arg(result.written)
                          .arg(result.record);
        warn(window, dialogs, unwritableWarning(result.path, result.error) + QStringLiteral("\n\n") + written);
        break;
    }
    }
}
