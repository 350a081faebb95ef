#pragma once
#include "statistics/contingencytable.h"
#include <optional>

// The p-value of the chi-squared test with one degree of freedom, Pearson's or with Yates'
// continuity correction (|O - E| - 0.5, not clamped at 0, as the tab has always done). None
// when a margin of the table is empty: an expected count is then 0 and the statistic is
// undefined (Pearson would give NaN, Yates 0, both a claimed significance).
std::optional<double> chiSquarePValue(const ContingencyTable &table, bool yatesCorrection);
