#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "referencesequence.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString rcrsName = QStringLiteral("rCRS");
const QString rsrsName = QStringLiteral("RSRS");
const QString rcrsResource = QStringLiteral(":/phylotree/rCRSRef.txt");
const QString rsrsResource = QStringLiteral(":/phylotree/RSRSRef.txt");
const QString tabFontFamily = QStringLiteral("Times");
const int tabFontSize = 12;

int textWidth(const QString &text, int pointSize)
{
    return QFontMetrics(QFont(tabFontFamily, pointSize)).horizontalAdvance(text);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), dialogService(std::make_unique<DialogService>())
{
    ui->setupUi(this);

    // Centre on the primary screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QRect(QPoint(0, 0), size()).center());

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
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::setDialogService(std::unique_ptr<DialogService> service)
{
    dialogService = service ? std::move(service) : std::make_unique<DialogService>();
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
    ui->tabWidget->setFont(QFont(tabFontFamily, size));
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
// Slots of the tabs. Each tab's behaviour arrives with its analysis; until then
// the slot is in place (the form connects it by name) and does nothing.

void MainWindow::getWhole(const QString &, const QString &, const QString &, const QString &, const QString &,
                          const QString &)
{
}

void MainWindow::getWholeWithoutDloop(const QString &, const QString &, const QString &, const QString &,
                                      const QString &, const QString &)
{
}

void MainWindow::getDloop(const QString &, const QString &, const QString &, const QString &, const QString &,
                          const QString &)
{
}

void MainWindow::getOptional(const QString &, const QString &, const QString &, const QString &, const QString &,
                             const QString &)
{
}

void MainWindow::query() {}
void MainWindow::query2() {}
void MainWindow::statistics() {}
void MainWindow::showContentOne(int, int) {}
void MainWindow::showContentTwo(int, int) {}

void MainWindow::on_tab_5_pushButton_1_clicked() {}
void MainWindow::on_tab_4_pushButton_3_clicked() {}
void MainWindow::on_tab_2_pushButton_4_clicked() {}
void MainWindow::on_tab_3_pushButton_4_clicked() {}
void MainWindow::on_tab_4_pushButton_2_clicked() {}
void MainWindow::on_tab_4_pushButton_1_clicked() {}

void MainWindow::on_tab_3_pushButton_3_clicked() {}
void MainWindow::on_tab_3_comboBox_1_currentIndexChanged(int) {}
void MainWindow::on_tab_3_pushButton_2_clicked() {}
void MainWindow::on_tab_3_pushButton_1_clicked() {}

void MainWindow::on_tab_2_pushButton_3_clicked() {}
void MainWindow::on_tab_2_comboBox_1_currentIndexChanged(int) {}
void MainWindow::on_tab_2_pushButton_2_clicked() {}
void MainWindow::on_tab_2_pushButton_1_clicked() {}

void MainWindow::on_tab_1_pushButton_4_clicked() {}
void MainWindow::on_tab_1_pushButton_3_clicked() {}
void MainWindow::on_tab_1_pushButton_2_clicked() {}
void MainWindow::on_tab_1_pushButton_1_clicked() {}
void MainWindow::on_tab_1_comboBox_1_currentIndexChanged(int) {}

void MainWindow::on_tab_8_pushButton_1_clicked() {}
void MainWindow::on_tab_8_pushButton_2_clicked() {}
void MainWindow::on_tab_8_comboBox_1_currentIndexChanged(int) {}

void MainWindow::on_tab_10_lineEdit_2_editingFinished() {}
void MainWindow::on_tab_10_lineEdit_1_editingFinished() {}
void MainWindow::on_tab_10_pushButton_4_clicked() {}
void MainWindow::on_tab_10_comboBox_1_currentIndexChanged(int) {}
void MainWindow::on_tab_10_pushButton_3_clicked() {}
void MainWindow::on_tab_10_pushButton_2_clicked() {}
void MainWindow::on_tab_10_pushButton_1_clicked() {}

void MainWindow::on_tab_1_pushButton_0_clicked() {}
void MainWindow::on_tab_2_pushButton_0_clicked() {}
void MainWindow::on_tab_3_pushButton_0_clicked() {}
void MainWindow::on_tab_4_pushButton_0_clicked() {}
void MainWindow::on_tab_5_pushButton_0_clicked() {}
void MainWindow::on_tab_6_pushButton_0_clicked() {}
void MainWindow::on_tab_6_pushButton_1_clicked() {}
void MainWindow::on_tab_7_pushButton_0_clicked() {}
void MainWindow::on_tab_8_pushButton_0_clicked() {}
void MainWindow::on_tab_10_pushButton_0_clicked() {}

void MainWindow::on_splitter_Button_1_clicked() {}
void MainWindow::on_splitter_Button_2_clicked() {}
void MainWindow::on_snp2seq_pushButton_1_clicked() {}
void MainWindow::on_snp2seq_pushButton_2_clicked() {}
