#include "textinput/textreader.h"

QString replaceUnpairedSurrogates(QString text)
{
    const qsizetype size = text.size();
    QChar *chars = nullptr; // detached only when something is replaced
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!chars)
            chars = text.data();
        chars[i] = QChar::ReplacementCharacter;
    }
    return text;
}

TextFileReader::TextFileReader(const QString &path) : file(path)
{
    opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (opened)
        stream.setDevice(&file);
}

bool TextFileReader::readLine(QString *line)
{
    if (!opened || !stream.readLineInto(line))
        return false;
    *line = replaceUnpairedSurrogates(std::move(*line));
    return true;
}
