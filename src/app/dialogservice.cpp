#include "dialogservice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>

namespace {

// A message box reads its text as markup where it might be some (Qt::mightBeRichText), and the
// boxes shown here quote paths and names from the user's files, or, in Qt's own file dialog, the
// names of the files the user browses to or types: a file "<b>bold.bin" showed as "bold.bin" in
// bold, and a path through a folder "<img src=" had the box load whatever file the path went on
// to name as a picture. While this lives, every message box is made plain text as it is polished,
// before it is first laid out, and so before its text could load anything.
class PlainTextMessageBoxes : public QObject
{
public:
    PlainTextMessageBoxes() { QCoreApplication::instance()->installEventFilter(this); }
    ~PlainTextMessageBoxes() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY(PlainTextMessageBoxes)

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                box->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

} // namespace

DialogService::~DialogService() = default;

QString DialogService::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    const PlainTextMessageBoxes plain;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DialogService::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                            const QString &filter)
{
    const PlainTextMessageBoxes plain;
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString DialogService::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    const PlainTextMessageBoxes plain;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString DialogService::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    const PlainTextMessageBoxes plain;
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QMessageBox::StandardButton DialogService::warning(QWidget *parent, const QString &title, const QString &text)
{
    const PlainTextMessageBoxes plain;
    return QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton DialogService::question(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    const PlainTextMessageBoxes plain;
    return QMessageBox::question(parent, title, text, buttons);
}
