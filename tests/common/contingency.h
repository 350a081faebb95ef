#pragma once
// Small 2x2 tables for the tests of the association statistics.

#include "statistics/contingencytable.h"

// The table of the first of two groups: (a, b) against (c, d).
inline ContingencyTable twoGroups(int a, int b, int c, int d)
{
    return ContingencyTable::of(a, b, a + c, b + d);
}
