#pragma once
#include "statistics/contingencytable.h"

// The two-sided p-value of Fisher's exact test: the sum of the hypergeometric probabilities of
// the tables with the observed margins that are at most as probable as the observed table and
// at least as far from independence (|ad - bc| no smaller). Probabilities within a relative
// 1e-7 of the observed one count as equal, as R's fisher.test has it: tables whose
// probabilities tie exactly would otherwise win or lose by the last bit of rounding.
// The cells must be whole numbers of at least 0 and N must fit a signed 32-bit integer.
double fisherExactPValue(const ContingencyTable &table);
