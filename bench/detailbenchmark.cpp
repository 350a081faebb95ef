// Times the "Detailed parsing" tab in the shown window: Submit with a pasted text of samples,
// once in each view, tables written and fitted as the user sees them. Run by hand:
//   brelvant_detailbenchmark [samples]
// The samples (1000 by default) are the variant profiles of PhyloTree build 16 haplogroups
// (rCRS), taken in table order, each with three disease variants added, so every view has
// entries in many columns.
#include "mainwindow.h"
#include "notation/variantlist.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int samples = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;

    const std::optional<QStringList> table = readTextLines(QStringLiteral(":/phylotree/16/wholerCRS.txt"));
    if (!table || table->isEmpty()) {
        std::fprintf(stderr, "no profile table\n");
        return 1;
    }
    QStringList text;
    int variants = 0;
    for (int i = 0; i < samples; ++i) {
        const QString line = table->at(i % table->size());
        const QString profile = line.section(QLatin1Char(':'), 1);
        text << QStringLiteral(">sample%1 %2").arg(i + 1).arg(line.section(QLatin1Char(':'), 0, 0))
             << profile + QStringLiteral(",3243G,8993G,14484");
        variants += profile.split(QLatin1Char(','), Qt::SkipEmptyParts).size() + 3;
    }

    MainWindow window;
    window.show();
    auto *input = window.findChild<QPlainTextEdit *>(QStringLiteral("tab_5_plainTextEdit_1"));
    auto *view = window.findChild<QComboBox *>(QStringLiteral("tab_5_comboBox"));
    auto *submit = window.findChild<QPushButton *>(QStringLiteral("tab_5_pushButton_1"));
    auto *genes = window.findChild<QTableWidget *>(QStringLiteral("tab_5_tableWidget_1"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("status_label"));
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))
            ->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tab_5")));
    input->setPlainText(text.join(QLatin1Char('\n')));
    QApplication::processEvents();

    std::printf("%d samples, %d variants, platform %s\n", samples, variants,
                qPrintable(QGuiApplication::platformName()));
    // Each view as the tables come after start, then again after a click on the ND1 header
    // has sorted the gene table.
    for (const bool sorted : {false, true}) {
        if (sorted)
            genes->sortByColumn(1, Qt::AscendingOrder);
        for (int mode = 0; mode < view->count(); ++mode) {
            view->setCurrentIndex(mode);
            QElapsedTimer timer;
            timer.start();
            submit->click();
            const qint64 elapsed = timer.elapsed();
            std::printf("%-24s%-9s %6.3f s  (%d rows; status \"%s\")\n", qPrintable(view->itemText(mode)),
                        sorted ? " sorted" : "", elapsed / 1000.0, genes->rowCount(), qPrintable(status->text()));
            QApplication::processEvents();
        }
    }
    return 0;
}
