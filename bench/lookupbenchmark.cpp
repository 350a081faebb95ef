// Times one keystroke of the two look-ups of the "Database" tab: the search alone (reading
// the table and searching it), and as the window runs it, with the rows written into a result
// table and the row heights fitted. Run by hand:
//   QT_QPA_PLATFORM=offscreen brelvant_lookupbenchmark [repeats]
#include "databaselookup.h"
#include "lookup/diseasequery.h"
#include "lookup/profilelookup.h"
#include "mainwindow.h"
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
    qsizetype rows = run(text, table); // the first run pays for loading the resource
    QElapsedTimer timer;
    timer.start();
    double worst = 0;
    for (int i = 0; i < repeats; ++i) {
        const qint64 start = timer.nsecsElapsed();
        rows = run(text, table);
        worst = std::max(worst, (timer.nsecsElapsed() - start) / 1e6);
    }
    std::printf("%-16s %-20s %5lld rows  %7.2f ms per keystroke (worst %.2f ms)\n", what, qPrintable(text),
                static_cast<long long>(rows), timer.nsecsElapsed() / 1e6 / repeats, worst);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int repeats = std::max(1, app.arguments().value(1, QStringLiteral("50")).toInt());

    // The window's own tables: their column widths decide how much the row fitting wraps.
    MainWindow window;
    QTableWidget &profiles = *window.findChild<QTableWidget *>(QStringLiteral("tab_6_tableWidget_1"));
    const auto lookUp = [](bool highlight) {
        return [highlight](const QString &text, QTableWidget &table) -> qsizetype {
            lookUpProfiles(text, 0, largest, highlight, &table);
            return table.rowCount();
        };
    };
    const auto searchOnly = [](const QString &text, QTableWidget &) -> qsizetype {
        const auto lines = readProfileTableLines(largest.whole);
        return lines ? profileLookup(searchTerms(text), *lines, false).size() : 0;
    };
    for (const char *text : {"H", "L3*", "H1 H2"})
        time("profile search", QString::fromLatin1(text), repeats, profiles, searchOnly);
    for (const char *text : {"H", "H2", "H2a2a1", "L3*", "h2a2a1", "(", "H1 H2"})
        time("profile look-up", QString::fromLatin1(text), repeats, profiles, lookUp(false));
    time("  highlighted", QStringLiteral("H1 H2 H2a2a1 L3"), repeats, profiles, lookUp(true));

    QTableWidget &diseases = *window.findChild<QTableWidget *>(QStringLiteral("tab_6_tableWidget_2"));
    const auto diseaseSearchOnly = [](const QString &text, QTableWidget &) -> qsizetype {
        const auto records = readDiseaseTable(QStringLiteral(":/phylotree/disease.txt"));
        return records ? diseaseQuery(searchTerms(text), *records).size() : 0;
    };
    for (const char *text : {"A", "."})
        time("disease search", QString::fromLatin1(text), repeats, diseases, diseaseSearchOnly);
    const auto query = [](const QString &text, QTableWidget &table) -> qsizetype {
        queryDiseases(text, &table);
        return table.rowCount();
    };
    for (const char *text : {"A", "A3243G", ".", "3243 T3271C G11778A", "+C"})
        time("disease query", QString::fromLatin1(text), repeats, diseases, query);
    return 0;
}
