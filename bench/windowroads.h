#pragma once
#include "sequence/sequenceinput.h"

#include <QList>
#include <QStringList>

// The window's side of the big runs, timed in the shown window (offscreen unless
// QT_QPA_PLATFORM says otherwise). Each needs a QApplication with the window's appearance and
// reports one line as the other roads do.

// `count` whole genomes cycling through `samples`, each in a file of its own, through Submit of
// "Whole mtDNA": the longest stretch in which the window's thread handled no timer, and the time
// from the worker's last result to the first drawing of the table with every row in.
int windowSequenceRoad(const QList<FastaSample> &samples, int count);

// The same run, with the window closed by a timer one second after Submit and the quit question
// answered Yes: how late the question came after the close was due, and how soon the run then
// ended.
int windowCloseRoad(const QList<FastaSample> &samples, int count);

// The short region of the variants road: ND1.
constexpr int windowRegionFrom = 3307;
constexpr int windowRegionTo = 4262;

// `count` variant lists (`variantLines` repeated, each the variants of one sample) through Submit
// of "Optional region" on 3307-4262: the time from Submit to the first drawing with every row in,
// and until the window is idle again. Then, on that table: Save (its time, the memory it adds,
// a digest of the file), a column dragged wider (how soon every row is at the height a fit of
// every row gives, and the longest stretch without events until then), the tooltip of the
// longest cell (how soon it shows, and its size against the screen) and the fit gesture on each
// column (how long the window is held, how soon the rows are fitted again, and the width it
// gives against the visible width).
// The rows must have the digest `expectedRows` that regionRowsRoad reports.
int windowRegionRoad(const QStringList &variantLines, int count, const QString &expectedRows);

// The same variant lists through the classification alone, without the window: its time, the
// size of the Private text, and a digest of the rows ("rows digest" and 12 hex digits).
int regionRowsRoad(const QStringList &variantLines, int count);
