// The main window as the program builds it: the look set by main, the start
// state, the choice of reference and PhyloTree build, and the quit question.

#include "appearance.h"
#include "mainwindow.h"
#include "scripteddialogs.h"
#include "ui_mainwindow.h"
#include "windowplacement.h"

#include <QtTest>

#include <QApplication>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

namespace {

QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedMessages << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

template <typename T = QWidget>
T *child(const MainWindow &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// The 'head' table of the font file that draws `font`: it carries the file's version and dates,
// so that two files of one family tell apart.
QByteArray headOfDrawn(const QFont &font)
{
    return QRawFont::fromFont(font).fontTable("head");
}

// The 'head' table of the program's own face, in its bold or its regular style.
QByteArray headOfCarried(bool bold)
{
    QFile file(QStringLiteral(":/fonts/LiberationSerif-%1.ttf").arg(bold ? "Bold" : "Regular"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QRawFont(file.readAll(), 12).fontTable("head");
}

ScriptedDialogs *installScriptedDialogs(MainWindow &window)
{
    auto *dialogs = new ScriptedDialogs;
    window.setDialogService(std::unique_ptr<DialogService>(dialogs));
    return dialogs;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyAppearance();
    }

    void appearance()
    {
        QVERIFY(QApplication::style());
        QCOMPARE(QApplication::style()->name(), QString("fusion"));
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), windowFace());
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(font.kerning());
        QVERIFY(font.styleStrategy() & QFont::PreferAntialias);
    }

    // The window, its tooltips and the tables the tests make are drawn in the face the form was
    // laid out for, the program's own Liberation Serif, whatever other fonts the machine has and
    // however its font configuration ranks them: "Times" gave Nimbus Roman where the URW fonts
    // are installed, and DejaVu Serif where no Times-like face is.
    void drawnInTheProgramsFace()
    {
        QCOMPARE(windowFace(), QString("Liberation Serif"));
        QVERIFY(!headOfCarried(false).isEmpty());
        const auto problem = [](const QString &what, const QFont &font) {
            const QFontInfo drawn(font);
            if (drawn.family() != windowFace())
                return QStringLiteral("%1 is drawn in %2").arg(what, drawn.family());
            if (headOfDrawn(font) != headOfCarried(drawn.bold()))
                return QStringLiteral("%1 is drawn in a %2 of the machine's, not the program's")
                        .arg(what, drawn.family());
            return QString();
        };
        QCOMPARE(problem("the application's font", QApplication::font()), QString());
        QCOMPARE(problem("a tooltip", QToolTip::font()), QString());
        QTableWidget table(1, 1);
        QCOMPARE(problem("a test's table", table.font()), QString());
        MainWindow window;
        const QList<QWidget *> widgets = window.findChildren<QWidget *>();
        for (QWidget *widget : widgets)
            QCOMPARE(problem(widget->objectName(), widget->font()), QString());
    }

    // Every slot named after a widget and signal finds its signal; a Qt 4
    // signature such as currentIndexChanged(QString) would be silently lost.
    void noLostConnections()
    {
        capturedMessages.clear();
        previousHandler = qInstallMessageHandler(captureMessage);
        {
            MainWindow window;
        }
        qInstallMessageHandler(previousHandler);
        for (const QString &message : std::as_const(capturedMessages)) {
            QVERIFY2(!message.contains("No matching signal"), qPrintable(message));
            QVERIFY2(!message.contains("connectSlotsByName"), qPrintable(message));
        }
    }

    void startState()
    {
        MainWindow window;

        const QString &ref = window.referenceSequence();
        QCOMPARE(ref.size(), 16569);
        QCOMPARE(ref.at(73 - 1), QChar('A'));
        QCOMPARE(ref.at(3107 - 1), QChar('N'));
        QCOMPARE(window.wholeProfilePath(), QString(":/phylotree/16/wholerCRS.txt"));
        QCOMPARE(window.withoutDloopProfilePath(), QString(":/phylotree/16/withoutDlooprCRS.txt"));
        QCOMPARE(window.dloopProfilePath(), QString(":/phylotree/16/dlooprCRS.txt"));
        QCOMPARE(child<QComboBox>(window, "ref_comboBox")->currentText(), QString("rCRS"));
        QCOMPARE(child<QComboBox>(window, "tree_version_comboBox")->currentText(), QString("16"));

        // Sequences is the starting data type: its road is open, the variants
        // road and every Submit are closed until something is chosen.
        for (const char *name : {"tab_1_pushButton_2", "tab_1_lineEdit_1", "tab_1_pushButton_4",
                                 "tab_2_pushButton_2", "tab_2_lineEdit_1", "tab_2_pushButton_4",
                                 "tab_3_pushButton_2", "tab_3_lineEdit_1", "tab_3_pushButton_4",
                                 "tab_4_pushButton_3",
                                 "tab_10_pushButton_2", "tab_10_lineEdit_3", "tab_10_pushButton_4",
                                 "tab_8_comboBox_1"})
            QVERIFY2(!child(window, name)->isEnabledTo(&window), name);
        for (const char *name : {"tab_1_pushButton_1", "tab_1_plainTextEdit_1", "tab_2_pushButton_1",
                                 "tab_2_plainTextEdit_1", "tab_3_pushButton_1", "tab_3_plainTextEdit_1",
                                 "tab_10_pushButton_1", "tab_10_plainTextEdit_1", "tab_4_pushButton_1",
                                 "tab_5_pushButton_1", "tab_8_pushButton_2", "tab_7_pushButton_1"})
            QVERIFY2(child(window, name)->isEnabledTo(&window), name);

        // Placed on the primary screen's free area (centred where it fits); the offscreen
        // screen is smaller than the window, whose top-left corner must still be on it.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window.pos(), windowPlacement(window.size(), available));
        QVERIFY2(available.contains(window.pos()), qPrintable(QStringLiteral("at %1, %2")
                                                                      .arg(window.pos().x())
                                                                      .arg(window.pos().y())));

        // The tab font is the largest size of the window's face (at most 12) in which
        // the widest page title fits its label, or the floor.
        const QFont tabFont = child<QTabWidget>(window, "tabWidget")->font();
        const int size = tabFont.pointSize();
        QVERIFY(size <= 12 && size >= MainWindow::minimumTabFontSize);
        const auto *label = child<QLabel>(window, "tab_2_label_1");
        const auto fits = [&](int points) {
            return QFontMetrics(QFont(windowFace(), points)).horizontalAdvance(label->text()) <= label->width();
        };
        QVERIFY(fits(size) || size == MainWindow::minimumTabFontSize);
        if (size < 12) {
            QCOMPARE(tabFont.family(), windowFace());
            QVERIFY(!fits(size + 1));
        }
        QVERIFY(child<QLabel>(window, "status_label")->text().isEmpty());
    }

    void referenceAndBuild_data()
    {
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("build");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QChar>("at73");
        QTest::addColumn<int>("direction");

        QTest::newRow("rCRS 16") << 0 << 0
            << QStringList{":/phylotree/16/wholerCRS.txt", ":/phylotree/16/withoutDlooprCRS.txt",
                           ":/phylotree/16/dlooprCRS.txt"} << QChar('A') << 0;
        QTest::newRow("rCRS 15") << 0 << 1
            << QStringList{":/phylotree/15/wholerCRS.txt", ":/phylotree/15/withoutDlooprCRS.txt",
                           ":/phylotree/15/dlooprCRS.txt"} << QChar('A') << 0;
        QTest::newRow("RSRS 16") << 1 << 0
            << QStringList{":/phylotree/16/whole.txt", ":/phylotree/16/withoutDloop.txt",
                           ":/phylotree/16/dloop.txt"} << QChar('G') << 1;
        QTest::newRow("RSRS 15") << 1 << 1
            << QStringList{":/phylotree/15/whole.txt", ":/phylotree/15/withoutDloop.txt",
                           ":/phylotree/15/dloop.txt"} << QChar('G') << 1;
    }

    // Reach each combination both ways: build then reference, and reference then
    // build, each time switching the reference away and back.
    void referenceAndBuild()
    {
        QFETCH(int, reference);
        QFETCH(int, build);
        QFETCH(QStringList, paths);
        QFETCH(QChar, at73);
        QFETCH(int, direction);

        for (const bool buildFirst : {true, false}) {
            MainWindow window;
            auto *ref = child<QComboBox>(window, "ref_comboBox");
            auto *tree = child<QComboBox>(window, "tree_version_comboBox");
            auto *rcrsBox = child<QPlainTextEdit>(window, "tab_8_plainTextEdit_1");
            auto *rsrsBox = child<QPlainTextEdit>(window, "tab_8_plainTextEdit_2");

            if (buildFirst)
                tree->setCurrentIndex(build);
            ref->setCurrentIndex(1 - reference);
            rcrsBox->setPlainText(">s\n73");
            rsrsBox->setPlainText(">s\n73");
            ref->setCurrentIndex(reference);
            if (!buildFirst) {
                tree->setCurrentIndex(1 - build);
                tree->setCurrentIndex(build);
            }

            QCOMPARE((QStringList{window.wholeProfilePath(), window.withoutDloopProfilePath(),
                                  window.dloopProfilePath()}), paths);
            // Switching twice reloads, never appends.
            QCOMPARE(window.referenceSequence().size(), 16569);
            QCOMPARE(window.referenceSequence().at(73 - 1), at73);
            QCOMPARE(window.referenceSequence().at(3107 - 1), QChar('N'));
            QCOMPARE(window.referenceSequence().at(523 - 1) == QChar('N'), reference == 1);

            // The Transform tab converts from the chosen reference, starting empty.
            QCOMPARE(child<QComboBox>(window, "tab_8_comboBox_1")->currentIndex(), direction);
            QVERIFY(rcrsBox->toPlainText().isEmpty());
            QVERIFY(rsrsBox->toPlainText().isEmpty());
            QCOMPARE(rcrsBox->isReadOnly(), direction != 0);
            QCOMPARE(rsrsBox->isReadOnly(), direction == 0);
        }
    }

    void buildChangeTouchesOnlyPaths_data()
    {
        QTest::addColumn<int>("reference");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("rCRS") << 0 << "rCRS";
        QTest::newRow("RSRS") << 1 << "";
    }

    void buildChangeTouchesOnlyPaths()
    {
        QFETCH(int, reference);
        QFETCH(QString, suffix);

        MainWindow window;
        child<QComboBox>(window, "ref_comboBox")->setCurrentIndex(reference);
        const QString ref = window.referenceSequence();
        auto *editable = child<QPlainTextEdit>(window, reference == 0 ? "tab_8_plainTextEdit_1"
                                                                      : "tab_8_plainTextEdit_2");
        editable->setPlainText(">sample 1\n73,263");
        auto *table = child<QTableWidget>(window, "tab_3_tableWidget");
        table->insertRow(0);
        table->setItem(0, 0, new QTableWidgetItem("sample 1"));

        child<QComboBox>(window, "tree_version_comboBox")->setCurrentIndex(1);

        QCOMPARE(window.wholeProfilePath(), ":/phylotree/15/whole" + suffix + ".txt");
        QCOMPARE(window.withoutDloopProfilePath(), ":/phylotree/15/withoutDloop" + suffix + ".txt");
        QCOMPARE(window.dloopProfilePath(), ":/phylotree/15/dloop" + suffix + ".txt");
        QCOMPARE(window.referenceSequence(), ref);
        QCOMPARE(editable->toPlainText(), QString(">sample 1\n73,263"));
        QCOMPARE(child<QComboBox>(window, "tab_8_comboBox_1")->currentIndex(), reference);
        QCOMPARE(table->rowCount(), 1);
    }

    void profileTablePath()
    {
        QCOMPARE(MainWindow::profileTablePath("15", "withoutDloop", "rCRS"),
                 QString(":/phylotree/15/withoutDlooprCRS.txt"));
        QCOMPARE(MainWindow::profileTablePath("16", "dloop", "RSRS"), QString(":/phylotree/16/dloop.txt"));
    }

    // The quit question goes through the dialog seam. Yes closes the last window,
    // which ends the event loop with exit code 0; No keeps everything running.
    void close_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true; // last: the application has quit after it
    }

    void close()
    {
        QFETCH(bool, yes);

        MainWindow window;
        ScriptedDialogs *dialogs = installScriptedDialogs(window);
        dialogs->questionAnswers << (yes ? QMessageBox::Yes : QMessageBox::No);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A guard ends the loop with its own code if closing does not. The loop
        // must really run: the application quits on its last window only there.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(yes ? 10000 : 300);
        QTimer::singleShot(0, &window, [&window] { window.close(); });
        const int exitCode = QApplication::exec();

        QCOMPARE(exitCode, yes ? 0 : 99);
        QCOMPARE(window.isVisible(), !yes);
        QCOMPARE(dialogs->kinds(), QStringList{"question"});
        QCOMPARE(dialogs->calls.first().caption, QString("Quit"));
        QCOMPARE(dialogs->calls.first().text, QString("Are you sure?"));
        QCOMPARE(dialogs->calls.first().buttons, QMessageBox::Yes | QMessageBox::No);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
