#include "results/textoutputfile.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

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

namespace {

// Whether the open `file` writes its target itself rather than a temporary file beside it:
// QSaveFile does not say which it chose, but the file it writes is then the target's.
bool writesTargetItself(const QSaveFile &file)
{
    struct stat written {};
    struct stat target {};
    return ::fstat(file.handle(), &written) == 0 && ::stat(QFile::encodeName(file.fileName()).constData(), &target) == 0
            && written.st_dev == target.st_dev && written.st_ino == target.st_ino;
}

} // namespace

TextOutputFile::TextOutputFile(const QString &path) : file(path)
{
    file.setDirectWriteFallback(true);
}

bool TextOutputFile::open()
{
    failed = !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered);
    if (failed)
        error = file.errorString();
    else
        inPlace = writesTargetItself(file);
    return !failed;
}

bool TextOutputFile::write(const QString &text)
{
    QString reason;
    if (!failed && !writeAllBytes(file, text.toUtf8(), &reason))
        fail(reason);
    return !failed;
}

bool TextOutputFile::commit()
{
    if (failed) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        fail(file.errorString());
    return !failed;
}

void TextOutputFile::fail(const QString &reason)
{
    failed = true;
    error = reason;
    // The older contents went when the file was opened: the user must not take the file for
    // the older one, as after a failure beside a temporary file.
    if (inPlace)
        error += u'\n'
                + QCoreApplication::translate("MainWindow",
                                              "Its folder takes no new file, so it was written in place: its older "
                                              "contents are gone and it is now incomplete.");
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
