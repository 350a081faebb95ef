#include "windowroads.h"

#include "benchreport.h"
#include "classification/variantlistclassification.h"
#include "mainwindow.h"
#include "sequence/referencesequence.h"
#include "tableexport.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>

namespace {

// One roadClock for everything a road measures, started at Submit.
QElapsedTimer roadClock;

double secondsNow() { return roadClock.nsecsElapsed() / 1e9; }

// Answers the file dialogs with the road's inputs and the quit question with Yes, noting when
// the question came.
class BenchDialogs : public DialogService
{
public:
    QStringList files;
    QString file;
    double questionAt = -1;

    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return file; }
    QStringList getOpenFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files;
    }
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &,
                                         QMessageBox::StandardButtons) override
    {
        questionAt = secondsNow();
        return QMessageBox::Yes;
    }
};

// The program's workers, watched from their own thread: how many results they sent and when
// the last one left.
class WatchedWorkers : public WorkerFactory
{
public:
    std::atomic<int> sent{0};
    std::atomic<qint64> lastSentNanoseconds{0};

    std::unique_ptr<SequenceWorker> create(TabKind kind, const QString &refSeq, const QString &profilePath,
                                           const QStringList &files, int fromPosition, int toPosition) override
    {
        std::unique_ptr<SequenceWorker> worker =
                WorkerFactory::create(kind, refSeq, profilePath, files, fromPosition, toPosition);
        QObject::connect(worker.get(), &SequenceWorker::sendResult, worker.get(), [this] {
            ++sent;
            lastSentNanoseconds = roadClock.nsecsElapsed();
        }, Qt::DirectConnection);
        return worker;
    }
};

// The longest time the window's thread let a 2 ms timer wait: user input waits as long.
class EventGapProbe : public QObject
{
public:
    double longestMilliseconds = 0;
    int gapsOver100 = 0;

    EventGapProbe()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, this, &EventGapProbe::tick);
    }
    void start()
    {
        sinceTick.start();
        timer.start();
    }
    // The stretch since the last tick counts too: it may be the longest.
    void stop()
    {
        tick();
        timer.stop();
    }

private:
    void tick()
    {
        const double gap = sinceTick.nsecsElapsed() / 1e6;
        sinceTick.start();
        longestMilliseconds = qMax(longestMilliseconds, gap);
        if (gap > 100)
            ++gapsOver100;
    }

    QTimer timer;
    QElapsedTimer sinceTick;
};

// When the table was first drawn holding `rows` rows.
class FullTableDrawn : public QObject
{
public:
    FullTableDrawn(QTableWidget *table, int rows) : table(table), rows(rows)
    {
        table->viewport()->installEventFilter(this);
    }
    double at = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0 && table->rowCount() == rows)
            at = secondsNow();
        return false;
    }

private:
    QTableWidget *table;
    int rows;
};

// The shown window with the road's dialogs and watched workers, on the tab `tab`.
struct BenchWindow
{
    MainWindow window;
    BenchDialogs *dialogs = new BenchDialogs;
    WatchedWorkers *workers = new WatchedWorkers;

    explicit BenchWindow(const char *tab)
    {
        window.setDialogService(std::unique_ptr<DialogService>(dialogs));
        window.setWorkerFactory(std::unique_ptr<WorkerFactory>(workers));
        window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))
                ->setCurrentWidget(window.findChild<QWidget *>(QLatin1String(tab)));
        window.show();
        QApplication::processEvents();
    }

    template <typename T>
    T *get(const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    QString status() { return get<QLabel>("status_label")->text(); }
};

// The shown window on "Whole mtDNA" with `count` genomes chosen, cycling through `samples`.
struct GenomeWindow : BenchWindow
{
    QTemporaryDir dir;
    QTableWidget *table = nullptr;

    GenomeWindow(const QList<FastaSample> &samples, int count);
};

// `count` FASTA files in `dir`, cycling through the samples, each under a name of its own.
QStringList writeFastaFiles(const QTemporaryDir &dir, const QList<FastaSample> &samples, int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const FastaSample &sample = samples.at(i % samples.size());
        const QString path = dir.filePath(QStringLiteral("genome%1.fasta").arg(i + 1));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return {};
        file.write('>' + sample.name.toUtf8() + '-' + QByteArray::number(i + 1) + '\n' + sample.sequence.toLatin1()
                   + '\n');
        files.append(path);
    }
    return files;
}

// A digest of rows of cell texts, to tell identical rows from others.
QByteArray rowsDigest(const QList<QStringList> &rows)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QStringList &cells : rows) {
        for (const QString &cell : cells) {
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(cell.constData()), cell.size() * 2));
            hash.addData(QByteArrayView("\t", 1));
        }
        hash.addData(QByteArrayView("\n", 1));
    }
    return hash.result();
}

GenomeWindow::GenomeWindow(const QList<FastaSample> &samples, int count) : BenchWindow("tab_3")
{
    dialogs->files = writeFastaFiles(dir, samples, count);
    get<QPushButton>("tab_3_pushButton_1")->click();
    table = get<QTableWidget>("tab_3_tableWidget");
}

// Runs `road` inside the application's event loop, as a user's click would, and returns when
// the loop has ended.
void runInEventLoop(const std::function<void()> &road)
{
    QTimer::singleShot(0, qApp, [road] {
        road();
        QApplication::quit();
    });
    QApplication::exec();
}

} // namespace

int windowSequenceRoad(const QList<FastaSample> &samples, int count)
{
    GenomeWindow bench(samples, count);
    QTableWidget *table = bench.table;
    const FullTableDrawn drawn(table, count);
    EventGapProbe probe;
    double submitReturned = 0;

    runInEventLoop([&] {
        roadClock.start();
        probe.start();
        bench.get<QPushButton>("tab_3_pushButton_4")->click();
        submitReturned = secondsNow();
        while (drawn.at < 0 && secondsNow() < submitReturned + 10)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        probe.stop();
    });

    const double lastSent = bench.workers->lastSentNanoseconds / 1e9;
    report("window, whole genome (Submit)", table->rowCount(), QThread::idealThreadCount(), submitReturned,
           QStringLiteral("longest event gap %1 ms (%2 over 100 ms); last result sent %3 s, last row drawn %4 s "
                          "(%5 ms later); status \"%6\"")
                   .arg(probe.longestMilliseconds, 0, 'f', 1)
                   .arg(probe.gapsOver100)
                   .arg(lastSent, 0, 'f', 3)
                   .arg(drawn.at, 0, 'f', 3)
                   .arg((drawn.at - lastSent) * 1000, 0, 'f', 0)
                   .arg(bench.status()));
    return table->rowCount() == count && drawn.at >= 0 ? 0 : 1;
}

int windowCloseRoad(const QList<FastaSample> &samples, int count)
{
    GenomeWindow bench(samples, count);
    QTableWidget *table = bench.table;
    const double closeDue = 1.0;
    double closed = 0;
    double submitReturned = 0;

    runInEventLoop([&] {
        roadClock.start();
        QTimer::singleShot(int(closeDue * 1000), &bench.window, [&] {
            closed = secondsNow();
            bench.window.close();
        });
        bench.get<QPushButton>("tab_3_pushButton_4")->click();
        submitReturned = secondsNow();
    });

    const double asked = bench.dialogs->questionAt;
    report("window, closed 1 s after Submit", table->rowCount(), QThread::idealThreadCount(), submitReturned,
           QStringLiteral("close due %1 s, timer fired %2 ms late, question %3 ms after the close was due; "
                          "run ended %4 ms after Yes; %5 of %6 results sent")
                   .arg(closeDue, 0, 'f', 1)
                   .arg((closed - closeDue) * 1000, 0, 'f', 0)
                   .arg((asked - closeDue) * 1000, 0, 'f', 0)
                   .arg((submitReturned - asked) * 1000, 0, 'f', 0)
                   .arg(bench.workers->sent.load())
                   .arg(count));
    return asked >= 0 && bench.workers->sent < count ? 0 : 1;
}

int windowRegionRoad(const QStringList &variantLines, int count)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("variants.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    for (int i = 0; i < count; ++i)
        file.write(QStringLiteral(">list%1\n%2\n").arg(i + 1).arg(variantLines.at(i % variantLines.size())).toUtf8());
    file.close();

    // The classification alone, without the window, for comparison; only a digest of its rows
    // is kept, so that the window's run has the memory to itself.
    QElapsedTimer alone;
    alone.start();
    const QByteArray expectedRows =
            rowsDigest(classifyVariantsFile(readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt")),
                                            QStringLiteral(":/phylotree/16/wholerCRS.txt"), path,
                                            PositionRegion{windowRegionFrom, windowRegionTo})
                               .rows);
    const double classificationSeconds = alone.nsecsElapsed() / 1e9;

    BenchWindow bench("tab_10");
    bench.get<QComboBox>("tab_10_comboBox_1")->setCurrentIndex(1);
    bench.dialogs->file = path;
    bench.get<QPushButton>("tab_10_pushButton_2")->click();
    bench.get<QLineEdit>("tab_10_lineEdit_1")->setText(QString::number(windowRegionFrom));
    bench.get<QLineEdit>("tab_10_lineEdit_2")->setText(QString::number(windowRegionTo));
    auto *table = bench.get<QTableWidget>("tab_10_tableWidget");
    const FullTableDrawn drawn(table, count);
    EventGapProbe probe;
    double submitReturned = 0;
    double idle = 0;

    runInEventLoop([&] {
        roadClock.start();
        bench.get<QPushButton>("tab_10_pushButton_4")->click();
        submitReturned = secondsNow();
        // What the window does once the run has returned (fitting rows to the column widths
        // that changed meanwhile) belongs to the run as the user sees it.
        probe.start();
        while (drawn.at < 0 && secondsNow() < submitReturned + 600)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 500)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        probe.stop();
        idle = secondsNow() - 0.5;
    });

    int longestCell = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            longestCell = qMax(longestCell, int(table->item(row, column)->text().size()));
    report("window, variant lists 3307-4262", table->rowCount(), 1, drawn.at,
           QStringLiteral("Submit returned %1 s, every row drawn %2 s, idle %3 s (longest gap after Submit %4 ms); "
                          "classification alone %5 s; longest cell %6 characters; rows digest %7; status \"%8\"")
                   .arg(submitReturned, 0, 'f', 3)
                   .arg(drawn.at, 0, 'f', 3)
                   .arg(idle, 0, 'f', 3)
                   .arg(probe.longestMilliseconds, 0, 'f', 0)
                   .arg(classificationSeconds, 0, 'f', 3)
                   .arg(longestCell)
                   .arg(QString::fromLatin1(expectedRows.toHex().left(12)))
                   .arg(bench.status()));
    return table->rowCount() == count && drawn.at >= 0 && rowsDigest(tableRowTexts(table)) == expectedRows ? 0 : 1;
}
