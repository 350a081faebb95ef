#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>

class QIODevice;

// Every file the program writes for the user (a saved table, SNP2Seq's sequences, the
// splitter's records) is written here, as UTF-8.
//
// The new contents go to a temporary file beside the target, which replaces the target only
// once it is complete: a failed or stopped run leaves an older file as it was. In a folder
// that takes no new file, an existing file that may be written is written in place instead
// (QSaveFile's direct-write fallback), as a direct write would; a failure or a stop then
// leaves that file incomplete. Whatever protects an input (an output that names it) is the
// callers' check, made before the file is opened.
//
// A failure carries the system's reason, such as "No space left on device". QSaveFile does not
// keep it by itself: a write that the system cuts short is no error to it, and a text stream
// on top drops the rest of such a write; only the next write, which the system refuses, brings
// the reason. So the bytes are written unbuffered, and the rest of a short write again. Where
// the file was written in place, a second line says so and that the file is now incomplete.

// Writes all of `bytes` to `device`; false (with the device's reason in *error) when it
// could not.
bool writeAllBytes(QIODevice &device, const QByteArray &bytes, QString *error);

// A file written and put in place in one go.
class TextOutputFile
{
public:
    explicit TextOutputFile(const QString &path);

    // False (see errorString) when the file cannot be written at all.
    bool open();
    // Appends `text`; false when not all of it could be written, and from then on.
    bool write(const QString &text);
    // Puts the complete file in place; false when a write failed or the file cannot be put
    // in place, the target then left as it was (unless it was written in place).
    bool commit();
    // Gives up: the target is left as it was (unless it was written in place).
    void cancel();

    QString errorString() const { return error; }

private:
    void fail(const QString &reason);

    QSaveFile file;
    QString error;
    bool failed = false;
    bool inPlace = false; // the target itself is written, not a temporary file beside it
};

// `text` as the whole new contents of `path`; false (with the reason in *error, unless
// `error` is null) when it could not be written.
bool saveTextFile(const QString &path, const QString &text, QString *error);

// The same with contents that `writeContents` writes chunk by chunk, so that a file far larger
// than memory allows is never held whole; false from it (a refused write) leaves the target as
// it was.
bool saveTextFile(const QString &path, const std::function<bool(TextOutputFile &)> &writeContents, QString *error);
