#include "textinput/textreader.h"

namespace {

bool isArchive(const QByteArray &head)
{
    using namespace Qt::Literals::StringLiterals;
    if (head.startsWith("\x1f\x8b"_ba) || head.startsWith("\xfd" "7zXZ\x00"_ba))
        return true;
    // Local file header, empty archive, spanned archive.
    if (head.startsWith("PK\x03\x04"_ba) || head.startsWith("PK\x05\x06"_ba) || head.startsWith("PK\x07\x08"_ba))
        return true;
    // "BZh" alone begins ordinary words; the block size digit and the magic number of the first
    // block (or of the end of an empty stream) follow it only in a bzip2 file.
    if (head.size() >= 10 && head.startsWith("BZh"_ba) && head.at(3) >= '1' && head.at(3) <= '9') {
        const QByteArray magic = head.mid(4, 6);
        return magic == "\x31\x41\x59\x26\x53\x59"_ba || magic == "\x17\x72\x45\x38\x50\x90"_ba;
    }
    return false;
}

bool beginsWithWideByteOrderMark(const QByteArray &head)
{
    using namespace Qt::Literals::StringLiterals;
    // The UTF-32LE mark begins with the UTF-16LE one.
    return head.startsWith("\xff\xfe"_ba) || head.startsWith("\xfe\xff"_ba)
            || head.startsWith("\x00\x00\xfe\xff"_ba);
}

} // namespace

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

bool holdsText(QIODevice &device)
{
    if (!device.seek(0))
        return false;
    constexpr qint64 chunkSize = 64 * 1024;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    bool first = true;
    bool text = true;
    for (;;) {
        const qint64 got = device.read(chunk.data(), chunkSize);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        const QByteArray part = QByteArray::fromRawData(chunk.constData(), got);
        if (first) {
            first = false;
            if (isArchive(part)) {
                text = false;
                break;
            }
            if (beginsWithWideByteOrderMark(part))
                break;
        }
        if (part.contains('\0')) {
            text = false;
            break;
        }
    }
    return device.seek(0) && text;
}

TextFileReader::TextFileReader(const QString &path) : file(path)
{
    // The check sees the bytes as they are; the lines are read in text mode, without CR.
    if (!file.open(QIODevice::ReadOnly))
        return;
    source = &file;
    if (file.isSequential()) {
        kept.setData(file.readAll());
        if (!kept.open(QIODevice::ReadOnly))
            return;
        source = &kept;
    }
    opened = holdsText(*source);
    if (!opened)
        return;
    source->setTextModeEnabled(true);
    stream.emplace(source);
}

bool TextFileReader::readLine(QString *line)
{
    if (!opened || !stream->readLineInto(line))
        return false;
    *line = replaceUnpairedSurrogates(std::move(*line));
    return true;
}

bool TextFileReader::rewind()
{
    if (!opened)
        return false;
    // A new stream detects the byte-order mark again.
    stream.reset();
    opened = source->seek(0);
    if (opened)
        stream.emplace(source);
    return opened;
}
