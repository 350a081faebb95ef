#pragma once

// A DialogService for tests: every dialog answers at once from a queue that the
// test fills beforehand (an empty queue answers "cancelled" / No / Ok), and every
// call is recorded so a test can check what the window asked.

#include "dialogservice.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScriptedDialogs : public DialogService
{
public:
    struct Call
    {
        QString kind;    // "open", "openMany", "save", "directory", "warning", "question"
        QString caption; // dialog caption or message box title
        QString dir;     // start folder or default file name (file dialogs)
        QString filter;  // file filter (file dialogs)
        QString text;    // message box text
        QMessageBox::StandardButtons buttons;
    };

    QList<QString> openAnswers;        // getOpenFileName
    QList<QStringList> openManyAnswers; // getOpenFileNames
    QList<QString> saveAnswers;        // getSaveFileName
    QList<QString> directoryAnswers;   // getExistingDirectory
    QList<QMessageBox::StandardButton> questionAnswers;
    QList<Call> calls;

    QString getOpenFileName(QWidget *, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        calls.append({QStringLiteral("open"), caption, dir, filter, QString(), {}});
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }

    QStringList getOpenFileNames(QWidget *, const QString &caption, const QString &dir,
                                 const QString &filter) override
    {
        calls.append({QStringLiteral("openMany"), caption, dir, filter, QString(), {}});
        return openManyAnswers.isEmpty() ? QStringList() : openManyAnswers.takeFirst();
    }

    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        calls.append({QStringLiteral("save"), caption, dir, filter, QString(), {}});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }

    QString getExistingDirectory(QWidget *, const QString &caption, const QString &dir) override
    {
        calls.append({QStringLiteral("directory"), caption, dir, QString(), QString(), {}});
        return directoryAnswers.isEmpty() ? QString() : directoryAnswers.takeFirst();
    }

    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({QStringLiteral("warning"), title, QString(), QString(), text, QMessageBox::Ok});
        return QMessageBox::Ok;
    }

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons) override
    {
        calls.append({QStringLiteral("question"), title, QString(), QString(), text, buttons});
        return questionAnswers.isEmpty() ? QMessageBox::No : questionAnswers.takeFirst();
    }

    QStringList kinds() const
    {
        QStringList out;
        for (const Call &call : calls)
            out << call.kind;
        return out;
    }
};
