// Times one keystroke of the two look-ups of the "Database" tab, as the window runs them:
// reading the table, searching it and writing the rows into a result table. Run by hand:
//   QT_QPA_PLATFORM=offscreen brelvant_lookupbenchmark [repeats]
#include "databaselookup.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <cstdio>

namespace {

// The largest profile table of the program (build 16, whole genome).
const ProfileTablePaths largest{QStringLiteral(":/phylotree/16/wholerCRS.txt"), QString(), QString()};

template <typename Run>
void time(const char *what, const QString &text, int repeats, QTableWidget &table, Run run)
{
    run(text, table); // the first run pays for loading the resource
    QElapsedTimer timer;
    timer.start();
    double worst = 0;
    for (int i = 0; i < repeats; ++i) {
        const qint64 start = timer.nsecsElapsed();
        run(text, table);
        worst = std::max(worst, (timer.nsecsElapsed() - start) / 1e6);
    }
    std::printf("%-16s %-12s %5d rows  %7.2f ms per keystroke (worst %.2f ms)\n", what, qPrintable(text),
                table.rowCount(), timer.nsecsElapsed() / 1e6 / repeats, worst);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int repeats = std::max(1, app.arguments().value(1, QStringLiteral("50")).toInt());

    QTableWidget profiles(0, 2);
    profiles.setSortingEnabled(true);
    const auto lookUp = [](bool highlight) {
        return [highlight](const QString &text, QTableWidget &table) {
            lookUpProfiles(text, 0, largest, highlight, &table);
        };
    };
    for (const char *text : {"H", "H2", "H2a2a1", "L3*", "h2a2a1", "(", "H1 H2"})
        time("profile look-up", QString::fromLatin1(text), repeats, profiles, lookUp(false));
    time("  highlighted", QStringLiteral("H1 H2 H2a2a1 L3"), repeats, profiles, lookUp(true));

    QTableWidget diseases(0, 3);
    diseases.setSortingEnabled(true);
    const auto query = [](const QString &text, QTableWidget &table) { queryDiseases(text, &table); };
    for (const char *text : {"A", "A3243G", ".", "3243 T3271C G11778A", "+C"})
        time("disease query", QString::fromLatin1(text), repeats, diseases, query);
    return 0;
}
