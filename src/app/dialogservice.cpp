#include "dialogservice.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

// A message box that shows `text` as it is, with `buttons` and the default button that
// QMessageBox's static functions give. Those functions read a text as markup where it might be
// some (Qt::mightBeRichText), and a warning quotes paths and names from the user's files: a file
// "<b>bold.bin" showed as "bold.bin" in bold, and a path through a folder "<img src=" had the box
// load whatever file the path went on to name as a picture.
QMessageBox::StandardButton showPlainMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, QString(), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    for (uint button = QMessageBox::FirstButton; button <= QMessageBox::LastButton; button <<= 1) {
        if (!(buttons & button))
            continue;
        QPushButton *added = box.addButton(QMessageBox::StandardButton(button));
        if (!box.defaultButton() && box.buttonRole(added) == QMessageBox::AcceptRole)
            box.setDefaultButton(added);
    }
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

} // namespace

DialogService::~DialogService() = default;

QString DialogService::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DialogService::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                            const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString DialogService::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString DialogService::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QMessageBox::StandardButton DialogService::warning(QWidget *parent, const QString &title, const QString &text)
{
    return showPlainMessageBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton DialogService::question(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return showPlainMessageBox(parent, QMessageBox::Question, title, text, buttons);
}
