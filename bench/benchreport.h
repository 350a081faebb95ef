#pragma once
#include <QString>

#include <sys/resource.h>

#include <cstdio>

// The peak resident memory of this process so far.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// One line of the benchmark's table; the parent prints what its children print.
inline void report(const char *road, int samples, int threads, double seconds, const QString &note = QString())
{
    std::printf("%-34s %7d %7d %9.3f %12.2f %12.1f %9.1f  %s\n", road, samples, threads, seconds,
                seconds * 1000.0 * threads / samples, samples / seconds, peakMegabytes(), qPrintable(note));
    std::fflush(stdout);
}
