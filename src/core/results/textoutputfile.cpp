#include "results/textoutputfile.h"

bool writeAllBytes(QIODevice &device, const QByteArray &bytes, QString *error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            *error = device.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

TextOutputFile::TextOutputFile(const QString &path) : file(path)
{
    file.setDirectWriteFallback(true);
}

bool TextOutputFile::open()
{
    failed = !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered);
    if (failed)
        error = file.errorString();
    return !failed;
}

bool TextOutputFile::write(const QString &text)
{
    if (!failed)
        failed = !writeAllBytes(file, text.toUtf8(), &error);
    return !failed;
}

bool TextOutputFile::commit()
{
    if (failed) {
        file.cancelWriting();
        return false;
    }
    failed = !file.commit();
    if (failed)
        error = file.errorString();
    return !failed;
}

void TextOutputFile::cancel()
{
    file.cancelWriting();
}

bool saveTextFile(const QString &path, const QString &text, QString *error)
{
    return saveTextFile(path, [&text](TextOutputFile &file) { return file.write(text); }, error);
}

bool saveTextFile(const QString &path, const std::function<bool(TextOutputFile &)> &writeContents, QString *error)
{
    TextOutputFile file(path);
    if (file.open() && writeContents(file) && file.commit())
        return true;
    file.cancel();
    if (error)
        *error = file.errorString();
    return false;
}
