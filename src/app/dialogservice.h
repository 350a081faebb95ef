#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every modal dialog of the main window goes through this class. The default
// implementation shows the standard Qt dialogs, whose message boxes, Qt's file
// dialog's among them, show their text as it is, never read as markup; tests
// install a subclass that answers at once, so that no test can block on a dialog.
class DialogService
{
public:
    DialogService() = default;
    DialogService(const DialogService &) = delete;
    DialogService &operator=(const DialogService &) = delete;
    virtual ~DialogService();

    // An empty string (or list) means the user cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    virtual QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter);
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);

    // A warning with one OK button.
    virtual QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text);
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons);
};
