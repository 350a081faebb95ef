#pragma once
#include <QString>

#include <QFile>

#include <cstdio>

// A field of /proc/self/status in megabytes ("VmHWM", "VmRSS").
inline double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The peak resident memory of this process so far, or since the last resetPeakMemory.
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }

// The resident memory of this process now.
inline double residentMegabytes() { return statusMegabytes("VmRSS"); }

// Starts the peak anew from what the process holds now, so that one step's peak can be told
// from that of an earlier one.
inline bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// One line of the benchmark's table; the parent prints what its children print.
inline void report(const char *road, int samples, int threads, double seconds, const QString &note = QString())
{
    std::printf("%-34s %7d %7d %9.3f %12.2f %12.1f %9.1f  %s\n", road, samples, threads, seconds,
                seconds * 1000.0 * threads / samples, samples / seconds, peakMegabytes(), qPrintable(note));
    std::fflush(stdout);
}
