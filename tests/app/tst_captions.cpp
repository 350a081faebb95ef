// Every text of the window shows whole at its fixed size with the program's fonts: no caption
// loses its last characters or its descenders, no column header is cut, no combo-box item is,
// and after a run on each tab no result cell hides part of its text.

#include "appearance.h"
#include "cellmeasure.h"
#include "mainwindow.h"
#include "windowfixture.h"

#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBox>

namespace {

enum class Run {
    WholeVariants, WithoutDloopVariants, DloopVariants, OptionalVariants, ErrorDetection,
    DetailPathogeneity, DetailCodingEffect, DetailConservation, ProfileLookup, DiseaseQuery,
    Statistics, Transform
};

// The four variant lines of the manual's example, each in one of the accepted styles.
const QStringList exampleVariantLines{
        "146,249d,263,485,750,1438,4769,6446T", "150 199 263 489 16129 16192 16223 16297",
        "249del,A263G,315insC,A750G,A1842G,T4592C", "249delA A263G 315insC A750G A1842G T4592C"};

QString exampleVariants()
{
    QString text;
    for (int sample = 0; sample < exampleVariantLines.size(); ++sample)
        text += QStringLiteral(">sample %1\n%2\n").arg(sample + 1).arg(exampleVariantLines.at(sample));
    return text;
}

// The same samples with the claimed haplogroups of the manual's error-detection example.
QString exampleClaims()
{
    const QStringList claims{"M7b", "B4; D4; F4", "B4 D4 F4", "B4, D4, F4"};
    QString text;
    for (int sample = 0; sample < exampleVariantLines.size(); ++sample)
        text += QStringLiteral(">sample %1\n%2\n# %3\n")
                        .arg(sample + 1)
                        .arg(exampleVariantLines.at(sample), claims.at(sample));
    return text;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    file.write(text.toUtf8());
    return path;
}

// A number as the result tables write it, alone, as a marked p-value ("* 0.000723233") or as
// an interval ("1.91408 - 13.0611"): it is read at a glance only on one line.
bool isNumberCell(const QString &text)
{
    static const QRegularExpression number(
            QStringLiteral(R"(^(\* )?[-+]?\d+(\.\d+)?(e[-+]\d+)?( - [-+]?\d+(\.\d+)?(e[-+]\d+)?)?$)"));
    return number.match(text).hasMatch();
}

// Why the cell does not show its whole text, or "" when it does. Its text must fit the row's
// height when word-wrapped at the column's width; no word may be wider than the column (it
// would be broken inside or cut with "..."); a number must fit on one line.
QString hiddenCellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    if (!item || item->text().isEmpty())
        return QString();
    const QString text = item->text();
    const QString where = QStringLiteral("%1 row %2 column %3 \"%4\"").arg(table->objectName()).arg(row).arg(column).arg(text);
    const QStringList pieces = isNumberCell(text) ? QStringList{text} : text.split(u' ', Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const int needed = neededCellWidth(table, piece);
        if (needed > table->columnWidth(column))
            return QStringLiteral("%1: \"%2\" needs %3 pixels of width, has %4")
                    .arg(where, piece)
                    .arg(needed)
                    .arg(table->columnWidth(column));
    }
    const int needed = neededCellHeight(table, row, column);
    if (needed > table->rowHeight(row))
        return QStringLiteral("%1: needs %2 pixels of height, has %3").arg(where).arg(needed).arg(table->rowHeight(row));
    return QString();
}

QString firstHiddenCellText(const QList<QTableWidget *> &tables)
{
    for (const QTableWidget *table : tables)
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QString hidden = hiddenCellText(table, row, column); !hidden.isEmpty())
                    return hidden;
    return QString();
}

// The text a label shows: "&" marks the mnemonic, "&&" is one ampersand.
QString shownText(const QLabel *label)
{
    QString text = label->text();
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Run)

class TestCaptions : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        applyAppearance();
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase() { delete window; }

    // Wider than its label, a caption loses its end ("...format" without its colon); lower, it
    // loses its descenders. A word-wrapped caption must fit in its lines.
    void labelsShowTheirWholeText()
    {
        int checked = 0;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            ++checked;
            const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
            const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, area.width(), QWIDGETSIZE_MAX), flags, shownText(label));
            QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                        .arg(label->objectName(), shownText(label))
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(area.width())
                                        .arg(area.height())));
        }
        QVERIFY(checked > 30);
    }

    // The size a header section asks for holds its text and, where the table sorts, the arrow.
    void tableHeadersShowTheirWholeText()
    {
        for (const QTableWidget *table : window->findChildren<QTableWidget *>()) {
            const QHeaderView *header = table->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column),
                         qPrintable(QStringLiteral("%1 \"%2\" needs %3, has %4")
                                            .arg(table->objectName(), table->horizontalHeaderItem(column)->text())
                                            .arg(header->sectionSizeHint(column))
                                            .arg(header->sectionSize(column))));
            }
        }
    }

    // Each item, once chosen, fits the box's text field.
    void comboBoxItemsShowTheirWholeText()
    {
        for (const QComboBox *box : window->findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            for (int item = 0; item < box->count(); ++item) {
                const int needed = box->fontMetrics().horizontalAdvance(box->itemText(item)) + 2;
                QVERIFY2(needed <= field.width(), qPrintable(QStringLiteral("%1 \"%2\" needs %3, has %4")
                                                                     .arg(box->objectName(), box->itemText(item))
                                                                     .arg(needed)
                                                                     .arg(field.width())));
            }
        }
    }

    void buttonsShowTheirWholeText()
    {
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty())
                continue;
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(button->objectName() + QStringLiteral(" \"") + button->text() + u'"'));
        }
    }

    void resultCellsShowTheirWholeText_data()
    {
        QTest::addColumn<Run>("run");
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("Whole mtDNA, variants") << Run::WholeVariants << QStringList{"tab_3_tableWidget"};
        QTest::newRow("Without control region, variants") << Run::WithoutDloopVariants << QStringList{"tab_2_tableWidget"};
        QTest::newRow("Control region, variants") << Run::DloopVariants << QStringList{"tab_1_tableWidget"};
        QTest::newRow("Optional region, variants") << Run::OptionalVariants << QStringList{"tab_10_tableWidget"};
        QTest::newRow("Error detection") << Run::ErrorDetection << QStringList{"tab_4_tableWidget"};
        const QStringList detailTables{"tab_5_tableWidget_1", "tab_5_tableWidget_2"};
        QTest::newRow("Detailed parsing, pathogeneity") << Run::DetailPathogeneity << detailTables;
        QTest::newRow("Detailed parsing, coding effect") << Run::DetailCodingEffect << detailTables;
        QTest::newRow("Detailed parsing, conservation") << Run::DetailConservation << detailTables;
        QTest::newRow("Database, haplogroups") << Run::ProfileLookup << QStringList{"tab_6_tableWidget_1"};
        QTest::newRow("Database, diseases") << Run::DiseaseQuery << QStringList{"tab_6_tableWidget_2"};
        QTest::newRow("Statistics, Pearson") << Run::Statistics << QStringList{"tab_7_tableWidget"};
        QTest::newRow("Transform") << Run::Transform << QStringList{"tab_8_tableWidget"};
    }

    // The manual's examples through every tab (the statistics with their worked example), as the
    // user sees the tables once the run is over.
    void resultCellsShowTheirWholeText()
    {
        QFETCH(Run, run);
        QFETCH(QStringList, tables);

        WindowFixture f;
        f.get<QTabWidget>("tabWidget")->setCurrentWidget(f.get<QTableWidget>(tables.first())->parentWidget());
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QTemporaryDir dir;
        const auto runVariants = [&](const QString &tab) {
            f.get<QComboBox>(tab + "_comboBox_1")->setCurrentIndex(1);
            f.dialogs->openAnswers << writeFile(dir, "variants.txt", exampleVariants());
            f.get<QPushButton>(tab + "_pushButton_2")->click();
            f.get<QPushButton>(tab + "_pushButton_4")->click();
        };
        const auto runDetail = [&](int mode) {
            f.get<QPlainTextEdit>("tab_5_plainTextEdit_1")->setPlainText(exampleVariants());
            f.get<QComboBox>("tab_5_comboBox")->setCurrentIndex(mode);
            f.get<QPushButton>("tab_5_pushButton_1")->click();
        };
        switch (run) {
        case Run::WholeVariants: runVariants("tab_3"); break;
        case Run::WithoutDloopVariants: runVariants("tab_2"); break;
        case Run::DloopVariants: runVariants("tab_1"); break;
        case Run::OptionalVariants: runVariants("tab_10"); break;
        case Run::ErrorDetection:
            f.dialogs->openAnswers << writeFile(dir, "claims.txt", exampleClaims());
            f.get<QPushButton>("tab_4_pushButton_1")->click();
            f.get<QPushButton>("tab_4_pushButton_3")->click();
            break;
        case Run::DetailPathogeneity: runDetail(0); break;
        case Run::DetailCodingEffect: runDetail(1); break;
        case Run::DetailConservation: runDetail(2); break;
        case Run::ProfileLookup: f.get<QLineEdit>("tab_6_lineEdit_1")->setText("H1 H2 M7b"); break;
        case Run::DiseaseQuery: f.get<QLineEdit>("tab_6_lineEdit_2")->setText("A3243G T3271C"); break;
        case Run::Statistics: {
            f.get<QPlainTextEdit>("tab_7_plainTextEdit")->setPlainText("H1 10 20\nM7;30;15\nD4,0,5\nX 0 0");
            f.get<QComboBox>("tab_7_comboBox")->setCurrentIndex(2);
            auto *submit = f.get<QPushButton>("tab_7_pushButton_1");
            QTest::mousePress(submit, Qt::LeftButton);
            QTest::mouseRelease(submit, Qt::LeftButton);
            break;
        }
        case Run::Transform:
            f.get<QPlainTextEdit>("tab_8_plainTextEdit_1")->setPlainText(exampleVariants());
            f.get<QPushButton>("tab_8_pushButton_2")->click();
            break;
        }

        QList<QTableWidget *> shown;
        for (const QString &name : tables) {
            auto *table = f.get<QTableWidget>(name);
            QVERIFY2(table->rowCount() > 0, qPrintable(name));
            shown << table;
        }
        QTRY_COMPARE(firstHiddenCellText(shown), QString());
    }

    // Scrolled to its end, each page of the help shows its last line whole: no part of the
    // browser lies below the visible part of its tool-box page.
    void helpPagesShowTheirLastLine()
    {
        auto *tabs = window->findChild<QTabWidget *>("tabWidget");
        auto *toolBox = window->findChild<QToolBox *>("toolBox");
        tabs->setCurrentWidget(window->findChild<QWidget *>("tab_9"));
        for (QTextBrowser *browser : toolBox->findChildren<QTextBrowser *>()) {
            toolBox->setCurrentWidget(browser->parentWidget());
            QTRY_VERIFY(browser->isVisible());
            browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
            const QRect shown = browser->visibleRegion().boundingRect();
            QVERIFY2(shown == browser->rect(),
                     qPrintable(QStringLiteral("%1 shows %2 of its %3 pixels of height")
                                        .arg(browser->objectName())
                                        .arg(shown.height())
                                        .arg(browser->height())));
        }
        toolBox->setCurrentIndex(0);
        tabs->setCurrentIndex(0);
    }

    void tabTitlesShowWhole()
    {
        const QTabBar *bar = window->findChild<QTabWidget *>("tabWidget")->tabBar();
        for (int tab = 0; tab < bar->count(); ++tab) {
            QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(bar->tabText(tab)));
            QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->tabText(tab)) < bar->tabRect(tab).width(),
                     qPrintable(bar->tabText(tab)));
        }
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
