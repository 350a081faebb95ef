#pragma once
// What a label shows, as the user reads it: Qt's label reads its text as markup where the text
// might be some (Qt::mightBeRichText), and shows what the markup stands for, pictures it names
// among it.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>

// The text `label` shows: its text as it is, or, where the label reads it as markup, the text that
// markup stands for, its line breaks as '\n' and each picture as U+FFFC.
inline QString shownText(const QLabel *label)
{
    const bool markup = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!markup)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A small picture, in a folder of its own, of a colour that no window of the program is drawn in:
// a text that names it tells by the window's pixels whether a widget loaded and drew it.
struct MarkerPicture
{
    QTemporaryDir folder;
    const QColor colour{255, 0, 255};

    QString path() const { return folder.filePath(QStringLiteral("picture.png")); }
    bool write() const
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path());
    }
    // How many pixels of `window`, as drawn now, are of the picture's colour.
    int pixelsIn(QWidget *window) const
    {
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                count += drawn.pixelColor(x, y) == colour;
        }
        return count;
    }
};
