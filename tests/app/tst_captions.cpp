// Every text of the window shows whole at its fixed size with the program's fonts: no caption
// loses its last characters or its descenders, no column header is cut, no combo-box item is.

#include "appearance.h"
#include "mainwindow.h"

#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The text a label shows: "&" marks the mnemonic, "&&" is one ampersand.
QString shownText(const QLabel *label)
{
    QString text = label->text();
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

} // namespace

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
