#pragma once
#include <QString>

// The status line of an analysis: "%1" is the count of samples, "%2" the seconds with three
// decimals.
inline constexpr char samplesStatusForm[] = "Samples: %1;    Time cost: %2 s";
inline constexpr char finishedStatusForm[] = "Finished: %1;    Time cost: %2 s";

QString statusText(const char *form, qint64 count, qint64 elapsedMilliseconds);
