#include "appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

QString windowFace()
{
    static const QString family = [] {
        // The machine's fonts are listed first, so that the program's files take the place of a
        // copy of the face that the machine has (fonts-liberation's older version, say): listed
        // together with them, which file stood for a style followed the order fontconfig gave.
        QFontDatabase::families();
        QString registered;
        for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const int id = QFontDatabase::addApplicationFont(
                    QStringLiteral(":/fonts/LiberationSerif-%1.ttf").arg(QLatin1String(style)));
            if (registered.isEmpty() && id >= 0)
                registered = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return registered;
    }();
    return family;
}

void applyAppearance()
{
    QApplication::setStyle(QStringLiteral("Fusion"));

    QFont font(windowFace(), 12);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}
