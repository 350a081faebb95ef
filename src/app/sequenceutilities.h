#pragma once

class DialogService;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class snp2seq;

// The two tools of the "Assistant" page: SNP2Seq and the Multi-FASTA splitter. The window's
// slots hand their widgets here; every dialog and message goes through `dialogs`.

// Browse: asks for one file and puts its path into `box`; a cancelled dialog leaves the box.
// `caption` is translated in the window's context.
void chooseUtilityInput(QWidget *window, DialogService &dialogs, QLineEdit *box, const char *caption);

// SNP2Seq's Submit: asks for the output file and builds the sequences of the variants file in
// `variantsBox` on the reference that `reference` shows (read once the run starts).
void submitSnp2seq(QWidget *window, DialogService &dialogs, const QLineEdit *variantsBox, QPushButton *submit,
                   const QComboBox *reference);

// Runs a constructed worker to its end with `submit` disabled meanwhile, then tells the user
// what went wrong, if anything.
void runSnp2seqWorker(QWidget *window, DialogService &dialogs, QPushButton *submit, snp2seq &worker);

// The splitter's Submit: asks for the folder and writes one file per record of the file in
// `inputBox`, named by the prefix in `prefixBox` and the record number.
void submitSplitter(QWidget *window, DialogService &dialogs, const QLineEdit *inputBox, const QLineEdit *prefixBox);
