// The four analysis tabs: file choice, data type, Reset, the region checks of "Optional
// region", and the sequence run on a worker thread, with fake workers behind it.

#include "appearance.h"
#include "classification/classifyseq.h"
#include "classification/classifyseqdloop.h"
#include "classification/classifyseqoptional.h"
#include "fakeworkers.h"
#include "notation/patterns.h"
#include "mainwindow.h"
#include "windowfixture.h"
#include "testsupport.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString startWarning = QStringLiteral("Input value is a positive integer, and smaller than 'To Position'");
const QString endNotNumberWarning = QStringLiteral(
    "Input value is a positive integer, and larger than 'From Position' \n"
    " and do not exceed the length of reference mtDNA");
const QString endWrongWarning = QStringLiteral(
    "Input value is a positive integer, larger than 'From Position' \n"
    " and do not exceed the length of reference mtDNA");

// The widgets of one analysis tab, found by their object names.
struct Tab
{
    QComboBox *dataType;
    QPushButton *browseSequences;
    QPlainTextEdit *fileList;
    QPushButton *browseVariants;
    QLineEdit *variantsPath;
    QPushButton *reset;
    QPushButton *submit;
    QTableWidget *table;
    QString prefix;
};

Tab findTab(const MainWindow &window, const QString &prefix)
{
    const auto get = [&](auto *type, const QString &suffix) {
        using T = std::remove_pointer_t<decltype(type)>;
        T *widget = window.findChild<T *>(prefix + suffix);
        Q_ASSERT(widget);
        return widget;
    };
    const QString pathBox = prefix == QLatin1String("tab_10") ? QStringLiteral("_lineEdit_3")
                                                               : QStringLiteral("_lineEdit_1");
    return {get((QComboBox *)nullptr, "_comboBox_1"),
            get((QPushButton *)nullptr, "_pushButton_1"),
            get((QPlainTextEdit *)nullptr, "_plainTextEdit_1"),
            get((QPushButton *)nullptr, "_pushButton_2"),
            get((QLineEdit *)nullptr, pathBox),
            get((QPushButton *)nullptr, "_pushButton_3"),
            get((QPushButton *)nullptr, "_pushButton_4"),
            get((QTableWidget *)nullptr, "_tableWidget"),
            prefix};
}

struct Fixture : WindowFixture
{
    FakeWorkerFactory *factory = new FakeWorkerFactory;

    Fixture() { window.setWorkerFactory(std::unique_ptr<WorkerFactory>(factory)); }

    QLineEdit *field(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QString status() { return window.findChild<QLabel *>("status_label")->text(); }

    void chooseFiles(const Tab &tab, const QStringList &files)
    {
        dialogs->openManyAnswers << files;
        tab.browseSequences->click();
    }

    void invoke(const QString &slot)
    {
        QVERIFY2(QMetaObject::invokeMethod(&window, qPrintable(slot)), qPrintable(slot));
    }
};

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// What the table held, and what the status line said, when the table was first drawn with rows
// (-1 rows: not yet).
class FirstDrawingWithRows : public QObject
{
public:
    FirstDrawingWithRows(QTableWidget *table, QLabel *statusLine) : table(table), statusLine(statusLine)
    {
        table->viewport()->installEventFilter(this);
    }
    int rows = -1;
    QString status;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && rows < 0 && table->rowCount() > 0) {
            rows = table->rowCount();
            status = statusLine->text();
        }
        return false;
    }

private:
    QTableWidget *table;
    QLabel *statusLine;
};

void addTabColumns()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("profilePath");
    QTest::addColumn<QString>("variantsTitle");
    QTest::newRow("Whole mtDNA") << "tab_3" << int(TabKind::Whole) << ":/phylotree/16/wholerCRS.txt"
                                 << "Select Input File";
    QTest::newRow("Without control region") << "tab_2" << int(TabKind::WithoutDloop)
                                            << ":/phylotree/16/withoutDlooprCRS.txt" << "Open File";
    QTest::newRow("Control region") << "tab_1" << int(TabKind::Dloop) << ":/phylotree/16/dlooprCRS.txt"
                                    << "Open File";
    QTest::newRow("Optional region") << "tab_10" << int(TabKind::Optional) << ":/phylotree/16/wholerCRS.txt"
                                     << "Select Input File";
}

} // namespace

class TestAnalysisTabs : public QObject
{
    Q_OBJECT

private slots:
    // The window as main builds it, in the program's look.
    void initTestCase() { applyAppearance(); }

    void inputsAndDataType_data() { addTabColumns(); }

    // Browse, data type and Reset on each tab, and no effect on the other tabs.
    void inputsAndDataType()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, variantsTitle);
        Fixture f;
        const Tab tab = findTab(f.window, prefix);
        QList<Tab> others;
        for (const char *other : {"tab_3", "tab_2", "tab_1", "tab_10"})
            if (prefix != QLatin1String(other))
                others << findTab(f.window, QString::fromLatin1(other));

        // Cancelling leaves the list and Submit as they were.
        tab.browseSequences->click();
        QVERIFY(tab.fileList->toPlainText().isEmpty());
        QVERIFY(!tab.submit->isEnabled());
        QCOMPARE(f.dialogs->calls.last().kind, QString("openMany"));
        QCOMPARE(f.dialogs->calls.last().caption, QString("Select Input Files"));
        QCOMPARE(f.dialogs->calls.last().dir, QString());
        QCOMPARE(f.dialogs->calls.last().filter, QString("Any files (*)"));

        f.chooseFiles(tab, {"/data/a.fasta", "/data/b.fasta"});
        QCOMPARE(tab.fileList->toPlainText(), QString("/data/a.fasta\n/data/b.fasta"));
        QVERIFY(tab.submit->isEnabled());
        // A new choice replaces the list.
        f.chooseFiles(tab, {"/data/c.fasta"});
        QCOMPARE(tab.fileList->toPlainText(), QString("/data/c.fasta"));
        tab.browseSequences->click(); // cancelled
        QCOMPARE(tab.fileList->toPlainText(), QString("/data/c.fasta"));
        QVERIFY(tab.submit->isEnabled());

        // "Variants": the sequence road closes, Submit waits for a path.
        tab.dataType->setCurrentIndex(1);
        QVERIFY(!tab.browseSequences->isEnabled());
        QVERIFY(!tab.fileList->isEnabled());
        QVERIFY(tab.browseVariants->isEnabled());
        QVERIFY(tab.variantsPath->isEnabled());
        QVERIFY(!tab.submit->isEnabled());
        tab.browseVariants->click(); // cancelled
        QVERIFY(!tab.submit->isEnabled());
        QCOMPARE(f.dialogs->calls.last().kind, QString("open"));
        QCOMPARE(f.dialogs->calls.last().caption, variantsTitle);
        QCOMPARE(f.dialogs->calls.last().filter, QString("Any files (*)"));
        f.dialogs->openAnswers << "/data/variants.txt";
        tab.browseVariants->click();
        QCOMPARE(tab.variantsPath->text(), QString("/data/variants.txt"));
        QVERIFY(tab.submit->isEnabled());

        // Back to "Sequences": the list chosen before counts again.
        tab.dataType->setCurrentIndex(0);
        QVERIFY(tab.browseSequences->isEnabled());
        QVERIFY(tab.fileList->isEnabled());
        QVERIFY(!tab.browseVariants->isEnabled());
        QVERIFY(!tab.variantsPath->isEnabled());
        QVERIFY(tab.submit->isEnabled());
        QCOMPARE(tab.variantsPath->text(), QString("/data/variants.txt"));

        for (const Tab &other : std::as_const(others)) {
            QVERIFY2(other.fileList->toPlainText().isEmpty(), qPrintable(other.prefix));
            QVERIFY2(!other.submit->isEnabled(), qPrintable(other.prefix));
        }

        // Reset empties both inputs and leaves the table alone.
        tab.table->insertRow(0);
        tab.dataType->setCurrentIndex(1);
        f.field("tab_10_lineEdit_1")->setText("20");
        f.field("tab_10_lineEdit_2")->setText("300");
        tab.reset->click();
        QCOMPARE(tab.dataType->currentIndex(), 0);
        QVERIFY(tab.fileList->toPlainText().isEmpty());
        QVERIFY(tab.variantsPath->text().isEmpty());
        QVERIFY(tab.browseSequences->isEnabled());
        QVERIFY(!tab.browseVariants->isEnabled());
        QVERIFY(!tab.variantsPath->isEnabled());
        QVERIFY(!tab.submit->isEnabled());
        QCOMPARE(tab.table->rowCount(), 1);
        const bool optional = prefix == QLatin1String("tab_10");
        QCOMPARE(f.field("tab_10_lineEdit_1")->text(), QString(optional ? "1" : "20"));
        QCOMPARE(f.field("tab_10_lineEdit_2")->text(), QString(optional ? "16569" : "300"));
    }

    void submitFollowsDataType_data() { addTabColumns(); }

    // With a list and a path both present, the data type alone decides; the worker gets the
    // tab's own profile table, the reference and the list without empty lines.
    void submitFollowsDataType()
    {
        QFETCH(QString, prefix);
        QFETCH(int, kind);
        QFETCH(QString, profilePath);
        Fixture f;
        const Tab tab = findTab(f.window, prefix);
        f.chooseFiles(tab, {"/data/a.fasta", "", "/data/b.fasta"});
        tab.dataType->setCurrentIndex(1);
        f.dialogs->openAnswers << "/data/variants.txt";
        tab.browseVariants->click();

        tab.submit->click();
        QVERIFY(f.factory->requests.isEmpty());

        tab.dataType->setCurrentIndex(0);
        tab.submit->click();
        QCOMPARE(f.factory->requests.size(), 1);
        const FakeWorkerFactory::Request &request = f.factory->requests.first();
        QCOMPARE(int(request.kind), kind);
        QCOMPARE(request.profilePath, profilePath);
        QCOMPARE(request.refSeq, f.window.referenceSequence());
        QCOMPARE(request.files, (QStringList{"/data/a.fasta", "/data/b.fasta"}));
        if (prefix == QLatin1String("tab_10")) {
            QCOMPARE(request.fromPosition, 1);
            QCOMPARE(request.toPosition, 16569);
        }
    }

    void workerProtocol_data() { addTabColumns(); }

    // Rows arrive in emission order while the window goes on processing events; the buttons
    // are off during the run and back after it; the status line follows the last result.
    void workerProtocol()
    {
        QFETCH(QString, prefix);
        Fixture f;
        const Tab tab = findTab(f.window, prefix);
        const QList<QStringList> results{fakeResult("s2", 1), fakeResult("s10", 2), fakeResult("s1", 3)};
        f.factory->prepare = [&](FakeWorker &worker) {
            worker.results = results;
            worker.holdAfter = 1;
        };
        // Rows of an earlier run go.
        tab.table->insertRow(0);
        f.chooseFiles(tab, {"/data/a.fasta"});

        bool checked = false;
        QTimer during;
        during.setInterval(5);
        connect(&during, &QTimer::timeout, this, [&] {
            if (checked || tab.table->rowCount() < 1)
                return;
            checked = true;
            const auto release = qScopeGuard([&] { f.factory->last->gate.release(); });
            QCOMPARE(tab.table->rowCount(), 1);
            QCOMPARE(rowTexts(tab.table, 0), results.at(0).mid(0, 5));
            QCOMPARE(f.status(), results.at(0).at(5));
            QVERIFY(!tab.browseSequences->isEnabled());
            QVERIFY(!tab.submit->isEnabled());
            QVERIFY(tab.reset->isEnabled());
            QVERIFY(tab.dataType->isEnabled());
        });
        during.start();
        tab.submit->click();
        during.stop();

        QVERIFY2(checked, "the window processed no event during the run");
        QCOMPARE(tab.table->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(rowTexts(tab.table, row), results.at(row).mid(0, 5));
        QCOMPARE(f.status(), results.at(2).at(5));
        QVERIFY(tab.browseSequences->isEnabled());
        QVERIFY(tab.submit->isEnabled());
        // Only this tab's table received rows.
        for (const char *other : {"tab_3", "tab_2", "tab_1", "tab_10"})
            if (prefix != QLatin1String(other))
                QCOMPARE(findTab(f.window, QString::fromLatin1(other)).table->rowCount(), 0);
    }

    void burstOfResultsIsDrawnTogether_data() { addTabColumns(); }

    // Results that arrive together are drawn together: the first drawing of the table after a
    // burst already holds every row of it, in order, with the status of the last one. A worker
    // on every core sends results faster than a table takes them one at a time (appended,
    // sorted, fitted and drawn for each), and the window fell seconds behind on a big run.
    void burstOfResultsIsDrawnTogether()
    {
        QFETCH(QString, prefix);
        Fixture f;
        const Tab tab = findTab(f.window, prefix);
        f.window.findChild<QTabWidget *>("tabWidget")->setCurrentWidget(f.window.findChild<QWidget *>(prefix));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QList<QStringList> results;
        for (int done = 1; done <= 20; ++done)
            results << fakeResult(QStringLiteral("s%1").arg(done, 2, 10, QLatin1Char('0')), done);
        f.factory->prepare = [&](FakeWorker &worker) {
            worker.results = results;
            worker.holdAfter = 0;
        };
        f.chooseFiles(tab, {"/data/a.fasta"});
        const FirstDrawingWithRows drawing(tab.table, f.window.findChild<QLabel *>("status_label"));

        // The window's thread lets the worker go and waits until it has sent the whole burst.
        QTimer release;
        release.setInterval(5);
        connect(&release, &QTimer::timeout, this, [&] {
            FakeWorker *worker = f.factory->last;
            if (!worker || !worker->isRunning())
                return;
            release.stop();
            worker->gate.release();
            while (worker->emitted.loadRelaxed() < results.size())
                QThread::msleep(1);
        });
        release.start();
        tab.submit->click();

        QTRY_VERIFY(drawing.rows >= 0);
        QCOMPARE(drawing.rows, results.size());
        QCOMPARE(drawing.status, results.last().at(5));
        for (int row = 0; row < results.size(); ++row)
            QCOMPARE(rowTexts(tab.table, row), results.at(row).mid(0, 5));
    }

    // A worker that has nothing to do may finish before the wait begins, or during it; a
    // thread that cannot be created never runs at all. None of them may hang the Submit.
    void workerEndingAtOnce()
    {
        Fixture f;
        const Tab tab = findTab(f.window, "tab_3");
        f.chooseFiles(tab, {"/data/a.fasta"});
        for (int i = 0; i < 30; ++i) {
            tab.submit->click();
            QVERIFY(tab.submit->isEnabled());
            QVERIFY(tab.browseSequences->isEnabled());
        }
        QCOMPARE(f.factory->requests.size(), 30);

        f.factory->prepare = [](FakeWorker &worker) {
            worker.results = {fakeResult("s1", 1)};
            worker.setStackSize(1); // below any minimum: the thread is never created
        };
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("QThread::start"));
        tab.submit->click();
        QCOMPARE(tab.table->rowCount(), 0);
        QVERIFY(tab.submit->isEnabled());
        QVERIFY(tab.browseSequences->isEnabled());
    }

    void noSecondRunWhileRunning_data() { addTabColumns(); }

    // Whatever happens during a run (Reset, a reference change, a data-type change, a new
    // choice of files), the tab's Browse for sequences and Submit stay off and Submit starts
    // nothing; afterwards the controls follow the inputs again.
    void noSecondRunWhileRunning()
    {
        QFETCH(QString, prefix);
        Fixture f;
        const Tab tab = findTab(f.window, prefix);
        f.factory->prepare = [](FakeWorker &worker) {
            worker.results = {fakeResult("first", 1), fakeResult("second", 2)};
            worker.holdAfter = 1;
        };
        f.chooseFiles(tab, {"/data/a.fasta"});

        bool checked = false;
        QTimer during;
        during.setInterval(5);
        connect(&during, &QTimer::timeout, this, [&] {
            if (checked || tab.table->rowCount() < 1)
                return;
            checked = true;
            FakeWorker *running = f.factory->last;
            const auto release = qScopeGuard([running] { running->gate.release(); });
            const auto stillOff = [&](const char *after) {
                QVERIFY2(!tab.browseSequences->isEnabled(), after);
                QVERIFY2(!tab.submit->isEnabled(), after);
            };
            tab.reset->click();
            QVERIFY(tab.fileList->toPlainText().isEmpty());
            stillOff("Reset");
            f.window.findChild<QComboBox *>("ref_comboBox")->setCurrentIndex(1);
            stillOff("reference change");
            // Browse for sequences, reached even though its button is off.
            f.dialogs->openManyAnswers << QStringList{"/data/b.fasta"};
            f.invoke(QStringLiteral("on_%1_pushButton_1_clicked").arg(prefix));
            QCOMPARE(tab.fileList->toPlainText(), QString("/data/b.fasta"));
            stillOff("Browse");
            tab.dataType->setCurrentIndex(1);
            f.dialogs->openAnswers << "/data/variants.txt";
            tab.browseVariants->click();
            stillOff("Browse for a variants file");
            tab.dataType->setCurrentIndex(0);
            stillOff("data type");
            f.factory->prepare = {}; // a wrong second run would end at once rather than hang
            f.invoke(QStringLiteral("on_%1_pushButton_4_clicked").arg(prefix));
            QCOMPARE(f.factory->requests.size(), 1);
        });
        during.start();
        tab.submit->click();
        during.stop();

        QVERIFY(checked);
        QCOMPARE(tab.table->rowCount(), 2);
        QCOMPARE(tab.table->item(0, 0)->text(), QString("first"));
        QCOMPARE(tab.table->item(1, 0)->text(), QString("second"));
        QVERIFY(tab.browseSequences->isEnabled());
        QVERIFY(tab.submit->isEnabled());

        // The list chosen during the run is run next, against the new reference.
        tab.submit->click();
        QCOMPARE(f.factory->requests.size(), 2);
        QCOMPARE(f.factory->requests.last().files, QStringList{"/data/b.fasta"});
        QCOMPARE(f.factory->requests.last().refSeq.at(73 - 1), QChar('G'));
    }

    // The program's own workers: the whole-genome classifier behind "Whole mtDNA" and
    // "Without control region", the control-region classifier behind "Control region", the
    // region classifier behind "Optional region".
    void programWorkers()
    {
        WorkerFactory factory;
        const QString ref = QStringLiteral("ACGT");
        for (const TabKind kind : {TabKind::Whole, TabKind::WithoutDloop})
            QVERIFY(dynamic_cast<classifySeq *>(factory.create(kind, ref, "p", {"f"}, 0, 0).get()));
        QVERIFY(dynamic_cast<classifySeqDloop *>(factory.create(TabKind::Dloop, ref, "p", {"f"}, 0, 0).get()));
        QVERIFY(dynamic_cast<classifySeqOptional *>(factory.create(TabKind::Optional, ref, "p", {"f"}, 1, 3).get()));
    }

    // A real sample through "Whole mtDNA": one row with its haplogroup, while the window
    // goes on processing events.
    void wholeGenomeRun()
    {
        MainWindow window;
        auto *dialogs = new ScriptedDialogs;
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        const Tab tab = findTab(window, "tab_3");
        dialogs->openManyAnswers << QStringList{
            QStringLiteral(BRELVANT_TEST_DATA "/samples/phylotree-examples/JQ704413_H1a1a.fasta")};
        tab.browseSequences->click();

        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start();
        tab.submit->click();
        ticker.stop();

        QCOMPARE(tab.table->rowCount(), 1);
        const QStringList haplogroups = tab.table->item(0, 1)->text().split(QStringLiteral(", "));
        QVERIFY2(haplogroups.contains("H1a1a"), qPrintable(tab.table->item(0, 1)->text()));
        QVERIFY(window.findChild<QLabel *>("status_label")->text().startsWith("Finished: 1;"));
        QVERIFY(ticks > 0);
        QVERIFY(tab.submit->isEnabled());
        QVERIFY(tab.browseSequences->isEnabled());
    }

    // Control-region samples through "Control region": a row per record, one of them without
    // a junction, in file order.
    void controlRegionRun()
    {
        QTemporaryDir dir;
        QString sample = rcrs().mid(16023) + rcrs().left(576);
        sample[16183 - 16024] = u'C';
        const QString path = writeTextFile(dir, QStringLiteral("control region.fasta"),
                                           {">with 16183C", sample, ">HVS-I", rcrs().mid(16023, 342)});
        MainWindow window;
        auto *dialogs = new ScriptedDialogs;
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        const Tab tab = findTab(window, "tab_1");
        dialogs->openManyAnswers << QStringList{path};
        tab.browseSequences->click();
        tab.submit->click();

        QCOMPARE(tab.table->rowCount(), 2);
        QCOMPARE(tab.table->item(0, 0)->text(), QStringLiteral("with 16183C"));
        QVERIFY(!tab.table->item(0, 1)->text().isEmpty());
        QCOMPARE(tab.table->item(0, 4)->text(), QStringLiteral("16183C"));
        QCOMPARE(rowTexts(tab.table, 1), (QStringList{"HVS-I", "Junction 16569/1 not found", "", "", ""}));
        QVERIFY(window.findChild<QLabel *>("status_label")->text().startsWith("Finished: 2;"));
        QVERIFY(tab.submit->isEnabled());
        QVERIFY(tab.browseSequences->isEnabled());
    }

    // A real sample through "Optional region" with the tab's bounds: a genome read only from
    // 1 to 1000, classified on 16 to 900, shows no variant outside the bounds.
    void optionalRegionRun()
    {
        QFile genome(QStringLiteral(BRELVANT_TEST_DATA "/samples/phylotree-examples/JQ704413_H1a1a.fasta"));
        QVERIFY(genome.open(QIODevice::ReadOnly | QIODevice::Text));
        QString sequence;
        for (const QByteArray &line : genome.readAll().split('\n')) {
            if (!line.startsWith('>'))
                sequence += QString::fromLatin1(line.trimmed());
        }
        QTemporaryDir dir;
        QFile part(dir.filePath(QStringLiteral("part.fasta")));
        QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::Text));
        part.write(">JQ704413 1-1000\n" + sequence.left(1000).toLatin1() + "\n");
        part.close();

        MainWindow window;
        auto *dialogs = new ScriptedDialogs;
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        const Tab tab = findTab(window, "tab_10");
        dialogs->openManyAnswers << QStringList{part.fileName()};
        tab.browseSequences->click();
        window.findChild<QLineEdit *>("tab_10_lineEdit_1")->setText("16");
        window.findChild<QLineEdit *>("tab_10_lineEdit_2")->setText("900");
        tab.submit->click();

        QCOMPARE(tab.table->rowCount(), 1);
        QCOMPARE(tab.table->item(0, 0)->text(), QStringLiteral("JQ704413 1-1000"));
        QVERIFY(!tab.table->item(0, 1)->text().isEmpty());
        const QStringList variants = tab.table->item(0, 4)->text().split(QStringLiteral(", "));
        QVERIFY(variants.contains(QStringLiteral("263")));
        for (const QString &variant : variants) {
            const int position = variant.section(unicodePattern(QStringLiteral("\\D")), 0, 0).toInt();
            QVERIFY2(position >= 16 && position <= 900, qPrintable(variant));
        }
        QVERIFY(window.findChild<QLabel *>("status_label")->text().startsWith("Finished: 1;"));
        QVERIFY(!dialogs->kinds().contains(QStringLiteral("warning")));
        QVERIFY(tab.submit->isEnabled());
    }

    // An empty file and a record of a header alone are rows of their own, in their place,
    // with "No sequence" and nothing else; the samples around them are classified.
    void recordsWithoutSequence_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Whole mtDNA") << "tab_3";
        QTest::newRow("Without control region") << "tab_2";
    }
    void recordsWithoutSequence()
    {
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        // The first 600 positions of rCRS align in a moment.
        const QString start = rcrs().left(600);
        const QStringList files{writeTextFile(dir, "a.fasta", {">a", start}),
                                writeTextFile(dir, "empty.fasta", {}),
                                writeTextFile(dir, "records.fasta", {">header only", ">b", start})};
        MainWindow window;
        auto *dialogs = new ScriptedDialogs;
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        const Tab tab = findTab(window, prefix);
        dialogs->openManyAnswers << files;
        tab.browseSequences->click();
        tab.submit->click();

        QCOMPARE(tab.table->rowCount(), 4);
        const QStringList names{"a", "", "header only", "b"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(tab.table->item(row, 0)->text(), names.at(row));
            const QString haplogroup = tab.table->item(row, 1)->text();
            if (row == 1 || row == 2) {
                QCOMPARE(haplogroup, QStringLiteral("No sequence"));
                for (int column = 2; column < 5; ++column)
                    QCOMPARE(tab.table->item(row, column)->text(), QString());
            } else {
                QVERIFY(!haplogroup.isEmpty() && haplogroup != QLatin1String("No sequence"));
            }
        }
        QVERIFY(window.findChild<QLabel *>("status_label")->text().startsWith("Finished: 4;"));
    }

    void regionChecks_data()
    {
        QTest::addColumn<QString>("trigger"); // "start", "end" (editing finished) or "submit"
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("startAfter");
        QTest::addColumn<QString>("endAfter");

        const QStringList none;
        QTest::newRow("start valid") << "start" << "100" << "200" << none << "100" << "200";
        QTest::newRow("start 0") << "start" << "0" << "16569" << QStringList{startWarning} << "1" << "16569";
        QTest::newRow("start not a number") << "start" << "ab" << "200" << QStringList{startWarning} << "1" << "200";
        QTest::newRow("start negative") << "start" << "-5" << "200" << QStringList{startWarning} << "1" << "200";
        QTest::newRow("start equal to end") << "start" << "100" << "100" << QStringList{startWarning} << "1" << "100";
        QTest::newRow("start above end") << "start" << "300" << "200" << QStringList{startWarning} << "1" << "200";
        QTest::newRow("start, end not a number") << "start" << "5" << "x" << QStringList{startWarning} << "1" << "x";
        QTest::newRow("start empty") << "start" << "" << "200" << none << "" << "200";

        QTest::newRow("end valid") << "end" << "1" << "16569" << none << "1" << "16569";
        QTest::newRow("end not a number") << "end" << "1" << "x" << QStringList{endNotNumberWarning} << "1" << "16569";
        QTest::newRow("end negative") << "end" << "1" << "-3" << QStringList{endNotNumberWarning} << "1" << "16569";
        QTest::newRow("end 0") << "end" << "1" << "0" << QStringList{endWrongWarning} << "1" << "16569";
        QTest::newRow("end above length") << "end" << "1" << "16570" << QStringList{endWrongWarning} << "1" << "16569";
        QTest::newRow("end equal to start") << "end" << "100" << "100" << QStringList{endWrongWarning} << "100" << "16569";
        QTest::newRow("end, start not a number") << "end" << "x" << "50" << none << "x" << "50";
        QTest::newRow("end empty") << "end" << "1" << "" << none << "1" << "";

        QTest::newRow("submit valid") << "submit" << "10" << "500" << none << "10" << "500";
        QTest::newRow("submit start above end") << "submit" << "600" << "500" << QStringList{startWarning} << "1" << "500";
        QTest::newRow("submit end above length") << "submit" << "1" << "20000" << QStringList{endWrongWarning} << "1" << "16569";
        // The start passes against 18000, the end is lowered to 16569, and the start checked
        // again: no run over 17000..16569.
        QTest::newRow("submit 17000 to 18000") << "submit" << "17000" << "18000"
            << QStringList{endWrongWarning, startWarning} << "1" << "16569";
        QTest::newRow("submit empty start") << "submit" << "" << "500" << QStringList{startWarning} << "1" << "500";
        // The start is checked against the end that is still empty (0), then the end is set.
        QTest::newRow("submit empty end") << "submit" << "100" << ""
            << QStringList{startWarning, endNotNumberWarning} << "1" << "16569";
        QTest::newRow("submit both empty") << "submit" << "" << ""
            << QStringList{startWarning, endNotNumberWarning} << "1" << "16569";
    }

    void regionChecks()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, warnings);
        QFETCH(QString, startAfter);
        QFETCH(QString, endAfter);

        Fixture f;
        const Tab tab = findTab(f.window, "tab_10");
        f.chooseFiles(tab, {"/data/a.fasta"});
        f.dialogs->calls.clear();
        f.field("tab_10_lineEdit_1")->setText(start);
        f.field("tab_10_lineEdit_2")->setText(end);

        if (trigger == QLatin1String("start"))
            f.invoke("on_tab_10_lineEdit_1_editingFinished");
        else if (trigger == QLatin1String("end"))
            f.invoke("on_tab_10_lineEdit_2_editingFinished");
        else
            tab.submit->click();

        QStringList shown;
        for (const ScriptedDialogs::Call &call : std::as_const(f.dialogs->calls)) {
            QCOMPARE(call.kind, QString("warning"));
            QCOMPARE(call.caption, QString("Warning"));
            shown << call.text;
        }
        QCOMPARE(shown, warnings);
        QCOMPARE(f.field("tab_10_lineEdit_1")->text(), startAfter);
        QCOMPARE(f.field("tab_10_lineEdit_2")->text(), endAfter);

        if (trigger == QLatin1String("submit")) {
            QCOMPARE(f.factory->requests.size(), 1);
            const FakeWorkerFactory::Request &request = f.factory->requests.first();
            QCOMPARE(request.fromPosition, startAfter.toInt());
            QCOMPARE(request.toPosition, endAfter.toInt());
            QVERIFY(request.fromPosition >= 1);
            QVERIFY(request.fromPosition < request.toPosition);
            QVERIFY(request.toPosition <= 16569);
        } else {
            QVERIFY(f.factory->requests.isEmpty());
        }
    }
};

QTEST_MAIN(TestAnalysisTabs)
#include "tst_analysistabs.moc"
