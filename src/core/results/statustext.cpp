#include "results/statustext.h"

QString statusText(const char *form, qint64 count, qint64 elapsedMilliseconds)
{
    // Fills %1 with the count and %2 with seconds: 1500 ms gives "1.500".
    return QString::fromLatin1(form)
            .arg(count)
            .arg(QString::number(double(elapsedMilliseconds) / 1000.0, 'f', 3));
}
