// A result cell whose text goes on below its row, or past its edge, shows the rest in its
// tooltip. The tooltip never outgrows the available area of the screen, in any face: a text that
// fits shows whole, a longer one shows as much of its start as the area holds. Offscreen, the
// screen is 800x800. A cell of a million characters is measured, drawn and fitted from a start of
// its text, and the fit of its column to its contents stops at the table's visible width.

#include "appearance.h"
#include "cellmeasure.h"
#include "celltooltip.h"
#include "longcelltext.h"

#include <QtTest>

#include <QFontDatabase>
#include <QHeaderView>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>

namespace {

// A private-variant list of `count` variants, as a short region's ties give.
QString variantList(int count)
{
    const QString bases = QStringLiteral("ACGT");
    QStringList variants;
    for (int i = 0; i < count; ++i)
        variants << QString::number(577 + i * 37 % 16000) + bases.at(i % 4);
    return variants.join(u' ');
}

// A name of `count` characters without a blank.
QString nameWithoutBlanks(int count)
{
    QString name;
    name.reserve(count);
    for (int i = 0; i < count; ++i)
        name.append(QChar(u'A' + i % 26));
    return name;
}

// The longest text of a cell that the style was asked to lay out, to measure or to draw it.
class LaidOutCells : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_ItemViewItem)
            note(option);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem)
            note(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable qsizetype longest = 0;

private:
    void note(const QStyleOption *option) const
    {
        if (const auto *cell = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            longest = qMax(longest, cell->text.size());
    }
};

// The fit gesture: a double click on the right border of `column`'s header.
void fitColumnToContents(QTableWidget *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    const QPoint border(header->sectionViewportPosition(column) + header->sectionSize(column) - 1,
                        header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, border);
}

// A table as the window makes its result tables, a row for each of `texts` in its first column
// and a short second column, shown.
void showTable(QTableWidget &table, const QStringList &texts)
{
    table.setRowCount(texts.size());
    table.setColumnCount(2);
    table.setHorizontalHeaderLabels({"Private", "Haplogroup"});
    table.setItemDelegate(new LongCellText(&table));
    table.resize(400, 300);
    for (int row = 0; row < texts.size(); ++row) {
        table.setItem(row, 0, new QTableWidgetItem(texts.at(row)));
        table.setItem(row, 1, new QTableWidgetItem(QStringLiteral("H1a")));
    }
    table.show();
}

// The texts of the tooltip's cases.
enum class ToolTipCase {
    FewHundredVariants,
    MillionCharacters,
    NameOfALine,
    NameOfAFewLines,
    NameOf300000,
    TagsThenFewHundredVariants,
    TagsThenMillionCharacters
};

// Tags before a cell's text, which Qt's label would read as markup.
const QString tags = QStringLiteral("<b>bold</b> <i>it</i> ");

// The family of DejaVu Serif, registered from its file; "" where it is missing.
QString dejaVuSerif()
{
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(BRELVANT_DEJAVU_SERIF));
    static const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    return family;
}

// The application's font, which tables and tooltips take, in `face` at `points` while this lives;
// then the window's look again.
struct FaceInUse
{
    FaceInUse(const QString &face, int points)
    {
        QFont font = QApplication::font();
        font.setFamily(face);
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~FaceInUse() { applyAppearance(); }
    Q_DISABLE_COPY(FaceInUse)
};

} // namespace

class TestLongCellText : public QObject
{
    Q_OBJECT

    MarkerPicture picture; // which a cell's text names

private slots:
    void initTestCase()
    {
        applyAppearance();
        QVERIFY(picture.write());
    }

    // In the window's face at its size and others, and in DejaVu Serif, whose advances are
    // fractional: the tooltip was laid out by a guess at how Qt's label wraps and sizes a text, a
    // few pixels off in such a face, so that it reached past the screen's edge or showed a few
    // lines of a text that should fill the screen; and Qt's own wrap of a text that fits made it
    // wider than the screen.
    void toolTipOfACutCell_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("kind");
        const QList<std::pair<const char *, ToolTipCase>> cases{
                {"a few hundred variants fit the screen", ToolTipCase::FewHundredVariants},
                {"a million characters", ToolTipCase::MillionCharacters},
                {"a name without a blank, wider than its column", ToolTipCase::NameOfALine},
                {"a name without a blank, a few lines long", ToolTipCase::NameOfAFewLines},
                {"300,000 characters without a blank", ToolTipCase::NameOf300000},
                {"tags, then a few hundred variants", ToolTipCase::TagsThenFewHundredVariants},
                {"tags, then a million characters", ToolTipCase::TagsThenMillionCharacters}};
        struct Face
        {
            const char *name;
            QString family;
            int points;
        };
        const QList<Face> faces{{"the window's face", windowFace(), 12},
                                {"the window's face at 10 points", windowFace(), 10},
                                {"the window's face at 16 points", windowFace(), 16},
                                {"DejaVu Serif", dejaVuSerif(), 12}};
        for (const Face &face : faces) {
            for (const auto &[name, kind] : cases)
                QTest::addRow("%s, in %s", name, face.name) << face.family << face.points << int(kind);
        }
    }
    void toolTipOfACutCell()
    {
        QFETCH(QString, face);
        QFETCH(int, points);
        QFETCH(int, kind);
        QVERIFY2(!face.isEmpty(), "DejaVu Serif is missing: scripts/install-deps installs fonts-dejavu-core");
        const FaceInUse inUse(face, points);
        QCOMPARE(QFontInfo(QToolTip::font()).family(), face);
        QTableWidget table(1, 1);
        table.setItemDelegate(new LongCellText(&table));
        table.horizontalHeader()->setStretchLastSection(true);
        table.resize(300, 150);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        // A tooltip's line is at most 80 average characters, or the screen's width.
        const QFontMetricsF metrics(QToolTip::font());
        const qreal line = qMin(80 * metrics.averageCharWidth(), qreal(table.screen()->availableGeometry().width()));
        QString text;
        switch (ToolTipCase(kind)) {
        case ToolTipCase::FewHundredVariants: text = variantList(300); break;
        case ToolTipCase::MillionCharacters: text = variantList(160000); break;
        case ToolTipCase::NameOfALine:
            // The longest that fills three quarters of a tooltip's line in this face.
            while (metrics.horizontalAdvance(nameWithoutBlanks(text.size() + 1)) <= 0.75 * line)
                text = nameWithoutBlanks(text.size() + 1);
            QCOMPARE_GT(metrics.horizontalAdvance(text), table.columnWidth(0));
            break;
        case ToolTipCase::NameOfAFewLines:
            text = nameWithoutBlanks(int(4 * line / metrics.averageCharWidth()));
            break;
        case ToolTipCase::NameOf300000: text = nameWithoutBlanks(300000); break;
        case ToolTipCase::TagsThenFewHundredVariants: text = tags + variantList(300); break;
        case ToolTipCase::TagsThenMillionCharacters: text = tags + variantList(160000); break;
        }
        table.setItem(0, 0, new QTableWidgetItem(text));
        table.resizeRowsToContents();

        const ShownToolTip tip = toolTipOver(&table, 0, 0);
        switch (ToolTipCase(kind)) {
        case ToolTipCase::NameOfALine:
            QCOMPARE(outsideAvailableArea(tip), QString());
            QCOMPARE(tip.text, text);
            break;
        case ToolTipCase::FewHundredVariants:
        case ToolTipCase::NameOfAFewLines:
        case ToolTipCase::TagsThenFewHundredVariants:
            QCOMPARE(wholeToolTipProblem(tip, text), QString());
            break;
        case ToolTipCase::MillionCharacters:
        case ToolTipCase::NameOf300000:
        case ToolTipCase::TagsThenMillionCharacters:
            QCOMPARE(cutToolTipProblem(tip, text), QString());
            break;
        }
    }

    // A cell's text comes from the user's files: its tooltip shows every character of it, "<",
    // ">" and "&" among them, and nothing that the text names is loaded or drawn. Qt's label read a
    // text that starts with tags as markup: a name "<b>bold</b>" showed in bold without its tags,
    // and a name "<img src=...>" had the label load the file it names as a picture, in place of
    // the tag (a device such as /dev/zero froze the window as the picture grew without end).
    void toolTipShowsMarkupAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold and italic tags, then a few thousand letters") << tags + nameWithoutBlanks(2000);
        QTest::newRow("a table") << QStringLiteral("<table><tr><td>H1a</td><td>73G</td></tr></table> ")
                        + variantList(200);
        QTest::newRow("entities") << QStringLiteral("&lt;b&gt; &amp; &#65; ") + variantList(200);
        QTest::newRow("a picture") << QStringLiteral("<img src=\"%1\" width=20 height=20>").arg(picture.path())
                        + nameWithoutBlanks(2000);
        QTest::newRow("a picture on a later line, after a line break")
                << QStringLiteral("<b>H1a</b>\n<img src=\"%1\"> ").arg(picture.path()) + variantList(200);
    }
    void toolTipShowsMarkupAsText()
    {
        QFETCH(QString, text);
        QTableWidget table;
        showTable(table, {text});
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.resizeRowsToContents();

        const ShownToolTip tip = toolTipOver(&table, 0, 0);
        QVERIFY2(tip.window, "no tooltip shows");
        QCOMPARE(picture.pixelsIn(tip.window), 0);
        QCOMPARE(wholeToolTipProblem(tip, text), QString());
    }

    // A word too wide for its column runs past the cell's edge, cut with "...", and only its
    // start is laid out: the cell shows, and its row grows, as with the whole word laid out.
    void wordTooWideShowsAsWhole_data()
    {
        QTest::addColumn<QString>("text");
        const QString word = nameWithoutBlanks(3000);
        QTest::newRow("alone") << word;
        QTest::newRow("between lines of a list") << variantList(30) + u' ' + word + u' ' + variantList(40);
        QTest::newRow("two, and a line break") << word + u' ' + word + u'\n' + variantList(10);
        QTest::newRow("after a short word on its line") << QStringLiteral("H1a ") + word + QStringLiteral(" 73");
        QTest::newRow("with a no-break space") << variantList(5) + QChar(0x00a0) + word;
        QTest::newRow("a stretch without blanks that breaks at its hyphens")
                << QStringLiteral("ABCDEFGHI-").repeated(30) + QStringLiteral(" 73");
    }
    void wordTooWideShowsAsWhole()
    {
        QFETCH(QString, text);
        QTableWidget cut;
        QTableWidget whole;
        for (QTableWidget *table : {&cut, &whole}) {
            table->setRowCount(1);
            table->setColumnCount(1);
            table->setColumnWidth(0, 250);
            table->resize(300, 400);
            table->setItem(0, 0, new QTableWidgetItem(text));
            table->show();
            QVERIFY(QTest::qWaitForWindowExposed(table));
        }
        cut.setItemDelegate(new LongCellText(&cut));
        for (QTableWidget *table : {&cut, &whole})
            table->resizeRowsToContents();
        QVERIFY2(whole.rowHeight(0) < whole.viewport()->height(), "the whole text fits the table");
        QCOMPARE(cut.rowHeight(0), whole.rowHeight(0));
        QCOMPARE(cut.viewport()->grab().toImage(), whole.viewport()->grab().toImage());
    }

    // The fit gesture gives a column the width its text needs on one line, but never more than
    // the table's visible width: a wider text wraps inside it. It used to give 182,439 pixels
    // to a column of haplogroup lists, and to leave a column of million-character cells as it
    // was, the width asked for being past the header's limit.
    void fitGestureStopsAtTheVisibleWidth_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("widerThanTheTable");
        QTest::newRow("sample names") << QStringList{"HG00096", "NA12878-2", "sample 3"} << false;
        QTest::newRow("lists a little wider than the table")
                << QStringList{variantList(150), variantList(20), variantList(200)} << true;
        QTest::newRow("a million characters") << QStringList{"H1a", variantList(160000), "73"} << true;
        QTest::newRow("300,000 characters without a blank") << QStringList{nameWithoutBlanks(300000)} << true;
    }
    void fitGestureStopsAtTheVisibleWidth()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, widerThanTheTable);
        QTableWidget table;
        showTable(table, texts);
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.resizeRowsToContents();

        fitColumnToContents(&table, 0);
        QApplication::processEvents();
        if (widerThanTheTable) {
            // The visible width, but for room for the vertical scroll bar where it does not show.
            QCOMPARE_LE(table.columnWidth(0), table.viewport()->width());
            QCOMPARE_GE(table.columnWidth(0), table.viewport()->width() - table.verticalScrollBar()->sizeHint().width());
        } else {
            int needed = table.horizontalHeader()->sectionSizeHint(0);
            for (const QString &text : texts)
                needed = qMax(needed, neededCellWidth(&table, text));
            QCOMPARE(table.columnWidth(0), needed);
        }
    }

    // Every measure and drawing of a long cell lays out a start of its text, no longer than a
    // few times what the table's visible area holds: the fit gesture measured a column of
    // million-character cells whole, each cell a tenth of a second, a thousand of them; a text
    // without a blank was laid out whole, a third of a second, each time it was measured or
    // drawn.
    void laysOutOnlyAStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a million characters") << variantList(160000);
        QTest::newRow("300,000 characters without a blank") << nameWithoutBlanks(300000);
        QTest::newRow("300,000 characters, then a list")
                << nameWithoutBlanks(300000) + QLatin1Char(' ') + variantList(1000);
    }
    void laysOutOnlyAStart()
    {
        QFETCH(QString, text);
        QTableWidget table;
        LaidOutCells style;
        table.setStyle(&style);
        showTable(table, {text, text});
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        table.resizeRowsToContents();
        fitColumnToContents(&table, 0);
        table.resizeRowsToContents();
        table.viewport()->repaint();
        toolTipOver(&table, 0, 0);

        const QFontMetrics metrics = table.fontMetrics();
        const qsizetype shown = (table.viewport()->width() / metrics.averageCharWidth() + 1)
                * (table.maximumViewportSize().height() / metrics.lineSpacing() + 3);
        QVERIFY2(style.longest <= 8 * shown,
                 qPrintable(QStringLiteral("laid out %1 characters; the table shows about %2")
                                    .arg(style.longest)
                                    .arg(shown)));
    }
};

QTEST_MAIN(TestLongCellText)
#include "tst_longcelltext.moc"
