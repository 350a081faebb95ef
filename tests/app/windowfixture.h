#pragma once
// The window as the widget tests drive it.

#include "mainwindow.h"
#include "scripteddialogs.h"

#include <QString>

#include <memory>

// A window whose dialogs answer from the test's script, so that no test ever blocks.
struct WindowFixture
{
    MainWindow window;
    ScriptedDialogs *dialogs = new ScriptedDialogs; // owned by the window

    WindowFixture() { window.setDialogService(std::unique_ptr<DialogService>(dialogs)); }

    // The window's child widget `name`, which the form must have.
    template <typename T>
    T *get(const QString &name)
    {
        T *widget = window.findChild<T *>(name);
        Q_ASSERT(widget);
        return widget;
    }
};
