// The form of the main window, built on its own: every widget with its object
// name, class, parent, geometry and font; the tab titles; the result tables'
// settings; the combo-box items; the starting states.

#include "ui_mainwindow.h"

#include <QtTest>

#include <QAbstractButton>
#include <QHeaderView>
#include <QMainWindow>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Three states so that widgets() can skip the boldness check: Unset compares nothing, Normal
// requires font().bold() to be false and Bold requires it to be true.
enum Weight { Unset, Normal, Bold };

// Every table widget of the form with its column headers and settings.
struct TableSpec
{
    // Object name of the table; tables_data() uses it as the row's data tag, and tables() looks
    // the table up by that tag.
    const char *name;
    // Header texts in column order; tables() also requires columnCount() to equal the size of this
    // list.
    QStringList headers;
    // Compared with isSortingEnabled().
    bool sorting;
    // tables() compares a zero here with the horizontal header of a freshly built QTableWidget, so
    // 120 must match exactly while 0 follows whatever the platform and style give.
    int columnWidth; // 0 = the toolkit's default
    // Checked the same way against the plain table's vertical header, for example 30 for
    // tab_6_tableWidget_1 and 50 for tab_8_tableWidget.
    int rowHeight;   // 0 = the toolkit's default
    // Compared with the horizontal header's stretchLastSection().
    bool stretchLast;
    // True when the vertical header, which shows the row numbers, must not be explicitly hidden.
    bool rowNumbers;
    // Unlike the two sizes above, a zero here skips the check altogether instead of comparing with
    // a plain table.
    int minimumColumnWidth; // 0 = the toolkit's default (it follows the font)
};

// One row of widgets_data(); the name becomes the data tag, and widgets() finds the widget by that
// tag.
struct WidgetSpec
{
    // Object name, which must be unique within the window because widget() returns null on
    // duplicates.
    const char *name;
    // Compared exactly with metaObject()->className(), so a subclass would report its own name and
    // fail.
    const char *className;
    // Object name of the parent widget, or "tabWidget" or "toolBox" for pages, which widgets()
    // checks through the container's indexOf().
    const char *parent;
    // widgets() skips the geometry check when isNull() holds, which the default QRect() satisfies.
    QRect geometry; // null for pages, whose container places them
    // A zero skips the point-size check, so an inherited size is never compared.
    int pointSize;  // 0 = inherited
    // Unset leaves boldness unchecked, for example for every button.
    Weight weight;
};

// Every widget of the form in the order the form creates it.
const QList<WidgetSpec> widgetSpecs{
    {"centralWidget", "QWidget", "MainWindow", QRect(), 0, Unset},
    {"tabWidget", "QTabWidget", "centralWidget", QRect(4, 70, 1191, 541), 0, Normal},
    {"tab_3", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_3_label_1", "QLabel", "tab_3", QRect(0, 10, 321, 41), 13, Bold},
    {"tab_3_comboBox_1", "QComboBox", "tab_3", QRect(90, 80, 121, 31), 14, Unset},
    {"tab_3_pushButton_3", "QPushButton", "tab_3", QRect(10, 450, 81, 32), 0, Unset},
    {"tab_3_label_4", "QLabel", "tab_3", QRect(10, 370, 291, 31), 14, Unset},
    {"tab_3_line_2", "QFrame", "tab_3", QRect(0, 490, 321, 16), 0, Unset},
    {"tab_3_label_2", "QLabel", "tab_3", QRect(10, 80, 81, 31), 14, Unset},
    {"tab_3_pushButton_1", "QPushButton", "tab_3", QRect(234, 240, 81, 32), 0, Unset},
    {"tab_3_label_3", "QLabel", "tab_3", QRect(10, 128, 291, 25), 14, Unset},
    {"tab_3_lineEdit_1", "QLineEdit", "tab_3", QRect(10, 400, 221, 31), 0, Unset},
    {"tab_3_pushButton_4", "QPushButton", "tab_3", QRect(123, 450, 81, 32), 0, Unset},
    {"tab_3_line_1", "QFrame", "tab_3", QRect(0, 50, 321, 16), 0, Unset},
    {"tab_3_pushButton_2", "QPushButton", "tab_3", QRect(234, 400, 81, 32), 0, Unset},
    {"tab_3_plainTextEdit_1", "QPlainTextEdit", "tab_3", QRect(10, 160, 221, 211), 0, Unset},
    {"tab_3_line_3", "QFrame", "tab_3", QRect(310, 0, 21, 511), 0, Unset},
    {"tab_3_tableWidget", "QTableWidget", "tab_3", QRect(330, 10, 851, 491), 0, Unset},
    {"tab_3_pushButton_0", "QPushButton", "tab_3", QRect(234, 450, 81, 32), 0, Unset},
    {"tab_2", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_2_label_1", "QLabel", "tab_2", QRect(4, 10, 311, 41), 13, Bold},
    {"tab_2_line_1", "QFrame", "tab_2", QRect(0, 50, 321, 16), 0, Unset},
    {"tab_2_pushButton_1", "QPushButton", "tab_2", QRect(234, 240, 81, 32), 0, Unset},
    {"tab_2_comboBox_1", "QComboBox", "tab_2", QRect(90, 80, 121, 31), 14, Unset},
    {"tab_2_pushButton_3", "QPushButton", "tab_2", QRect(10, 450, 81, 32), 0, Unset},
    {"tab_2_label_2", "QLabel", "tab_2", QRect(10, 80, 81, 31), 14, Unset},
    {"tab_2_label_3", "QLabel", "tab_2", QRect(10, 128, 291, 25), 14, Unset},
    {"tab_2_pushButton_4", "QPushButton", "tab_2", QRect(123, 450, 81, 32), 0, Unset},
    {"tab_2_line_2", "QFrame", "tab_2", QRect(0, 490, 321, 16), 0, Unset},
    {"tab_2_label_4", "QLabel", "tab_2", QRect(10, 370, 281, 31), 14, Unset},
    {"tab_2_pushButton_2", "QPushButton", "tab_2", QRect(234, 400, 81, 32), 0, Unset},
    {"tab_2_lineEdit_1", "QLineEdit", "tab_2", QRect(10, 400, 221, 31), 0, Unset},
    {"tab_2_plainTextEdit_1", "QPlainTextEdit", "tab_2", QRect(10, 160, 221, 211), 0, Unset},
    {"tab_2_line_3", "QFrame", "tab_2", QRect(310, 0, 21, 511), 0, Unset},
    {"tab_2_tableWidget", "QTableWidget", "tab_2", QRect(330, 10, 851, 491), 0, Unset},
    {"tab_2_pushButton_0", "QPushButton", "tab_2", QRect(234, 450, 81, 32), 0, Unset},
    {"tab_1", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_1_label_1", "QLabel", "tab_1", QRect(0, 10, 321, 41), 13, Bold},
    {"tab_1_label_2", "QLabel", "tab_1", QRect(10, 80, 81, 31), 14, Unset},
    {"tab_1_pushButton_1", "QPushButton", "tab_1", QRect(234, 240, 81, 32), 0, Unset},
    {"tab_1_pushButton_3", "QPushButton", "tab_1", QRect(10, 450, 81, 32), 0, Unset},
    {"tab_1_label_4", "QLabel", "tab_1", QRect(10, 128, 291, 25), 14, Unset},
    {"tab_1_pushButton_4", "QPushButton", "tab_1", QRect(123, 450, 81, 32), 0, Unset},
    {"tab_1_comboBox_1", "QComboBox", "tab_1", QRect(90, 80, 121, 31), 14, Unset},
    {"tab_1_line_1", "QFrame", "tab_1", QRect(0, 50, 321, 16), 0, Unset},
    {"tab_1_line_2", "QFrame", "tab_1", QRect(0, 490, 321, 16), 0, Unset},
    {"tab_1_label_5", "QLabel", "tab_1", QRect(10, 370, 291, 31), 14, Unset},
    {"tab_1_lineEdit_1", "QLineEdit", "tab_1", QRect(10, 400, 221, 31), 0, Unset},
    {"tab_1_pushButton_2", "QPushButton", "tab_1", QRect(234, 400, 81, 32), 0, Unset},
    {"tab_1_plainTextEdit_1", "QPlainTextEdit", "tab_1", QRect(10, 160, 221, 211), 0, Unset},
    {"tab_1_tableWidget", "QTableWidget", "tab_1", QRect(330, 10, 851, 491), 0, Unset},
    {"tab_1_line_3", "QFrame", "tab_1", QRect(310, 0, 20, 511), 0, Unset},
    {"tab_1_pushButton_0", "QPushButton", "tab_1", QRect(234, 450, 81, 32), 0, Unset},
    {"tab_10", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_10_pushButton_2", "QPushButton", "tab_10", QRect(234, 400, 81, 32), 0, Unset},
    {"tab_10_plainTextEdit_1", "QPlainTextEdit", "tab_10", QRect(10, 180, 221, 191), 0, Unset},
    {"tab_10_pushButton_3", "QPushButton", "tab_10", QRect(10, 450, 81, 32), 0, Unset},
    {"tab_10_label_3", "QLabel", "tab_10", QRect(10, 148, 291, 25), 14, Unset},
    {"tab_10_lineEdit_3", "QLineEdit", "tab_10", QRect(10, 400, 221, 31), 0, Unset},
    {"tab_10_pushButton_4", "QPushButton", "tab_10", QRect(123, 450, 81, 32), 0, Unset},
    {"tab_10_tableWidget", "QTableWidget", "tab_10", QRect(330, 10, 851, 491), 0, Unset},
    {"tab_10_comboBox_1", "QComboBox", "tab_10", QRect(90, 110, 121, 31), 14, Unset},
    {"tab_10_label_4", "QLabel", "tab_10", QRect(10, 370, 291, 31), 14, Unset},
    {"tab_10_line_1", "QFrame", "tab_10", QRect(0, 490, 321, 16), 0, Unset},
    {"tab_10_line_2", "QFrame", "tab_10", QRect(0, 50, 321, 16), 0, Unset},
    {"tab_10_label_5", "QLabel", "tab_10", QRect(0, 10, 321, 41), 13, Bold},
    {"tab_10_pushButton_1", "QPushButton", "tab_10", QRect(234, 250, 81, 32), 0, Unset},
    {"tab_10_pushButton_0", "QPushButton", "tab_10", QRect(234, 450, 81, 32), 0, Unset},
    {"tab_10_label_6", "QLabel", "tab_10", QRect(10, 110, 81, 31), 14, Unset},
    {"tab_10_line_3", "QFrame", "tab_10", QRect(310, 0, 21, 511), 0, Unset},
    {"tab_10_label_1", "QLabel", "tab_10", QRect(10, 70, 109, 31), 14, Unset},
    {"tab_10_lineEdit_1", "QLineEdit", "tab_10", QRect(120, 70, 71, 31), 0, Unset},
    {"tab_10_label_2", "QLabel", "tab_10", QRect(200, 70, 31, 31), 14, Unset},
    {"tab_10_lineEdit_2", "QLineEdit", "tab_10", QRect(230, 70, 81, 31), 0, Unset},
    {"tab_4", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_4_pushButton_1", "QPushButton", "tab_4", QRect(736, 7, 81, 32), 0, Unset},
    {"tab_4_pushButton_2", "QPushButton", "tab_4", QRect(840, 7, 81, 32), 0, Unset},
    {"tab_4_label_3", "QLabel", "tab_4", QRect(280, 7, 189, 31), 14, Unset},
    {"tab_4_label_2", "QLabel", "tab_4", QRect(10, 7, 91, 31), 14, Unset},
    {"tab_4_lineEdit_1", "QLineEdit", "tab_4", QRect(470, 10, 261, 27), 0, Unset},
    {"tab_4_comboBox_1", "QComboBox", "tab_4", QRect(100, 7, 171, 31), 14, Unset},
    {"tab_4_pushButton_3", "QPushButton", "tab_4", QRect(970, 8, 81, 32), 0, Unset},
    {"tab_4_tableWidget", "QTableWidget", "tab_4", QRect(10, 47, 1171, 451), 0, Unset},
    {"tab_4_pushButton_0", "QPushButton", "tab_4", QRect(1094, 8, 81, 32), 0, Unset},
    {"tab_5", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_5_plainTextEdit_1", "QPlainTextEdit", "tab_5", QRect(10, 10, 1171, 141), 0, Unset},
    {"tab_5_comboBox", "QComboBox", "tab_5", QRect(380, 155, 201, 31), 14, Unset},
    {"tab_5_pushButton_1", "QPushButton", "tab_5", QRect(590, 155, 81, 32), 0, Unset},
    {"tab_5_pushButton_0", "QPushButton", "tab_5", QRect(1090, 154, 81, 32), 0, Unset},
    {"tab_5_tableWidget_1", "QTableWidget", "tab_5", QRect(10, 190, 1171, 151), 0, Unset},
    {"tab_5_tableWidget_2", "QTableWidget", "tab_5", QRect(10, 350, 1171, 151), 0, Unset},
    {"tab_6", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_6_label_1", "QLabel", "tab_6", QRect(10, 8, 61, 25), 14, Unset},
    {"tab_6_comboBox_1", "QComboBox", "tab_6", QRect(80, 7, 211, 27), 14, Unset},
    {"tab_6_lineEdit_1", "QLineEdit", "tab_6", QRect(400, 5, 161, 31), 0, Unset},
    {"tab_6_label_2", "QLabel", "tab_6", QRect(300, 8, 101, 25), 14, Unset},
    {"tab_6_tableWidget_1", "QTableWidget", "tab_6", QRect(2, 40, 1181, 221), 0, Unset},
    {"tab_6_checkBox", "QCheckBox", "tab_6", QRect(590, 4, 441, 31), 15, Unset},
    {"tab_6_pushButton_0", "QPushButton", "tab_6", QRect(1050, 4, 81, 32), 0, Unset},
    {"tab_6_lineEdit_2", "QLineEdit", "tab_6", QRect(390, 274, 651, 31), 0, Unset},
    {"label_2", "QLabel", "tab_6", QRect(10, 277, 381, 25), 14, Unset},
    {"tab_6_line_1", "QFrame", "tab_6", QRect(0, 261, 1191, 16), 0, Unset},
    {"tab_6_pushButton_1", "QPushButton", "tab_6", QRect(1050, 273, 81, 32), 0, Unset},
    {"tab_6_tableWidget_2", "QTableWidget", "tab_6", QRect(0, 311, 1181, 191), 0, Unset},
    {"tab_7", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_7_comboBox", "QComboBox", "tab_7", QRect(10, 430, 271, 31), 14, Unset},
    {"tab_7_plainTextEdit", "QPlainTextEdit", "tab_7", QRect(3, 10, 281, 411), 16, Unset},
    {"tab_7_pushButton_1", "QPushButton", "tab_7", QRect(190, 470, 87, 32), 0, Unset},
    {"tab_7_tableWidget", "QTableWidget", "tab_7", QRect(290, 10, 891, 491), 0, Unset},
    {"tab_7_pushButton_0", "QPushButton", "tab_7", QRect(10, 470, 87, 32), 0, Unset},
    {"tab_8", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"tab_8_plainTextEdit_1", "QPlainTextEdit", "tab_8", QRect(10, 120, 391, 151), 0, Unset},
    {"tab_8_tableWidget", "QTableWidget", "tab_8", QRect(416, 10, 765, 491), 0, Unset},
    {"tab_8_label_3", "QLabel", "tab_8", QRect(10, 90, 404, 31), 14, Unset},
    {"tab_8_label_4", "QLabel", "tab_8", QRect(10, 270, 404, 31), 14, Unset},
    {"tab_8_plainTextEdit_2", "QPlainTextEdit", "tab_8", QRect(10, 300, 391, 161), 0, Unset},
    {"tab_8_comboBox_1", "QComboBox", "tab_8", QRect(90, 10, 151, 31), 14, Unset},
    {"tab_8_label_1", "QLabel", "tab_8", QRect(10, 10, 81, 31), 14, Unset},
    {"tab_8_comboBox_2", "QComboBox", "tab_8", QRect(70, 50, 211, 31), 14, Unset},
    {"tab_8_label_2", "QLabel", "tab_8", QRect(10, 50, 61, 31), 14, Unset},
    {"tab_8_pushButton_1", "QPushButton", "tab_8", QRect(10, 470, 81, 32), 0, Unset},
    {"tab_8_pushButton_2", "QPushButton", "tab_8", QRect(163, 470, 81, 32), 0, Unset},
    {"tab_8_pushButton_0", "QPushButton", "tab_8", QRect(320, 470, 81, 32), 0, Unset},
    {"tab_9", "QWidget", "tabWidget", QRect(), 0, Unset},
    {"toolBox", "QToolBox", "tab_9", QRect(10, 10, 1171, 491), 14, Unset},
    {"page_1", "QWidget", "toolBox", QRect(), 0, Unset},
    {"textBrowser_1", "QTextBrowser", "page_1", QRect(0, 0, 1171, 391), 0, Unset},
    {"page_2", "QWidget", "toolBox", QRect(), 0, Unset},
    {"textBrowser_2", "QTextBrowser", "page_2", QRect(0, 0, 1171, 391), 0, Unset},
    {"page_3", "QWidget", "toolBox", QRect(), 0, Unset},
    {"frame_1", "QFrame", "page_3", QRect(0, 0, 401, 171), 0, Unset},
    {"splitter_lineEdit_1", "QLineEdit", "frame_1", QRect(10, 90, 291, 31), 0, Unset},
    {"splitter_Button_1", "QPushButton", "frame_1", QRect(310, 90, 81, 32), 0, Unset},
    {"splitter_Button_2", "QPushButton", "frame_1", QRect(310, 130, 81, 32), 0, Unset},
    {"label_1", "QLabel", "frame_1", QRect(10, 10, 371, 71), 0, Unset},
    {"splitter_lineEdit_2", "QLineEdit", "frame_1", QRect(70, 130, 231, 31), 0, Unset},
    {"label_3", "QLabel", "frame_1", QRect(10, 131, 71, 25), 0, Unset},
    {"frame_2", "QFrame", "page_3", QRect(420, 0, 391, 171), 0, Unset},
    {"label_4", "QLabel", "frame_2", QRect(10, 20, 361, 51), 0, Unset},
    {"snp2seq_lineEdit_1", "QLineEdit", "frame_2", QRect(10, 90, 281, 31), 0, Unset},
    {"snp2seq_pushButton_1", "QPushButton", "frame_2", QRect(300, 90, 81, 31), 0, Unset},
    {"snp2seq_pushButton_2", "QPushButton", "frame_2", QRect(160, 130, 81, 31), 0, Unset},
    {"line", "QFrame", "page_3", QRect(395, 0, 31, 171), 0, Unset},
    {"line_2", "QFrame", "page_3", QRect(0, 170, 811, 16), 0, Unset},
    {"copyright_label", "QLabel", "centralWidget", QRect(10, 609, 461, 21), 12, Unset},
    {"status_label", "QLabel", "centralWidget", QRect(630, 609, 561, 21), 0, Unset},
    {"logo_label", "QLabel", "centralWidget", QRect(510, 10, 211, 51), 0, Unset},
    {"ref_label", "QLabel", "centralWidget", QRect(10, 20, 161, 31), 14, Bold},
    {"ref_comboBox", "QComboBox", "centralWidget", QRect(100, 20, 91, 31), 14, Unset},
    {"label", "QLabel", "centralWidget", QRect(200, 20, 91, 31), 14, Bold},
    {"tree_version_comboBox", "QComboBox", "centralWidget", QRect(290, 20, 61, 31), 14, Unset},
};

// Shared by the four analysis tables of tab_3, tab_2, tab_1 and tab_10, which differ from one
// another only in their names.
const QStringList resultHeaders{"Name", "Haplogroup", "Missing", "Private", "Variants"};

// Fields follow TableSpec's order: for example, the tab_8 row reads sorting on, columns 125 wide,
// rows 50 high, last section stretched, no row numbers, minimum column width 20. Every
// QTableWidget of the form must have a row here, because tablesAreAllListed() compares both name
// lists.
const QList<TableSpec> tableSpecs{
    {"tab_3_tableWidget", resultHeaders, true, 120, 0, true, false, 0},
    {"tab_2_tableWidget", resultHeaders, true, 120, 0, true, false, 0},
    {"tab_1_tableWidget", resultHeaders, true, 120, 0, true, false, 0},
    {"tab_10_tableWidget", resultHeaders, true, 120, 0, true, false, 0},
    {"tab_4_tableWidget",
     {"Name", "Missing of your judgement", "Recommendation", "Missing of recommendation", "Variants"},
     true, 220, 0, true, false, 0},
    {"tab_5_tableWidget_1",
     {"Name", "ND1", "ND2", "CO1", "CO2", "ATP8", "ATP6", "CO3", "ND3", "ND4L", "ND4", "ND5", "ND6", "CYB"},
     true, 100, 0, false, true, 0},
    {"tab_5_tableWidget_2",
     {"Name", "D-loop", "12S rRNA", "16S rRNA", "tRNA-Phe", "tRNA-Val", "tRNA-Leu(UUA/G)", "tRNA-Ile",
      "tRNA-Gln", "tRNA-Met", "tRNA-Trp", "tRNA-Ala", "tRNA-Asn", "tRNA-Cys", "tRNA-Tyr", "tRNA-Ser(UCN)",
      "tRNA-Asp", "tRNA-Lys", "tRNA-Gly", "tRNA-Arg", "tRNA-His", "tRNA-Ser(AGY)", "tRNA-Leu(CUN)",
      "tRNA-Glu", "tRNA-Thr", "tRNA-Pro", "Other"},
     false, 0, 0, false, true, 0},
    {"tab_6_tableWidget_1", {"Haplogroup", "Variants"}, true, 0, 30, true, false, 0},
    {"tab_6_tableWidget_2", {"Variants", "Status", "Disease"}, true, 0, 0, true, true, 0},
    {"tab_7_tableWidget", {"Group", "Case", "Control", "P-Value", "OR", "95% confidence interval"},
     false, 0, 0, true, false, 0},
    {"tab_8_tableWidget", {"Name", "Haplogroup", "Missing", "Variants (rCRS)", "Variants (RSRS)"},
     true, 125, 50, true, false, 20},
};

// Named widgets of the form, leaving out the toolkit's own children (the tab
// bar's scroll buttons, "qt_" names).
bool isFormWidget(const QString &name)
{
    // Used by both noOtherWidgets() and startingStates(), so both tests skip the same set of
    // widgets; a form widget whose name began with "qt_" would escape both checks.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && name != QLatin1String("ScrollLeftButton")
           && name != QLatin1String("ScrollRightButton");
}

} // namespace

// Lets Weight be a QTest data column; QTest::addColumn<Weight> and QFETCH(Weight, ...) need the
// type registered with the meta-type system.
Q_DECLARE_METATYPE(Weight)

class TestMainWindowForm : public QObject
{
    Q_OBJECT

    QMainWindow window;
    // Filled once by initTestCase(); every test slot reads this same instance and the same window,
    // so anything one slot changes is still in place for the slots declared after it.
    Ui::MainWindow ui;

    // Finds a descendant of the window by object name and type T, searching recursively.
    template <typename T = QWidget>
    T *widget(const char *name)
    {
        // Collecting every match, instead of taking the first, makes a name shared by two widgets
        // detectable.
        const auto found = window.findChildren<T *>(QString::fromLatin1(name));
        // Returns null both when the name is absent and when it is duplicated; for example,
        // widget<QTableWidget>("tab_5_tableWidget_1") yields the table only if it is the sole
        // QTableWidget with that name.
        return found.size() == 1 ? found.first() : nullptr;
    }

private slots:
    // Runs once before the first test slot, so the form is built a single time for all tests.
    void initTestCase()
    {
        // Creates every widget as a child of window and fills ui's pointers.
        ui.setupUi(&window);
    }

    // Object name -> class, parent, geometry and font of every widget, in the
    // order the form creates them.
    void widgets_data()
    {
        // No name column is needed: the row's data tag carries the object name.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<Weight>("weight");
        // Each spec becomes one data row, so the test runs once per widget in the form's creation
        // order.
        for (const WidgetSpec &w : widgetSpecs)
            QTest::newRow(w.name) << QString::fromLatin1(w.className) << QString::fromLatin1(w.parent)
                                  << w.geometry << w.pointSize << w.weight;
    }

    void widgets()
    {
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(int, pointSize);
        QFETCH(Weight, weight);

        // The data tag is the object name given to newRow().
        QWidget *w = widget(QTest::currentDataTag());
        // Fails for a missing name and for a name held by two widgets alike, since widget()
        // returns null in both cases.
        QVERIFY2(w, "missing or not unique");
        // Exact match on the runtime class name; for example, tab_6_checkBox must be exactly a
        // QCheckBox.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);

        // Pages of the tab widget and of the tool box sit inside the containers'
        // own internal widgets; ask the container instead.
        if (parentName == "tabWidget") {
            // indexOf() returns -1 when w is not one of the tab widget's pages.
            QVERIFY(ui.tabWidget->indexOf(w) >= 0);
        } else if (parentName == "toolBox") {
            // Same for the tool box; its pages are not the direct children of the tool box itself.
            QVERIFY(ui.toolBox->indexOf(w) >= 0);
        } else {
            // Checked before the dereference on the next line, so a top-level widget fails here
            // instead of crashing.
            QVERIFY(w->parentWidget());
            QCOMPARE(w->parentWidget()->objectName(), parentName);
        }
        // Pages carry QRect(), which is null, so the geometry their container gives them is not
        // compared.
        if (!geometry.isNull())
            QCOMPARE(w->geometry(), geometry);
        // Only explicit sizes are compared; for example, tab_7_plainTextEdit must report 16
        // points.
        if (pointSize)
            QCOMPARE(w->font().pointSize(), pointSize);
        // For example, ref_label (Bold) must be bold and tabWidget (Normal) must not be.
        if (weight != Unset)
            QCOMPARE(w->font().bold(), weight == Bold);
    }

    // Nothing more than the listed widgets: any other named widget is one of
    // the toolkit's own ("qt_" names) or nameless.
    void noOtherWidgets()
    {
        // Names from the spec table, to be compared as a set with what the window actually holds.
        QStringList listed;
        for (const WidgetSpec &w : widgetSpecs)
            listed << QString::fromLatin1(w.name);
        // Pins the number of spec rows, so adding or dropping a row in widgetSpecs also requires
        // changing this number.
        QCOMPARE(listed.size(), 151);
        QStringList found;
        // With no name argument, findChildren() returns every descendant widget at any depth,
        // including the containers' internal ones.
        for (QWidget *w : window.findChildren<QWidget *>()) {
            const QString name = w->objectName();
            // Drops nameless widgets and the toolkit's own, leaving only the widgets the form
            // names.
            if (isFormWidget(name))
                found << name;
        }
        // Sorting both lists makes the comparison ignore creation order; a name present twice in
        // the window still shows up twice and makes the lists differ.
        listed.sort();
        found.sort();
        QCOMPARE(found, listed);
    }

    // Checks the order of the pages: index 0 is tab_3, not tab_1, so the object names do not
    // follow the visible order.
    void tabTitles()
    {
        // Object names in tab order.
        const QStringList pages{"tab_3", "tab_2", "tab_1", "tab_10", "tab_4",
                                "tab_5", "tab_6", "tab_7", "tab_8", "tab_9"};
        // Visible titles, index for index with pages.
        const QStringList titles{"Whole mtDNA", "Without control region", "Control region", "Optional region",
                                 "Error detection", "Detailed parsing", "Database", "Statistics", "Transform",
                                 "Help"};
        // Checked before the loop so that widget(i) below cannot return null and be dereferenced.
        QCOMPARE(ui.tabWidget->count(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(ui.tabWidget->widget(i)->objectName(), pages.at(i));
            QCOMPARE(ui.tabWidget->tabText(i), titles.at(i));
        }
        // The form opens on the first tab, tab_3 ("Whole mtDNA").
        QCOMPARE(ui.tabWidget->currentIndex(), 0);

        // The help tab's tool box has three pages; their titles and page objects are checked index
        // by index.
        QCOMPARE(ui.toolBox->count(), 3);
        QCOMPARE(ui.toolBox->itemText(0), QString("About"));
        QCOMPARE(ui.toolBox->itemText(1), QString("Manual"));
        QCOMPARE(ui.toolBox->itemText(2), QString("Assistant"));
        // Compares pointers, so each page must be the very object that ui holds.
        QCOMPARE(ui.toolBox->widget(0), ui.page_1);
        QCOMPARE(ui.toolBox->widget(1), ui.page_2);
        QCOMPARE(ui.toolBox->widget(2), ui.page_3);
        // The tool box opens on its first page ("About").
        QCOMPARE(ui.toolBox->currentIndex(), 0);
    }

    // One row per TableSpec, tagged with the table's object name.
    void tables_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("sorting");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<bool>("stretchLast");
        QTest::addColumn<bool>("rowNumbers");
        QTest::addColumn<int>("minimumColumnWidth");
        for (const TableSpec &t : tableSpecs)
            QTest::newRow(t.name) << t.headers << t.sorting << t.columnWidth << t.rowHeight << t.stretchLast
                                  << t.rowNumbers << t.minimumColumnWidth;
    }

    // Checks one table's header texts and view settings against its TableSpec row.
    void tables()
    {
        QFETCH(QStringList, headers);
        QFETCH(bool, sorting);
        QFETCH(int, columnWidth);
        QFETCH(int, rowHeight);
        QFETCH(bool, stretchLast);
        QFETCH(bool, rowNumbers);
        QFETCH(int, minimumColumnWidth);

        // The data tag names the table; null means the table is missing or its name is not unique.
        auto *table = widget<QTableWidget>(QTest::currentDataTag());
        QVERIFY(table);
        // A default-constructed table supplies the default section sizes that a zero in the spec
        // stands for, so the test does not hard-code platform values.
        QTableWidget plain; // the toolkit's defaults
        // The form ships every table empty; rows only come later.
        QCOMPARE(table->rowCount(), 0);
        // The header count must match exactly, so an extra blank column fails.
        QCOMPARE(table->columnCount(), headers.size());
        // Each header item is verified before its text is read, so a column without an item fails
        // instead of crashing.
        for (int c = 0; c < headers.size(); ++c) {
            QVERIFY(table->horizontalHeaderItem(c));
            QCOMPARE(table->horizontalHeaderItem(c)->text(), headers.at(c));
        }
        QCOMPARE(table->isSortingEnabled(), sorting);
        // Cells must not be editable by the user.
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(table->alternatingRowColors());
        // Both directions scroll by pixels, not by whole items.
        QCOMPARE(table->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(table->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QVERIFY(table->horizontalHeader()->cascadingSectionResizes());
        QVERIFY(table->verticalHeader()->cascadingSectionResizes());
        // For example, tab_3_tableWidget (120) must use 120, while tab_6_tableWidget_1 (0) must
        // equal the plain table's default.
        QCOMPARE(table->horizontalHeader()->defaultSectionSize(),
                 columnWidth ? columnWidth : plain.horizontalHeader()->defaultSectionSize());
        // For example, tab_6_tableWidget_1 must use 30-pixel rows, while most tables keep the
        // default row height.
        QCOMPARE(table->verticalHeader()->defaultSectionSize(),
                 rowHeight ? rowHeight : plain.verticalHeader()->defaultSectionSize());
        // Only tab_8_tableWidget sets a non-zero minimum (20); the others leave this unchecked.
        if (minimumColumnWidth)
            QCOMPARE(table->horizontalHeader()->minimumSectionSize(), minimumColumnWidth);
        QCOMPARE(table->horizontalHeader()->stretchLastSection(), stretchLast);
        // isHidden() reflects only an explicit hide, whereas isVisible() would be false everywhere
        // because the window is never shown.
        QCOMPARE(!table->verticalHeader()->isHidden(), rowNumbers);
    }

    // Guards the other direction: a table added to the form but not to tableSpecs fails here.
    void tablesAreAllListed()
    {
        QStringList listed;
        for (const TableSpec &t : tableSpecs)
            listed << QString::fromLatin1(t.name);
        QStringList found;
        // Every QTableWidget in the window, at any depth, whatever its name.
        for (QTableWidget *t : window.findChildren<QTableWidget *>())
            found << t->objectName();
        listed.sort();
        found.sort();
        QCOMPARE(found, listed);
    }

    // Expected items of every combo box, in order; the data tag is the box's object name.
    void comboItems_data()
    {
        QTest::addColumn<QStringList>("items");
        // Shared by the four analysis tabs.
        const QStringList dataTypes{"Sequences", "Variants"};
        // Shared by tab_6_comboBox_1 and tab_8_comboBox_2.
        const QStringList regions{"Whole mtDNA", "Without control region", "Control region"};
        QTest::newRow("ref_comboBox") << QStringList{"rCRS", "RSRS"};
        QTest::newRow("tree_version_comboBox") << QStringList{"16", "15"};
        QTest::newRow("tab_3_comboBox_1") << dataTypes;
        QTest::newRow("tab_2_comboBox_1") << dataTypes;
        QTest::newRow("tab_1_comboBox_1") << dataTypes;
        QTest::newRow("tab_10_comboBox_1") << dataTypes;
        QTest::newRow("tab_4_comboBox_1") << QStringList{"Whole mtDNA", "Control region", "Without D-loop"};
        QTest::newRow("tab_5_comboBox")
            << QStringList{"Potential Pathogeneity", "Coding Effect", "Conservation Index"};
        QTest::newRow("tab_6_comboBox_1") << regions;
        QTest::newRow("tab_7_comboBox")
            << QStringList{"Fisher's exact test", "Yates'Chi-square test", "Pearson's chi-squared test"};
        QTest::newRow("tab_8_comboBox_1") << QStringList{"rCRS -> RSRS", "RSRS -> rCRS"};
        QTest::newRow("tab_8_comboBox_2") << regions;
    }

    // Checks that a combo box holds exactly the expected items, in order, and starts on the first.
    void comboItems()
    {
        QFETCH(QStringList, items);
        auto *box = widget<QComboBox>(QTest::currentDataTag());
        QVERIFY(box);
        QStringList actual;
        // Collects the items so that a single list comparison checks both their order and their
        // count.
        for (int i = 0; i < box->count(); ++i)
            actual << box->itemText(i);
        QCOMPARE(actual, items);
        // A non-empty box must start on its first item; an empty box would report -1 and fail.
        QCOMPARE(box->currentIndex(), 0);
    }

    // Guards what comboItems() cannot: a combo box missing from its data rows would otherwise go
    // unchecked.
    void comboBoxesAreAllListed()
    {
        // Matches the twelve rows of comboItems_data().
        QCOMPARE(window.findChildren<QComboBox *>().size(), 12);
    }

    // Which widgets the form leaves disabled, which text boxes are read-only and
    // what the editable ones hold: checked over every widget, so that a stray
    // flag anywhere shows.
    void startingStates()
    {
        // Line edits and plain text edits that must be read-only; every other widget of those two
        // types must be editable.
        const QSet<QString> readOnly{
            "tab_3_plainTextEdit_1", "tab_2_plainTextEdit_1", "tab_1_plainTextEdit_1", "tab_10_plainTextEdit_1",
            "tab_3_lineEdit_1", "tab_2_lineEdit_1", "tab_1_lineEdit_1", "tab_10_lineEdit_3",
            "tab_4_lineEdit_1", "tab_8_plainTextEdit_2", "splitter_lineEdit_1", "snp2seq_lineEdit_1"};
        // Initial texts of the line edits; value() returns an empty string for any name not
        // listed, so every other line edit must start empty.
        const QHash<QString, QString> texts{
            {"tab_10_lineEdit_1", "1"}, {"tab_10_lineEdit_2", "16569"}, {"splitter_lineEdit_2", "splitter_"}};

        // All descendants, including widgets nested inside the tool box pages and frames.
        for (QWidget *w : window.findChildren<QWidget *>()) {
            const QString name = w->objectName();
            // Skips nameless and toolkit-owned widgets, matching noOtherWidgets().
            if (!isFormWidget(name))
                continue;
            // isEnabledTo(&window) reports false if the widget or any of its ancestors below the
            // window is disabled, so a disabled page would show up through all of its children;
            // only tab_8_comboBox_1 may be disabled.
            QVERIFY2(w->isEnabledTo(&window) == (name != "tab_8_comboBox_1"), qPrintable(name));
            // For example, tab_10_lineEdit_2 must be editable and hold "16569", while
            // tab_3_lineEdit_1 must be read-only and empty.
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                QVERIFY2(edit->isReadOnly() == readOnly.contains(name), qPrintable(name));
                QCOMPARE(edit->text(), texts.value(name));
            } else if (auto *edit = qobject_cast<QTextBrowser *>(w)) {
                QVERIFY(edit->isReadOnly());
            } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
                // Same rule as for line edits, using the same readOnly set.
                QVERIFY2(edit->isReadOnly() == readOnly.contains(name), qPrintable(name));
                // Every plain text edit starts empty.
                QVERIFY(edit->toPlainText().isEmpty());
            }
        }
        QVERIFY(!ui.tab_6_checkBox->isChecked());
        QVERIFY(ui.status_label->text().isEmpty());
        // Status text sits at the right edge, vertically centred.
        QCOMPARE(ui.status_label->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);

        // Long paths stay on one line in the four file lists.
        for (QPlainTextEdit *list : {ui.tab_3_plainTextEdit_1, ui.tab_2_plainTextEdit_1, ui.tab_1_plainTextEdit_1,
                                     ui.tab_10_plainTextEdit_1})
            QCOMPARE(list->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // The mnemonic of each caption acts on its own tab's widget.
    void buddies_data()
    {
        QTest::addColumn<QString>("buddy");
        QTest::addColumn<QString>("text");
        // The three tabs share one layout, except that tab_1 numbers its last two labels one
        // higher.
        for (const QString tab : {"tab_3", "tab_2", "tab_1"}) {
            // For example, tab "tab_1" yields tags tab_1_label_2, tab_1_label_4 and tab_1_label_5,
            // while "tab_2" yields tab_2_label_2, tab_2_label_3 and tab_2_label_4.
            const bool one = tab == "tab_1";
            // addRow() builds the tag printf-style from the tab name.
            QTest::addRow("%s_label_2", qPrintable(tab)) << tab + "_comboBox_1" << "&Data type:";
            QTest::addRow("%s_label_%d", qPrintable(tab), one ? 4 : 3)
                << tab + "_pushButton_1" << "&Choose sequence files in fasta format:";
            QTest::addRow("%s_label_%d", qPrintable(tab), one ? 5 : 4)
                << tab + "_pushButton_2" << "&Or a variant file in fasta-like format:";
        }
        // tab_10 labels its controls with different numbers, so its rows are listed one by one.
        QTest::newRow("tab_10_label_6") << "tab_10_comboBox_1" << "&Data type:";
        QTest::newRow("tab_10_label_3") << "tab_10_pushButton_1" << "&Choose sequence files in fasta format:";
        QTest::newRow("tab_10_label_4") << "tab_10_pushButton_2" << "&Or a variant file in fasta-like format:";
        // Two captions on tab_4 also carry mnemonics.
        QTest::newRow("tab_4_label_2") << "tab_4_comboBox_1" << "&Variants in:";
        QTest::newRow("tab_4_label_3") << "tab_4_pushButton_1" << "&Choose a formatted file:";
    }

    // Checks one caption's raw text and that its mnemonic targets the named widget.
    void buddies()
    {
        QFETCH(QString, buddy);
        QFETCH(QString, text);
        auto *label = widget<QLabel>(QTest::currentDataTag());
        QVERIFY(label);
        // text() returns the raw caption with its '&' mnemonic marker, so the expected texts
        // include it.
        QCOMPARE(label->text(), text);
        // Checked before the dereference below, so a label without a buddy fails instead of
        // crashing.
        QVERIFY(label->buddy());
        QCOMPARE(label->buddy()->objectName(), buddy);
    }

    // The window's size is fixed at 1200×630 through equal minimum and maximum sizes plus fixed
    // policies.
    void fixedWindow()
    {
        QCOMPARE(window.objectName(), QString("MainWindow"));
        QCOMPARE(window.windowTitle(), QString("Welcome to Brelvant!"));
        QCOMPARE(window.size(), QSize(1200, 630));
        QCOMPARE(window.minimumSize(), QSize(1200, 630));
        QCOMPARE(window.maximumSize(), QSize(1200, 630));
        QCOMPARE(window.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(window.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // A resize beyond the maximum is clamped back to 1200×630, which the next line confirms.
        window.resize(1400, 700);
        QCOMPARE(window.size(), QSize(1200, 630));
        // The window sets a 12-point size.
        QCOMPARE(window.font().pointSize(), 12);
        // No widget names a face of its own: the window, and with it every widget, takes the
        // application's, so that the program alone decides it.
        const QList<QWidget *> widgets = window.findChildren<QWidget *>();
        // Runs over every descendant, named or not.
        for (const QWidget *widget : widgets)
            QVERIFY2(widget->font().family() == QApplication::font().family(), qPrintable(widget->objectName()));
        QCOMPARE(window.font().family(), QApplication::font().family());
        QCOMPARE(window.centralWidget(), ui.centralWidget);

        // Both pictures come from the compiled-in collection.
        QVERIFY(!window.windowIcon().isNull());
        // A QImage that cannot be loaded has an empty size, so a missing resource fails this
        // comparison.
        QCOMPARE(QImage(":/images/icon.png").size(), QSize(170, 170));
        QCOMPARE(QImage(":/images/title.png").size(), QSize(456, 95));
        // The logo label shows a picture, scaled to its 211×51 geometry, and no text.
        QVERIFY(!ui.logo_label->pixmap().isNull());
        QVERIFY(ui.logo_label->hasScaledContents());
        QVERIFY(ui.logo_label->text().isEmpty());
        QVERIFY(!ui.copyright_label->text().isEmpty());
        QVERIFY(!ui.copyright_label->openExternalLinks());
    }

    // Checks the fixed text of the help pages, the bold abbreviation table in the manual, and the
    // absence of links and images on both pages.
    void helpPages()
    {
        // Plain text drops the markup, so the checks below match text regardless of how it is
        // formatted.
        const QString about = ui.textBrowser_1->toPlainText();
        const QString manual = ui.textBrowser_2->toPlainText();
        QVERIFY(about.contains("Standard (optional): Phylotree Build 16 or 15"));
        // The about page must carry at least two numbered items.
        QVERIFY(about.contains("(1) ") && about.contains("(2) "));

        const QStringList sections{
            "What are its functions?", "Acknowledgement and contact:",
            "1. Whole mtDNA Analysis: to analyze the whole mtDNA sequences or the variants in the whole mtDNA "
            "in batch mode",
            "2. mtDNA Lacking D-loop Analysis", "3. Control Region Analysis",
            "4. Error Detection: to detect missing sequence variants in certain mtDNA with claimed haplogroup "
            "status in batch mode",
            "Step 1: format your data", "Step 2: choose the \"Whole mtDNA\" from menu",
            "Step 3: set parameters and submit your task",
            "Notes for disease name in database (from MitoMap with rCRS as reference sequence)",
            "146,249d,263,485,750,1438,4769,6446T", "  150 199 263 489 16129 16192 16223 16297",
            "249del,A263G,315insC,A750G,A1842G,T4592C", "249delA A263G 315insC A750G A1842G T4592C",
            "# M7b", "# B4; D4; F4", "# B4 D4 F4", "# B4, D4, F4"};
        // Each missing section is reported by its own text.
        for (const QString &s : sections)
            QVERIFY2(manual.contains(s), qPrintable(s));
        // The manual must contain numbered items "(1) " to "(8) ".
        for (int i = 1; i <= 8; ++i)
            QVERIFY(manual.contains(QString("(%1) ").arg(i)));

        // The abbreviation table: ten rows of two pairs.
        const QStringList abbreviations{"LHON", "MM", "AD", "LIMM", "ADPD", "MMC", "NARP", "FICP", "MELAS",
                                        "LDYT", "MERRF", "MHCM", "CPEO", "KSS", "DM", "DMDF", "CIPO", "DEAF",
                                        "PEM", "SNHL"};
        QTextDocument *doc = ui.textBrowser_2->document();
        QTextTable *table = nullptr;
        // Walks the blocks from the start and stops at the first block inside a table;
        // currentTable() is null for blocks outside any table.
        for (QTextBlock b = doc->begin(); b.isValid() && !table; b = b.next())
            table = QTextCursor(b).currentTable();
        QVERIFY(table);
        QCOMPARE(table->rows(), 10);
        QCOMPARE(table->columns(), 4);
        for (int i = 0; i < abbreviations.size(); ++i) {
            // Abbreviations sit in columns 0 and 2, two to a row: i=3 ("LIMM") maps to row 1,
            // column 2, and i=19 ("SNHL") maps to row 9, column 2.
            const QTextTableCell cell = table->cellAt(i / 2, (i % 2) * 2);
            QTextCursor c = cell.firstCursorPosition();
            // Selecting from the cell's first to its last cursor position covers all of the cell's
            // text, and nothing else.
            c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QCOMPARE(c.selectedText(), abbreviations.at(i));
            // Checks only the weight at the cell's start, which must be heavier than
            // QFont::Normal.
            QVERIFY(cell.firstCursorPosition().charFormat().fontWeight() > QFont::Normal);
        }

        // No links and no images on either page.
        for (QTextBrowser *page : {ui.textBrowser_1, ui.textBrowser_2}) {
            // Searches the HTML, since plain text would no longer show tags.
            const QString html = page->toHtml();
            QVERIFY(!html.contains("<a ", Qt::CaseInsensitive));
            QVERIFY(!html.contains("<img", Qt::CaseInsensitive));
        }
    }
};

// Creates the application object that the widgets need and runs the private slots in declaration
// order, so initTestCase() runs first; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
