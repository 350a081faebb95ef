// The dialog service as the program runs it, not a test's scripted one: a message box shows its
// text as it is, paths and names from the user's files among it, Qt's file dialog's boxes too, and
// answers with the button the user clicks. The static QMessageBox functions read a text as markup where it might be some: a
// file "<b>bold.bin" showed as "bold.bin" in bold, and a path through a folder "<img src=" had the
// box load the file that the path went on to name as a picture (/dev/zero froze the window).

#include "appearance.h"
#include "dialogservice.h"
#include "mainwindow.h"
#include "shownlabeltext.h"

#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

// What a message box showed, read while it was open.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    int picturePixels = 0;
};

// Reads the next message box that opens, then closes it with `answer`. A file dialog that opens
// first is given `typed` as the name of its file and accepted, as the user would; once the box is
// read, it is cancelled. It looks every few milliseconds, for a few seconds at most, then closes
// whatever dialog is still open, so that a box that never opens fails the test and blocks nothing.
class BoxReader : public QObject
{
public:
    BoxReader(const MarkerPicture &picture, QMessageBox::StandardButton answer, const QString &typed = QString())
        : picture(picture), answer(answer), typed(typed)
    {
        timer.callOnTimeout(this, &BoxReader::look);
        timer.start(10);
    }

    std::optional<ShownBox> shown;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        const bool done = shown || looks > 500;
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && !done) {
            read(box);
            box->button(answer)->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal); files && !done) {
            // Again every so often: the dialog takes a name only once it has read its folder.
            if (looks % 20 == 5) {
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
                // Queued: the box that accepting opens runs while this is called again.
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            }
        } else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && done) {
            dialog->reject();
        } else if (done) {
            timer.stop();
        }
        ++looks;
    }

    void read(QMessageBox *box)
    {
        ShownBox read;
        read.title = box->windowTitle();
        read.text = shownText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        read.icon = box->icon();
        read.buttons = box->standardButtons();
        if (box->defaultButton())
            read.defaultButton = box->standardButton(box->defaultButton());
        read.picturePixels = picture.pixelsIn(box);
        shown = read;
    }

    const MarkerPicture &picture;
    QMessageBox::StandardButton answer;
    QString typed;
    QTimer timer;
    int looks = 0;
};

} // namespace

class TestDialogService : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    MarkerPicture picture; // which a path names

private slots:
    void initTestCase()
    {
        applyAppearance();
        QVERIFY(picture.write());
    }

    // The window warns that it cannot read a variants file, quoting its path.
    void warningShowsThePathAsItIs_data()
    {
        QTest::addColumn<QString>("name"); // below the test's folder
        QTest::newRow("a file named with a tag") << QStringLiteral("<b>bold.bin");
        QTest::newRow("a folder named with tags") << QStringLiteral("<i>runs</i> & <b>2026</b>/variants.txt");
        QTest::newRow("a path through a folder \"<img src=\"")
                << QStringLiteral("<img src=%1>/variants.txt").arg(picture.path());
        QTest::newRow("an entity") << QStringLiteral("&lt;b&gt;.txt");
    }
    void warningShowsThePathAsItIs()
    {
        QFETCH(QString, name);
        const QString path = folder.filePath(name);
        MainWindow window; // with the program's own dialog service
        // The path as Browse would give it; the data type "Variants" then turns Submit on.
        window.findChild<QLineEdit *>(QStringLiteral("tab_3_lineEdit_1"))->setText(path);
        window.findChild<QComboBox *>(QStringLiteral("tab_3_comboBox_1"))->setCurrentIndex(1);

        BoxReader reader(picture, QMessageBox::Ok);
        window.findChild<QPushButton *>(QStringLiteral("tab_3_pushButton_4"))->click();

        QVERIFY2(reader.shown, "no message box showed");
        QCOMPARE(reader.shown->picturePixels, 0);
        QCOMPARE(reader.shown->text, QStringLiteral("Cannot read the file %1.").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(reader.shown->title, QStringLiteral("Warning"));
        QCOMPARE(reader.shown->icon, QMessageBox::Warning);
        QCOMPARE(reader.shown->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(reader.shown->defaultButton, QMessageBox::Ok);
    }

    void questionAnswersWithTheButtonClicked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }
    void questionAnswersWithTheButtonClicked()
    {
        QFETCH(int, answer);
        const QString text = QStringLiteral("Replace <b>%1</b>?").arg(QDir::toNativeSeparators(picture.path()));
        DialogService dialogs;
        BoxReader reader(picture, QMessageBox::StandardButton(answer));
        const QMessageBox::StandardButton answered =
                dialogs.question(nullptr, QStringLiteral("Quit"), text, QMessageBox::Yes | QMessageBox::No);

        QVERIFY2(reader.shown, "no message box showed");
        QCOMPARE(int(answered), answer);
        QCOMPARE(reader.shown->text, text);
        QCOMPARE(reader.shown->title, QStringLiteral("Quit"));
        QCOMPARE(reader.shown->icon, QMessageBox::Question);
        QCOMPARE(reader.shown->buttons, QMessageBox::Yes | QMessageBox::No);
    }

    // Qt's own file dialog asks in message boxes of its own, which quote the name the user chose
    // or typed.
    void fileDialogShowsTheNameAsItIs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Save over a file named with a tag") << true << QStringLiteral("<b>bold.xml");
        QTest::newRow("Open a file that is not there") << false << QStringLiteral("<u>gone.txt");
    }
    void fileDialogShowsTheNameAsItIs()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFile existing(folder.filePath(QStringLiteral("<b>bold.xml")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        DialogService dialogs;
        BoxReader reader(picture, save ? QMessageBox::No : QMessageBox::Ok, typed);
        const QString chosen = save ? dialogs.getSaveFileName(nullptr, QStringLiteral("Save File"),
                                                              folder.filePath(QStringLiteral("untitled.xml")),
                                                              QStringLiteral("XML (*.xml)"))
                                    : dialogs.getOpenFileName(nullptr, QStringLiteral("Open File"), folder.path(),
                                                              QStringLiteral("Any files (*)"));

        QVERIFY2(reader.shown, "no message box showed");
        QVERIFY2(reader.shown->text.contains(typed), qPrintable(reader.shown->text));
        QCOMPARE(chosen, QString());
    }
};

QTEST_MAIN(TestDialogService)
#include "tst_dialogservice.moc"
