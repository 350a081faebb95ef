#pragma once

#include <QMainWindow>
#include <QString>

#include <memory>

#include "dialogservice.h"

class QCloseEvent;
class QEvent;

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
    void setProfilePaths(const QString &build, const QString &reference);
    void fitTabFont();

    QString refSeq;
    QString wholePath;
    QString withoutDloopPath;
    QString dloopPath;
    Ui::MainWindow *ui;
    std::unique_ptr<DialogService> dialogService;
};
