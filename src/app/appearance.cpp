#include "appearance.h"

#include <QApplication>
#include <QFont>

void applyAppearance()
{
    QApplication::setStyle(QStringLiteral("Fusion"));

    QFont font(QStringLiteral("Times"), 12);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    QApplication::setFont(font);
}
