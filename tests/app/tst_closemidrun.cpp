// Closing the window while a sequence run is under way: Brelvant asks "Are you sure?", and on
// Yes ends cleanly (exit status 0) instead of destroying a running thread, which aborts a Qt 6
// process. The program is run as a child process, since a failure is an abort.

#include "appearance.h"
#include "fakeworkers.h"
#include "mainwindow.h"
#include "scripteddialogs.h"

#include <QtTest>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include <cstdio>

namespace {

const char childOption[] = "--close-mid-run";

// The child: Brelvant with a worker that would run for minutes, closed after its first row.
int closeMidRun(int argc, char **argv)
{
    QApplication app(argc, argv);
    applyAppearance();
    MainWindow window;
    auto *dialogs = new ScriptedDialogs;
    dialogs->openManyAnswers << QStringList{"/data/a.fasta"};
    dialogs->questionAnswers << QMessageBox::Yes;
    window.setDialogService(std::unique_ptr<DialogService>(dialogs));
    auto *factory = new FakeWorkerFactory;
    factory->prepare = [](FakeWorker &worker) {
        for (int i = 1; i <= 10000; ++i)
            worker.results << fakeResult(QStringLiteral("s%1").arg(i), i);
        worker.pauseMs = 20;
        worker.onEnd = [](int emitted, bool interrupted) {
            std::printf("run ended: interrupted=%d emitted=%d\n", int(interrupted), emitted);
            std::fflush(stdout);
        };
    };
    window.setWorkerFactory(std::unique_ptr<WorkerFactory>(factory));

    auto *table = window.findChild<QTableWidget *>("tab_3_tableWidget");
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, &window, [&window, table] {
        if (table->rowCount() == 1)
            QTimer::singleShot(0, &window, [&window] { window.close(); });
    });

    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.findChild<QPushButton *>("tab_3_pushButton_1")->click();
        window.findChild<QPushButton *>("tab_3_pushButton_4")->click();
    });
    return app.exec();
}

} // namespace

class TestCloseMidRun : public QObject
{
    Q_OBJECT

private slots:
    void exitsCleanly()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childOption)});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForFinished(60000), "the program did not end after the window was closed");

        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(!errors.contains("Destroyed while thread is still running"), qPrintable(errors));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // It really was mid-run: the worker was asked to stop long before its last sample.
        QVERIFY2(output.contains("run ended: interrupted=1"), qPrintable(output + errors));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], childOption) == 0)
        return closeMidRun(argc, argv);
    QCoreApplication app(argc, argv);
    TestCloseMidRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_closemidrun.moc"
