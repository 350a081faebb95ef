#pragma once

#include <QMainWindow>
#include <QString>

#include <memory>

#include "dialogservice.h"
#include "workerfactory.h"

class ArrivingRows;
class QCloseEvent;
class QComboBox;
class QEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace Ui { class MainWindow; }

// The single window of Brelvant: the reference and PhyloTree build choice above
// ten tabs, and the status line below them. It holds the reference text and the
// paths of the three haplogroup profile tables that the current choice selects.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Replaces the dialogs and message boxes of the window (tests install one that
    // answers at once). A null service restores the standard Qt dialogs.
    void setDialogService(std::unique_ptr<DialogService> service);
    DialogService &dialogs() const { return *dialogService; }

    // Replaces the builder of the sequence workers (tests install one that hands out fake
    // workers). A null factory restores the program's classifiers.
    void setWorkerFactory(std::unique_ptr<WorkerFactory> factory);
    WorkerFactory &workers() const { return *workerFactory; }

    // The reference in use: 16569 letters, position p at index p - 1.
    const QString &referenceSequence() const { return refSeq; }
    QString wholeProfilePath() const { return wholePath; }
    QString withoutDloopProfilePath() const { return withoutDloopPath; }
    QString dloopProfilePath() const { return dloopPath; }

    // ":/phylotree/" + build + "/" + region + ("rCRS" for rCRS, nothing for RSRS) + ".txt";
    // region is "whole", "withoutDloop" or "dloop".
    static QString profileTablePath(const QString &build, const QString &region, const QString &reference);

    // The smallest point size the tab font is ever shrunk to.
    static constexpr int minimumTabFontSize = 6;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Reference and build choice. Qt 6 only has the int signal; the text is
    // taken from the item.
    void on_tree_version_comboBox_currentIndexChanged(int index);
    void on_ref_comboBox_currentIndexChanged(int index);

    // Results of the sequence workers, one call per sample: name, best haplogroups,
    // missing, private, variants, status text.
    void getWhole(const QString &name, const QString &haplogroups, const QString &missing,
                  const QString &privateVariants, const QString &variants, const QString &status);
    void getWholeWithoutDloop(const QString &name, const QString &haplogroups, const QString &missing,
                              const QString &privateVariants, const QString &variants, const QString &status);
    void getDloop(const QString &name, const QString &haplogroups, const QString &missing,
                  const QString &privateVariants, const QString &variants, const QString &status);
    void getOptional(const QString &name, const QString &haplogroups, const QString &missing,
                     const QString &privateVariants, const QString &variants, const QString &status);

    // "Database" and "Statistics" tabs, connected in the constructor.
    void query();
    void query2();
    void statistics();

    // Cell clicks in the two detailed-parsing tables, connected in the constructor.
    void showContentOne(int row, int column);
    void showContentTwo(int row, int column);

    // Everything below is connected by name.
    void on_tab_5_pushButton_1_clicked();
    void on_tab_4_pushButton_3_clicked();
    void on_tab_2_pushButton_4_clicked();
    void on_tab_3_pushButton_4_clicked();
    void on_tab_4_pushButton_2_clicked();
    void on_tab_4_pushButton_1_clicked();

    void on_tab_3_pushButton_3_clicked();
    void on_tab_3_comboBox_1_currentIndexChanged(int index);
    void on_tab_3_pushButton_2_clicked();
    void on_tab_3_pushButton_1_clicked();

    void on_tab_2_pushButton_3_clicked();
    void on_tab_2_comboBox_1_currentIndexChanged(int index);
    void on_tab_2_pushButton_2_clicked();
    void on_tab_2_pushButton_1_clicked();

    void on_tab_1_pushButton_4_clicked();
    void on_tab_1_pushButton_3_clicked();
    void on_tab_1_pushButton_2_clicked();
    void on_tab_1_pushButton_1_clicked();
    void on_tab_1_comboBox_1_currentIndexChanged(int index);

    void on_tab_8_pushButton_1_clicked();
    void on_tab_8_pushButton_2_clicked();
    void on_tab_8_comboBox_1_currentIndexChanged(int index);

    void on_tab_10_lineEdit_2_editingFinished();
    void on_tab_10_lineEdit_1_editingFinished();
    void on_tab_10_pushButton_4_clicked();
    void on_tab_10_comboBox_1_currentIndexChanged(int index);
    void on_tab_10_pushButton_3_clicked();
    void on_tab_10_pushButton_2_clicked();
    void on_tab_10_pushButton_1_clicked();

    // Save buttons of the result tables.
    void on_tab_1_pushButton_0_clicked();
    void on_tab_2_pushButton_0_clicked();
    void on_tab_3_pushButton_0_clicked();
    void on_tab_4_pushButton_0_clicked();
    void on_tab_5_pushButton_0_clicked();
    void on_tab_6_pushButton_0_clicked();
    void on_tab_6_pushButton_1_clicked();
    void on_tab_7_pushButton_0_clicked();
    void on_tab_8_pushButton_0_clicked();
    void on_tab_10_pushButton_0_clicked();

    // Assistant page: Multi-FASTA Splitter and SNP2Seq.
    void on_splitter_Button_1_clicked();
    void on_splitter_Button_2_clicked();
    void on_snp2seq_pushButton_1_clicked();
    void on_snp2seq_pushButton_2_clicked();

private:
    // One of the four analysis tabs: its widgets by role and what its Submit runs.
    struct AnalysisTab
    {
        TabKind kind = TabKind::Whole;
        QComboBox *dataType = nullptr;          // 0 "Sequences", 1 "Variants"
        QPushButton *browseSequences = nullptr;
        QPlainTextEdit *fileList = nullptr;     // one FASTA path per line
        QPushButton *browseVariants = nullptr;
        QLineEdit *variantsPath = nullptr;
        QPushButton *submit = nullptr;
        QTableWidget *table = nullptr;
        QLineEdit *regionStart = nullptr;       // the "Optional region" tab only
        QLineEdit *regionEnd = nullptr;
        const char *variantsDialogTitle = "";
        QString MainWindow::*profilePath = nullptr;
        void (MainWindow::*resultSlot)(const QString &, const QString &, const QString &, const QString &,
                                       const QString &, const QString &) = nullptr;
        bool running = false;         // a run of this tab is under way
        ArrivingRows *arrivingRows = nullptr; // the rows its worker sends, written in batches
    };

    void setProfilePaths(const QString &build, const QString &reference);
    void fitTabFont();

    // The shared behaviour of the four analysis tabs; the named slots delegate here.
    void browseSequenceFiles(AnalysisTab &tab);
    void browseVariantsFile(AnalysisTab &tab);
    void updateAnalysisTabControls(AnalysisTab &tab);
    void resetAnalysisTab(AnalysisTab &tab);
    void submitAnalysisTab(AnalysisTab &tab);
    void runSequenceClassification(AnalysisTab &tab, const QStringList &files, int fromPosition, int toPosition);
    void runVariantsClassification(AnalysisTab &tab, const QString &inputPath, int fromPosition, int toPosition);
    void appendClassificationResult(AnalysisTab &tab, const QStringList &cells, const QString &status);

    // The region fields of the "Optional region" tab. With `emptyIsWrong` (the checks made by
    // Submit) an empty field is reset like a wrong one, so no run gets an empty bound.
    void checkRegionStart(bool emptyIsWrong);
    void checkRegionEnd(bool emptyIsWrong);

    // The analyses of the error-detection, detailed-parsing and transform tabs.
    void runErrorDetection(const QString &profilePath, const QString &inputPath);
    void warnIfUnreadable(const QString &path);
    void runDetailedParsing(int mode);
    void runTransform(const QString &profilePath, int direction);
    void showContent(QTableWidget *table, int row, int column);

    // Save: writes `table` as an XML spreadsheet, joined row by row with `joined` (the
    // detailed-parsing region table) when it is given.
    void saveTable(QTableWidget *table, QTableWidget *joined = nullptr);

    QString refSeq;
    QString wholePath;
    QString withoutDloopPath;
    QString dloopPath;
    Ui::MainWindow *ui;
    std::unique_ptr<DialogService> dialogService;
    std::unique_ptr<WorkerFactory> workerFactory;
    AnalysisTab wholeTab;
    AnalysisTab withoutDloopTab;
    AnalysisTab dloopTab;
    AnalysisTab optionalTab;
};
