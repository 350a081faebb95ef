#include "windowroads.h"

#include "benchreport.h"
#include "classification/variantlistclassification.h"
#include "longcelltext.h"
#include "mainwindow.h"
#include "sequence/referencesequence.h"
#include "tableexport.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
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
    QString saveFile;
    double questionAt = -1;

    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return file; }
    QStringList getOpenFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return saveFile; }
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

namespace {

// The SHA-1 of a file, read a megabyte at a time, and its size.
QPair<QByteArray, qint64> fileDigest(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd())
        hash.addData(file.read(1 << 20));
    return {hash.result(), file.size()};
}

// Processes events for `seconds`.
void processEventsFor(double seconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.nsecsElapsed() < seconds * 1e9)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Save of the region's table, as the user's click runs it: the time, the memory it adds to
// what the window held before, and a digest of the file.
bool saveRegionTable(BenchWindow &bench, QTableWidget *table, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("saved.xml"));
    bench.dialogs->saveFile = path;
    const double before = residentMegabytes();
    resetPeakMemory();
    QElapsedTimer saving;
    saving.start();
    bench.get<QPushButton>("tab_10_pushButton_0")->click();
    const double seconds = saving.nsecsElapsed() / 1e9;
    const double added = peakMegabytes() - before;
    const auto [digest, size] = fileDigest(path);
    QFile::remove(path);
    report("window, Save of that table", table->rowCount(), 1, seconds,
           QStringLiteral("adds %1 MB to the %2 MB held before; file %3 MB, digest %4")
                   .arg(added, 0, 'f', 1)
                   .arg(before, 0, 'f', 1)
                   .arg(size / 1e6, 0, 'f', 1)
                   .arg(QString::fromLatin1(digest.toHex().left(12))));
    return size > 0;
}

QList<int> rowHeights(const QTableWidget *table)
{
    QList<int> heights;
    heights.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row)
        heights << table->rowHeight(row);
    return heights;
}

// How many rows of `table` a fit of every row at once gives another height.
int rowsDifferingFromAWholeFit(QTableWidget *table)
{
    const QList<int> heights = rowHeights(table);
    table->resizeRowsToContents();
    int differing = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        differing += heights.at(row) != table->rowHeight(row);
    return differing;
}

// The heights a fit of every row at once gives `table`'s rows, asked of the view and its
// vertical header as QTableView::resizeRowsToContents() asks them, but without resizing a
// row: a refit under way would otherwise be finished by the question.
QList<int> wholeFitHeights(const QTableWidget *table)
{
    // sizeHintForRow() is public in QAbstractItemView only.
    const QAbstractItemView *view = table;
    const QHeaderView *header = table->verticalHeader();
    QList<int> heights;
    heights.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row)
        heights << qBound(header->minimumSectionSize(), qMax(view->sizeHintForRow(row), header->sectionSizeHint(row)),
                          header->maximumSectionSize());
    return heights;
}

// What a row's fitted height depends on besides its texts: the column widths, and the
// visible area, whose height is the tallest a row grows.
QList<int> fitConditions(const QTableWidget *table)
{
    QList<int> conditions{table->rowCount(), table->viewport()->width(), table->viewport()->height()};
    for (int column = 0; column < table->columnCount(); ++column)
        conditions << table->columnWidth(column);
    return conditions;
}

// The longest a refit of the region's table may take before the road fails: far beyond what
// it takes, so that only a refit that never ends fails, not a busy machine.
constexpr double refitBoundSeconds = 60;

// Handles events until every row of `table` is at the height a fit of every row gives, and
// returns how long that took, or -1 when it took longer than refitBoundSeconds. The heights
// aimed at are asked anew whenever what they depend on changes; asking holds the window for
// seconds on the region's table, so that stretch counts neither in the time nor in `probe`.
double secondsToFullRefit(QTableWidget *table, EventGapProbe &probe)
{
    QElapsedTimer waited;
    waited.start();
    double asking = 0;
    QList<int> target;
    QList<int> targetConditions;
    for (;;) {
        processEventsFor(0.1);
        const QList<int> conditions = fitConditions(table);
        if (conditions != targetConditions) {
            probe.stop();
            QElapsedTimer asked;
            asked.start();
            target = wholeFitHeights(table);
            targetConditions = conditions;
            asking += asked.nsecsElapsed() / 1e9;
            probe.start();
        }
        const double seconds = waited.nsecsElapsed() / 1e9 - asking;
        if (rowHeights(table) == target)
            return seconds;
        if (seconds > refitBoundSeconds)
            return -1;
    }
}

QString fullRefitText(double seconds)
{
    return seconds < 0 ? QStringLiteral("no full refit within %1 s").arg(refitBoundSeconds)
                       : QStringLiteral("full refit after %1 s").arg(seconds, 0, 'f', 1);
}

// A digest of the heights of `table`'s rows.
QString heightsDigest(const QTableWidget *table)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int row = 0; row < table->rowCount(); ++row)
        hash.addData(QByteArray::number(table->rowHeight(row)) + ' ');
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// A column of the region's table dragged wider in `steps` steps, each held a moment as a hand
// does: how long after the drag every row is at the height a fit of every row gives, the
// longest stretch without events over the drag and that refit, and whether the rows end at
// the heights of a fit of every row.
bool dragRegionColumn(QTableWidget *table, int steps)
{
    QHeaderView *header = table->horizontalHeader();
    const int column = 1;
    EventGapProbe probe;
    probe.start();
    const double dragStart = secondsNow();
    for (int step = 0; step < steps; ++step) {
        header->resizeSection(column, header->sectionSize(column) + 30);
        processEventsFor(0.15);
    }
    const double dragEnd = secondsNow();
    const double refit = secondsToFullRefit(table, probe);
    probe.stop();

    const int differing = rowsDifferingFromAWholeFit(table);
    report("window, column drag on that table", table->rowCount(), 1, dragEnd - dragStart,
           QStringLiteral("%1 steps of 30 px, 150 ms apart, %2: longest gap %3 ms (%4 over 100 ms); %5 rows "
                          "differ from a fit of every row; heights digest %6")
                   .arg(steps)
                   .arg(fullRefitText(refit))
                   .arg(probe.longestMilliseconds, 0, 'f', 0)
                   .arg(probe.gapsOver100)
                   .arg(differing)
                   .arg(heightsDigest(table)));
    return refit >= 0 && differing == 0;
}

// The tooltip of the table's longest cell: how soon it shows, and its size against the
// screen's available area.
bool longestCellToolTip(QTableWidget *table)
{
    QTableWidgetItem *longest = nullptr;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QTableWidgetItem *item = table->item(row, column);
            if (!longest || item->text().size() > longest->text().size())
                longest = item;
        }
    }
    table->scrollToItem(longest, QAbstractItemView::PositionAtTop);
    QToolTip::hideText();
    processEventsFor(0.3);
    QWidget *viewport = table->viewport();
    const QPoint at = table->visualItemRect(longest).center();
    QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QElapsedTimer showing;
    showing.start();
    QCoreApplication::sendEvent(viewport, &event);
    const double seconds = showing.nsecsElapsed() / 1e9;
    QWidget *tip = shownToolTip();
    const QRect available = viewport->screen()->availableGeometry();
    const QRect shown = tip ? tip->frameGeometry() : QRect();
    report("window, tooltip of the longest cell", 1, 1, seconds,
           QStringLiteral("%1 characters; tooltip %2x%3 at (%4, %5) on an available area of %6x%7")
                   .arg(longest->text().size())
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(shown.x())
                   .arg(shown.y())
                   .arg(available.width())
                   .arg(available.height()));
    QToolTip::hideText();
    return tip != nullptr;
}

// The fit gesture, a double click on the right border of `column`'s header, as the user fits a
// column to its contents: how long after it every row is at the height a fit of every row
// gives, the longest stretch without events over the gesture and that refit, the column's
// width against the table's visible width, and whether the rows end at the heights of a fit of
// every row.
bool fitRegionColumn(QTableWidget *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    table->scrollTo(table->model()->index(qMax(0, table->rowAt(0)), column));
    processEventsFor(0.3);
    const QPoint border(header->sectionViewportPosition(column) + header->sectionSize(column) - 1, header->height() / 2);
    QWidget *viewport = header->viewport();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, border, viewport->mapToGlobal(border), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    const int before = header->sectionSize(column);
    EventGapProbe probe;
    probe.start();
    const double gestureStart = secondsNow();
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    const double gestureEnd = secondsNow();
    const double refit = secondsToFullRefit(table, probe);
    probe.stop();

    const int differing = rowsDifferingFromAWholeFit(table);
    const QString name = table->horizontalHeaderItem(column)->text();
    const QByteArray road = "window, fit gesture on " + name.toUtf8();
    report(road.constData(), table->rowCount(), 1, gestureEnd - gestureStart,
           QStringLiteral("%1: longest gap %2 ms (%3 over 100 ms); width %4 px, was %5, visible width %6; "
                          "%7 rows differ from a fit of every row")
                   .arg(fullRefitText(refit))
                   .arg(probe.longestMilliseconds, 0, 'f', 0)
                   .arg(probe.gapsOver100)
                   .arg(header->sectionSize(column))
                   .arg(before)
                   .arg(table->viewport()->width())
                   .arg(differing));
    return refit >= 0 && differing == 0;
}

} // namespace

namespace {

// The road's variants file: `count` lists cycling through `variantLines`.
QString writeRegionInput(const QTemporaryDir &dir, const QStringList &variantLines, int count)
{
    const QString path = dir.filePath(QStringLiteral("variants.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    for (int i = 0; i < count; ++i)
        file.write(QStringLiteral(">list%1\n%2\n").arg(i + 1).arg(variantLines.at(i % variantLines.size())).toUtf8());
    return path;
}

} // namespace

int regionRowsRoad(const QStringList &variantLines, int count)
{
    QTemporaryDir dir;
    const QString path = writeRegionInput(dir, variantLines, count);
    QElapsedTimer alone;
    alone.start();
    const AnalysisRows classified = classifyVariantsFile(readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt")),
                                                         QStringLiteral(":/phylotree/16/wholerCRS.txt"), path,
                                                         PositionRegion{windowRegionFrom, windowRegionTo});
    const double seconds = alone.nsecsElapsed() / 1e9;
    qint64 privateCharacters = 0;
    for (const QStringList &row : classified.rows)
        privateCharacters += row.value(3).size();
    report("variant lists 3307-4262, rows alone", int(classified.rows.size()), QThread::idealThreadCount(), seconds,
           QStringLiteral("Private text %1 M characters (%2 MB); rows digest %3")
                   .arg(privateCharacters / 1e6, 0, 'f', 1)
                   .arg(privateCharacters * 2 / 1e6, 0, 'f', 0)
                   .arg(QString::fromLatin1(rowsDigest(classified.rows).toHex().left(12))));
    return classified.rows.size() == count ? 0 : 1;
}

int windowRegionRoad(const QStringList &variantLines, int count, const QString &expectedRows)
{
    QTemporaryDir dir;
    const QString path = writeRegionInput(dir, variantLines, count);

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
    bool saved = false;
    bool dragged = false;
    bool toolTip = false;
    bool fitted = true;
    QString tableDigest;

    runInEventLoop([&] {
        roadClock.start();
        bench.get<QPushButton>("tab_10_pushButton_4")->click();
        submitReturned = secondsNow();
        // What the window does once the run has returned (fitting rows to the column widths
        // that changed meanwhile) belongs to the run as the user sees it.
        probe.start();
        while (drawn.at < 0 && secondsNow() < submitReturned + 600)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        processEventsFor(0.5);
        probe.stop();
        idle = secondsNow() - 0.5;

        tableDigest = QString::fromLatin1(rowsDigest(tableRowTexts(table)).toHex().left(12));
        int longestCell = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                longestCell = qMax(longestCell, int(table->item(row, column)->text().size()));
        report("window, whole lists 3307-4262", table->rowCount(), QThread::idealThreadCount(), drawn.at,
               QStringLiteral("Submit returned %1 s, every row drawn %2 s, idle %3 s (longest gap after Submit %4 ms); "
                              "longest cell %5 characters; rows digest %6; status \"%7\"")
                       .arg(submitReturned, 0, 'f', 3)
                       .arg(drawn.at, 0, 'f', 3)
                       .arg(idle, 0, 'f', 3)
                       .arg(probe.longestMilliseconds, 0, 'f', 0)
                       .arg(longestCell)
                       .arg(tableDigest)
                       .arg(bench.status()));
        saved = saveRegionTable(bench, table, dir);
        dragged = dragRegionColumn(table, 4);
        toolTip = longestCellToolTip(table);
        for (int column = 0; column < table->columnCount(); ++column)
            fitted = fitRegionColumn(table, column) && fitted;
    });

    return table->rowCount() == count && drawn.at >= 0 && tableDigest == expectedRows && saved
                    && dragged && toolTip && fitted
            ? 0
            : 1;
}
