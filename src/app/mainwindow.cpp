#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appearance.h"
#include "arrivingrows.h"
#include "classifyvar.h"
#include "databaselookup.h"
#include "detail.h"
#include "finderror.h"
#include "longcelltext.h"
#include "sequence/referencesequence.h"
#include "results/spreadsheetexport.h"
#include "sequenceutilities.h"
#include "statisticstab.h"
#include "tableexport.h"
#include "tablefitting.h"
#include "tablerows.h"
#include "tranform.h"
#include "windowplacement.h"
#include "workerrun.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString rcrsName = QStringLiteral("rCRS");
const QString rsrsName = QStringLiteral("RSRS");
const QString rcrsResource = QStringLiteral(":/phylotree/rCRSRef.txt");
const QString rsrsResource = QStringLiteral(":/phylotree/RSRSRef.txt");
const int tabFontSize = 12;
const QString anyFilesFilter = QStringLiteral("Any files (*)");

int textWidth(const QString &text, int pointSize)
{
    return QFontMetrics(QFont(windowFace(), pointSize)).horizontalAdvance(text);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), dialogService(std::make_unique<DialogService>()),
      workerFactory(std::make_unique<WorkerFactory>())
{
    ui->setupUi(this);

    wholeTab = {TabKind::Whole, ui->tab_3_comboBox_1, ui->tab_3_pushButton_1, ui->tab_3_plainTextEdit_1,
                ui->tab_3_pushButton_2, ui->tab_3_lineEdit_1, ui->tab_3_pushButton_4, ui->tab_3_tableWidget,
                nullptr, nullptr, QT_TR_NOOP("Select Input File"), &MainWindow::wholePath,
                &MainWindow::getWhole};
    withoutDloopTab = {TabKind::WithoutDloop, ui->tab_2_comboBox_1, ui->tab_2_pushButton_1,
                       ui->tab_2_plainTextEdit_1, ui->tab_2_pushButton_2, ui->tab_2_lineEdit_1,
                       ui->tab_2_pushButton_4, ui->tab_2_tableWidget, nullptr, nullptr,
                       QT_TR_NOOP("Open File"), &MainWindow::withoutDloopPath, &MainWindow::getWholeWithoutDloop};
    dloopTab = {TabKind::Dloop, ui->tab_1_comboBox_1, ui->tab_1_pushButton_1, ui->tab_1_plainTextEdit_1,
                ui->tab_1_pushButton_2, ui->tab_1_lineEdit_1, ui->tab_1_pushButton_4, ui->tab_1_tableWidget,
                nullptr, nullptr, QT_TR_NOOP("Open File"), &MainWindow::dloopPath, &MainWindow::getDloop};
    optionalTab = {TabKind::Optional, ui->tab_10_comboBox_1, ui->tab_10_pushButton_1,
                   ui->tab_10_plainTextEdit_1, ui->tab_10_pushButton_2, ui->tab_10_lineEdit_3,
                   ui->tab_10_pushButton_4, ui->tab_10_tableWidget, ui->tab_10_lineEdit_1, ui->tab_10_lineEdit_2,
                   QT_TR_NOOP("Select Input File"), &MainWindow::wholePath, &MainWindow::getOptional};

    for (AnalysisTab *tab : {&wholeTab, &withoutDloopTab, &dloopTab, &optionalTab})
        tab->arrivingRows = new ArrivingRows(tab->table, ui->status_label);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(windowPlacement(size(), screen->availableGeometry()));

    // The tool box gives its pages the height its item buttons leave, less than the help texts
    // were drawn for, and the last line of a scrolled-down text fell below the page's end.
    // Each text fills its page instead.
    for (QTextBrowser *help : {ui->textBrowser_1, ui->textBrowser_2}) {
        auto *fill = new QVBoxLayout(help->parentWidget());
        fill->setContentsMargins(QMargins());
        fill->addWidget(help);
    }

    // "Sequences" is every tab's starting data type: the variants road and
    // Submit stay off until something has been chosen.
    QWidget *const startDisabled[] = {
        ui->tab_1_pushButton_2, ui->tab_1_lineEdit_1, ui->tab_1_pushButton_4,
        ui->tab_2_pushButton_2, ui->tab_2_lineEdit_1, ui->tab_2_pushButton_4,
        ui->tab_3_pushButton_2, ui->tab_3_lineEdit_1, ui->tab_3_pushButton_4,
        ui->tab_4_pushButton_3,
        ui->tab_10_pushButton_2, ui->tab_10_lineEdit_3, ui->tab_10_pushButton_4,
    };
    for (QWidget *widget : startDisabled)
        widget->setEnabled(false);

    connect(ui->tab_5_tableWidget_1, &QTableWidget::cellClicked, this, &MainWindow::showContentOne);
    connect(ui->tab_5_tableWidget_2, &QTableWidget::cellClicked, this, &MainWindow::showContentTwo);
    connect(ui->tab_6_lineEdit_1, &QLineEdit::textChanged, this, &MainWindow::query);
    connect(ui->tab_6_lineEdit_2, &QLineEdit::textChanged, this, &MainWindow::query2);
    connect(ui->tab_6_comboBox_1, &QComboBox::currentIndexChanged, this, &MainWindow::query);
    connect(ui->tab_6_checkBox, &QCheckBox::stateChanged, this, &MainWindow::query);
    // The statistics run on press, not on click.
    connect(ui->tab_7_pushButton_1, &QPushButton::pressed, this, &MainWindow::statistics);

    refSeq = readReferenceText(rcrsResource);
    if (refSeq.isEmpty())
        return; // compiled in, so only a broken build gets here
    setProfilePaths(ui->tree_version_comboBox->currentText(), ui->ref_comboBox->currentText());
    fitTabFont();
    for (QTableWidget *table : findChildren<QTableWidget *>()) {
        table->setItemDelegate(new LongCellText(table));
        fitColumnsToHeaders(table);
        keepRowsFittedToColumns(table);
    }
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::setDialogService(std::unique_ptr<DialogService> service)
{
    dialogService = service ? std::move(service) : std::make_unique<DialogService>();
}

void MainWindow::setWorkerFactory(std::unique_ptr<WorkerFactory> factory)
{
    workerFactory = factory ? std::move(factory) : std::make_unique<WorkerFactory>();
}

QString MainWindow::profileTablePath(const QString &build, const QString &region, const QString &reference)
{
    const QString suffix = reference == rcrsName ? rcrsName : QString();
    return QStringLiteral(":/phylotree/") + build + QLatin1Char('/') + region + suffix + QStringLiteral(".txt");
}

void MainWindow::setProfilePaths(const QString &build, const QString &reference)
{
    wholePath = profileTablePath(build, QStringLiteral("whole"), reference);
    withoutDloopPath = profileTablePath(build, QStringLiteral("withoutDloop"), reference);
    dloopPath = profileTablePath(build, QStringLiteral("dloop"), reference);
}

// The title of the "Without control region" page is the widest; the tab font
// shrinks until it fits its label.
void MainWindow::fitTabFont()
{
    const QString title = ui->tab_2_label_1->text();
    const int available = ui->tab_2_label_1->width();
    if (textWidth(title, tabFontSize) <= available)
        return;
    int size = tabFontSize;
    while (size > minimumTabFontSize && textWidth(title, size) > available)
        --size;
    ui->tabWidget->setFont(QFont(windowFace(), size));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const auto answer = dialogs().question(this, tr("Quit"), tr("Are you sure?"),
                                           QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void MainWindow::on_tree_version_comboBox_currentIndexChanged(int index)
{
    const QString reference = ui->ref_comboBox->currentText();
    if (reference != rcrsName && reference != rsrsName)
        return;
    setProfilePaths(ui->tree_version_comboBox->itemText(index), reference);
}

void MainWindow::on_ref_comboBox_currentIndexChanged(int index)
{
    const QString reference = ui->ref_comboBox->itemText(index);
    // No reference chosen (an emptied box) leaves everything as it was rather
    // than leaving the window without a reference.
    if (reference != rcrsName && reference != rsrsName)
        return;

    refSeq.clear();
    wholePath.clear();
    withoutDloopPath.clear();
    dloopPath.clear();

    const bool rcrs = reference == rcrsName;
    setProfilePaths(ui->tree_version_comboBox->currentText(), reference);

    // The Transform tab always converts from the chosen reference.
    ui->tab_8_comboBox_1->setCurrentIndex(rcrs ? 0 : 1);
    ui->tab_8_plainTextEdit_1->setPlainText(QString());
    ui->tab_8_plainTextEdit_2->setPlainText(QString());
    ui->tab_8_plainTextEdit_1->setReadOnly(!rcrs);
    ui->tab_8_plainTextEdit_2->setReadOnly(rcrs);

    refSeq = readReferenceText(rcrs ? rcrsResource : rsrsResource);
    if (refSeq.isEmpty())
        return;

    on_tab_1_pushButton_3_clicked();
    on_tab_2_pushButton_3_clicked();
    on_tab_3_pushButton_3_clicked();
    on_tab_4_pushButton_2_clicked();
    on_tab_10_pushButton_3_clicked();
    query();
}


// ---------------------------------------------------------------------------
// The four analysis tabs. Each named slot hands its tab to the shared behaviour.

void MainWindow::browseSequenceFiles(AnalysisTab &tab)
{
    const QStringList files = dialogs().getOpenFileNames(this, tr("Select Input Files"), QString(), anyFilesFilter);
    if (files.isEmpty())
        return;
    tab.fileList->setPlainText(files.join(QLatin1Char('\n')));
    updateAnalysisTabControls(tab);
}

void MainWindow::browseVariantsFile(AnalysisTab &tab)
{
    const QString file = dialogs().getOpenFileName(this, tr(tab.variantsDialogTitle), QString(), anyFilesFilter);
    if (file.isEmpty())
        return;
    tab.variantsPath->setText(file);
    updateAnalysisTabControls(tab);
}

// The controls follow from the data type and the inputs chosen for it. While a run of the tab
// is under way its Browse for sequence files and its Submit stay off whatever else happens
// (a Reset, a reference change, a data-type change, a Browse): a second run would mix its rows
// with the first one's in the same table.
void MainWindow::updateAnalysisTabControls(AnalysisTab &tab)
{
    const bool sequences = tab.dataType->currentIndex() == 0;
    tab.browseSequences->setEnabled(sequences && !tab.running);
    tab.fileList->setEnabled(sequences);
    tab.browseVariants->setEnabled(!sequences);
    tab.variantsPath->setEnabled(!sequences);
    const bool hasInput = sequences ? !tab.fileList->toPlainText().isEmpty() : !tab.variantsPath->text().isEmpty();
    tab.submit->setEnabled(hasInput && !tab.running);
}

void MainWindow::resetAnalysisTab(AnalysisTab &tab)
{
    tab.fileList->clear();
    if (tab.regionStart) {
        tab.regionStart->setText(QStringLiteral("1"));
        tab.regionEnd->setText(QString::number(refSeq.size()));
    }
    tab.variantsPath->clear();
    tab.dataType->setCurrentIndex(0);
    updateAnalysisTabControls(tab);
}

void MainWindow::submitAnalysisTab(AnalysisTab &tab)
{
    if (tab.running)
        return;

    int fromPosition = 0;
    int toPosition = 0;
    if (tab.regionStart) {
        // The end check may lower the end below a start that passed its own check (start
        // 17000, end 18000), so the start is checked again: no run gets from > to.
        checkRegionStart(true);
        checkRegionEnd(true);
        checkRegionStart(true);
        fromPosition = tab.regionStart->text().toInt();
        toPosition = tab.regionEnd->text().toInt();
    }

    const QString inputPath = tab.variantsPath->text();
    const QStringList files = tab.fileList->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int dataType = tab.dataType->currentIndex();
    if (!inputPath.isEmpty() && dataType == 1) {
        // The variants road blocks the window, but a message box it shows runs an event loop:
        // the tab counts as running meanwhile like a sequence run.
        tab.running = true;
        updateAnalysisTabControls(tab);
        runVariantsClassification(tab, inputPath, fromPosition, toPosition);
        tab.running = false;
        updateAnalysisTabControls(tab);
    } else if (!files.isEmpty() && dataType == 0) {
        runSequenceClassification(tab, files, fromPosition, toPosition);
    }
}

void MainWindow::runSequenceClassification(AnalysisTab &tab, const QStringList &files, int fromPosition,
                                           int toPosition)
{
    std::unique_ptr<SequenceWorker> worker =
        workers().create(tab.kind, refSeq, this->*tab.profilePath, files, fromPosition, toPosition);
    if (!worker)
        return;

    clearTableRows(tab.table);
    tab.running = true;
    updateAnalysisTabControls(tab);
    connect(worker.get(), &SequenceWorker::sendResult, this, tab.resultSlot);
    runWorkerToEnd(*worker);
    tab.arrivingRows->flush();
    tab.running = false;
    updateAnalysisTabControls(tab);
}

// The single place where the variants road of each tab runs its classification (the region
// form on the "Optional region" tab, with fromPosition and toPosition).
void MainWindow::runVariantsClassification(AnalysisTab &tab, const QString &inputPath, int fromPosition,
                                           int toPosition)
{
    QString unreadable;
    if (tab.kind == TabKind::Optional)
        classifyVar(refSeq, this->*tab.profilePath, inputPath, tab.table, ui->status_label, fromPosition,
                    toPosition, &unreadable);
    else
        classifyVar(refSeq, this->*tab.profilePath, inputPath, tab.table, ui->status_label, &unreadable);
    warnIfUnreadable(unreadable);
}

void MainWindow::warnIfUnreadable(const QString &path)
{
    if (!path.isEmpty())
        dialogs().warning(this, tr("Warning"), unreadableFileWarning(path));
}

void MainWindow::appendClassificationResult(AnalysisTab &tab, const QStringList &cells, const QString &status)
{
    tab.arrivingRows->add(cells, status);
}

void MainWindow::getWhole(const QString &name, const QString &haplogroups, const QString &missing,
                          const QString &privateVariants, const QString &variants, const QString &status)
{
    appendClassificationResult(wholeTab, {name, haplogroups, missing, privateVariants, variants}, status);
}

void MainWindow::getWholeWithoutDloop(const QString &name, const QString &haplogroups, const QString &missing,
                                      const QString &privateVariants, const QString &variants,
                                      const QString &status)
{
    appendClassificationResult(withoutDloopTab, {name, haplogroups, missing, privateVariants, variants}, status);
}

void MainWindow::getDloop(const QString &name, const QString &haplogroups, const QString &missing,
                          const QString &privateVariants, const QString &variants, const QString &status)
{
    appendClassificationResult(dloopTab, {name, haplogroups, missing, privateVariants, variants}, status);
}

void MainWindow::getOptional(const QString &name, const QString &haplogroups, const QString &missing,
                             const QString &privateVariants, const QString &variants, const QString &status)
{
    appendClassificationResult(optionalTab, {name, haplogroups, missing, privateVariants, variants}, status);
}

void MainWindow::on_tab_3_pushButton_1_clicked() { browseSequenceFiles(wholeTab); }
void MainWindow::on_tab_3_pushButton_2_clicked() { browseVariantsFile(wholeTab); }
void MainWindow::on_tab_3_comboBox_1_currentIndexChanged(int) { updateAnalysisTabControls(wholeTab); }
void MainWindow::on_tab_3_pushButton_3_clicked() { resetAnalysisTab(wholeTab); }
void MainWindow::on_tab_3_pushButton_4_clicked() { submitAnalysisTab(wholeTab); }

void MainWindow::on_tab_2_pushButton_1_clicked() { browseSequenceFiles(withoutDloopTab); }
void MainWindow::on_tab_2_pushButton_2_clicked() { browseVariantsFile(withoutDloopTab); }
void MainWindow::on_tab_2_comboBox_1_currentIndexChanged(int) { updateAnalysisTabControls(withoutDloopTab); }
void MainWindow::on_tab_2_pushButton_3_clicked() { resetAnalysisTab(withoutDloopTab); }
void MainWindow::on_tab_2_pushButton_4_clicked() { submitAnalysisTab(withoutDloopTab); }

void MainWindow::on_tab_1_pushButton_1_clicked() { browseSequenceFiles(dloopTab); }
void MainWindow::on_tab_1_pushButton_2_clicked() { browseVariantsFile(dloopTab); }
void MainWindow::on_tab_1_comboBox_1_currentIndexChanged(int) { updateAnalysisTabControls(dloopTab); }
void MainWindow::on_tab_1_pushButton_3_clicked() { resetAnalysisTab(dloopTab); }
void MainWindow::on_tab_1_pushButton_4_clicked() { submitAnalysisTab(dloopTab); }

void MainWindow::on_tab_10_pushButton_1_clicked() { browseSequenceFiles(optionalTab); }
void MainWindow::on_tab_10_pushButton_2_clicked() { browseVariantsFile(optionalTab); }
void MainWindow::on_tab_10_comboBox_1_currentIndexChanged(int) { updateAnalysisTabControls(optionalTab); }
void MainWindow::on_tab_10_pushButton_3_clicked() { resetAnalysisTab(optionalTab); }
void MainWindow::on_tab_10_pushButton_4_clicked() { submitAnalysisTab(optionalTab); }
void MainWindow::on_tab_10_lineEdit_1_editingFinished() { checkRegionStart(false); }
void MainWindow::on_tab_10_lineEdit_2_editingFinished() { checkRegionEnd(false); }

// The start must be a positive number below the end (an end that is no number counts as 0).
void MainWindow::checkRegionStart(bool emptyIsWrong)
{
    const QString text = ui->tab_10_lineEdit_1->text();
    if (text.isEmpty() && !emptyIsWrong)
        return;
    bool isNumber = false;
    const uint start = text.toUInt(&isNumber, 10);
    const int end = ui->tab_10_lineEdit_2->text().toInt(nullptr, 10);
    if (isNumber && start >= 1 && qint64(start) < qint64(end))
        return;
    ui->tab_10_lineEdit_1->setText(QStringLiteral("1"));
    dialogs().warning(this, tr("Warning"), tr("Input value is a positive integer, and smaller than 'To Position'"));
}

// The end must be a positive number above the start and within the reference.
void MainWindow::checkRegionEnd(bool emptyIsWrong)
{
    const QString text = ui->tab_10_lineEdit_2->text();
    if (text.isEmpty() && !emptyIsWrong)
        return;
    const QString referenceLength = QString::number(refSeq.size());
    bool isNumber = false;
    const uint end = text.toUInt(&isNumber, 10);
    if (!isNumber) {
        ui->tab_10_lineEdit_2->setText(referenceLength);
        dialogs().warning(this, tr("Warning"),
                          tr("Input value is a positive integer, and larger than 'From Position' \n"
                             " and do not exceed the length of reference mtDNA"));
        return;
    }
    const int start = ui->tab_10_lineEdit_1->text().toInt(nullptr, 10);
    if (end >= 1 && qint64(start) < qint64(end) && qint64(end) <= refSeq.size())
        return;
    ui->tab_10_lineEdit_2->setText(referenceLength);
    dialogs().warning(this, tr("Warning"),
                      tr("Input value is a positive integer, larger than 'From Position' \n"
                         " and do not exceed the length of reference mtDNA"));
}

// ---------------------------------------------------------------------------
// Error detection, detailed parsing and transform: analyses that run in the GUI thread.

void MainWindow::on_tab_4_pushButton_1_clicked()
{
    const QString file = dialogs().getOpenFileName(this, tr("Open File"), QString(), anyFilesFilter);
    if (file.isEmpty())
        return;
    ui->tab_4_lineEdit_1->setText(file);
    ui->tab_4_pushButton_3->setEnabled(true);
}

void MainWindow::on_tab_4_pushButton_2_clicked()
{
    ui->tab_4_lineEdit_1->clear();
    ui->tab_4_comboBox_1->setCurrentIndex(0);
    ui->tab_4_pushButton_3->setEnabled(false);
}

void MainWindow::on_tab_4_pushButton_3_clicked()
{
    const QString inputPath = ui->tab_4_lineEdit_1->text();
    if (inputPath.isEmpty())
        return;
    // The items are "Whole mtDNA", "Control region", "Without D-loop".
    switch (ui->tab_4_comboBox_1->currentIndex()) {
    case 0:
        runErrorDetection(wholePath, inputPath);
        break;
    case 1:
        runErrorDetection(dloopPath, inputPath);
        break;
    case 2:
        runErrorDetection(withoutDloopPath, inputPath);
        break;
    default:
        break;
    }
}

// The single place where the error detection runs (findError into tab_4_tableWidget and
// status_label).
void MainWindow::runErrorDetection(const QString &profilePath, const QString &inputPath)
{
    QString unreadable;
    findError(refSeq, profilePath, inputPath, ui->tab_4_tableWidget, ui->status_label, &unreadable);
    warnIfUnreadable(unreadable);
}

void MainWindow::on_tab_5_pushButton_1_clicked()
{
    // A text of blanks and line breaks is still handed on; only an empty box means no run.
    if (ui->tab_5_plainTextEdit_1->toPlainText().isEmpty())
        return;
    runDetailedParsing(ui->tab_5_comboBox->currentIndex());
}

// The single place where the detailed parsing runs (detail from tab_5_plainTextEdit_1 into
// the gene table tab_5_tableWidget_1 and the region table tab_5_tableWidget_2). Both rows of a
// sample are appended with the same record number (appendTableRow with a record number), which
// the joined Save pairs them by.
void MainWindow::runDetailedParsing(int mode)
{
    detail(refSeq, mode, ui->tab_5_plainTextEdit_1, ui->tab_5_tableWidget_1, ui->tab_5_tableWidget_2,
           ui->status_label);
}

void MainWindow::showContentOne(int row, int column) { showContent(ui->tab_5_tableWidget_1, row, column); }
void MainWindow::showContentTwo(int row, int column) { showContent(ui->tab_5_tableWidget_2, row, column); }

// In the "Potential Pathogeneity" view a cell holds disease keys: a click looks them up in the
// disease query of the "Database" tab.
void MainWindow::showContent(QTableWidget *table, int row, int column)
{
    if (ui->tab_5_comboBox->currentIndex() != 0 || column < 1)
        return;
    const QTableWidgetItem *item = table->item(row, column);
    ui->tab_6_lineEdit_2->setText(item ? item->text() : QString());
    ui->tabWidget->setCurrentWidget(ui->tab_6);
}

void MainWindow::on_tab_8_pushButton_1_clicked()
{
    ui->tab_8_plainTextEdit_1->clear();
    ui->tab_8_plainTextEdit_2->clear();
}

void MainWindow::on_tab_8_pushButton_2_clicked()
{
    // The items are "Whole mtDNA", "Without control region", "Control region".
    const int region = ui->tab_8_comboBox_2->currentIndex();
    const QString &path = region == 0 ? wholePath : region == 1 ? withoutDloopPath : dloopPath;
    runTransform(path, ui->tab_8_comboBox_1->currentIndex());
}

// Only the box of variants relative to the source reference is typed into.
void MainWindow::on_tab_8_comboBox_1_currentIndexChanged(int index)
{
    ui->tab_8_plainTextEdit_1->clear();
    ui->tab_8_plainTextEdit_2->clear();
    ui->tab_8_plainTextEdit_1->setReadOnly(index != 0);
    ui->tab_8_plainTextEdit_2->setReadOnly(index == 0);
}

// The single place where the conversion runs (tranform between tab_8_plainTextEdit_1 and
// tab_8_plainTextEdit_2 into tab_8_tableWidget).
void MainWindow::runTransform(const QString &profilePath, int direction)
{
    tranform(profilePath, ui->tab_8_plainTextEdit_1, ui->tab_8_plainTextEdit_2, direction, ui->tab_8_tableWidget,
             ui->status_label);
}

// ---------------------------------------------------------------------------
// Save buttons.

void MainWindow::saveTable(QTableWidget *table, QTableWidget *joined)
{
    if (table->rowCount() == 0)
        return;
    const QString path = dialogs().getSaveFileName(this, tr("Save File"),
                                                   QDir::homePath() + QLatin1String("/untitled.xml"),
                                                   QStringLiteral("XML (*.xml)"));
    if (path.isEmpty())
        return;

    // Read after the dialog: rows that arrived while it was open are written too.
    QStringList headers = tableHeaderTexts(table);
    QList<QStringList> rows;
    if (joined) {
        headers << tableHeaderTexts(joined, 1);
        rows = joinedTableRowTexts(table, joined);
    } else {
        rows = tableRowTexts(table);
    }

    QString error;
    if (!writeSpreadsheet(path, headers, rows, &error))
        dialogs().warning(this, tr("Warning"),
                          tr("The file \"%1\" could not be written:\n%2").arg(QDir::toNativeSeparators(path), error));
}

void MainWindow::on_tab_3_pushButton_0_clicked() { saveTable(ui->tab_3_tableWidget); }
void MainWindow::on_tab_2_pushButton_0_clicked() { saveTable(ui->tab_2_tableWidget); }
void MainWindow::on_tab_1_pushButton_0_clicked() { saveTable(ui->tab_1_tableWidget); }
void MainWindow::on_tab_10_pushButton_0_clicked() { saveTable(ui->tab_10_tableWidget); }
void MainWindow::on_tab_4_pushButton_0_clicked() { saveTable(ui->tab_4_tableWidget); }
void MainWindow::on_tab_5_pushButton_0_clicked() { saveTable(ui->tab_5_tableWidget_1, ui->tab_5_tableWidget_2); }
void MainWindow::on_tab_6_pushButton_0_clicked() { saveTable(ui->tab_6_tableWidget_1); }
void MainWindow::on_tab_6_pushButton_1_clicked() { saveTable(ui->tab_6_tableWidget_2); }
void MainWindow::on_tab_7_pushButton_0_clicked() { saveTable(ui->tab_7_tableWidget); }
void MainWindow::on_tab_8_pushButton_0_clicked() { saveTable(ui->tab_8_tableWidget); }

// ---------------------------------------------------------------------------
// "Database" and "Statistics" tabs.

void MainWindow::query()
{
    lookUpProfiles(ui->tab_6_lineEdit_1->text(), ui->tab_6_comboBox_1->currentIndex(),
                   {wholePath, withoutDloopPath, dloopPath}, ui->tab_6_checkBox->isChecked(), ui->tab_6_tableWidget_1);
}

void MainWindow::query2() { queryDiseases(ui->tab_6_lineEdit_2->text(), ui->tab_6_tableWidget_2); }

void MainWindow::statistics()
{
    runAssociationStatistics(ui->tab_7_plainTextEdit->document()->toPlainText(), ui->tab_7_comboBox->currentIndex(),
                             ui->tab_7_tableWidget, dialogs(), this);
}

// ---------------------------------------------------------------------------
// The "Assistant" page: the Multi-FASTA splitter and SNP2Seq.

void MainWindow::on_splitter_Button_1_clicked() { chooseUtilityInput(this, dialogs(), ui->splitter_lineEdit_1, QT_TR_NOOP("Open File")); }
void MainWindow::on_splitter_Button_2_clicked() { submitSplitter(this, dialogs(), ui->splitter_lineEdit_1, ui->splitter_lineEdit_2); }
void MainWindow::on_snp2seq_pushButton_1_clicked() { chooseUtilityInput(this, dialogs(), ui->snp2seq_lineEdit_1, QT_TR_NOOP("Open SNP File")); }
void MainWindow::on_snp2seq_pushButton_2_clicked() { submitSnp2seq(this, dialogs(), ui->snp2seq_lineEdit_1, ui->snp2seq_pushButton_2, ui->ref_comboBox); }
