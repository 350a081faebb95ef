/*
 * Creates the application, applies its appearance, then shows the main window and runs the event
 * loop until it closes.
 */
#include "appearance.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyAppearance();

    MainWindow window;
    window.show();
    return app.exec();
}
