/*
 * Turns a 2x2 table into a chi-squared p-value: expected counts come from the margins, each cell
 * adds its squared deviation over its expected count, and the sum becomes a tail probability.
 */
#include "statistics/chisquaretest.h"
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

std::optional<double> chiSquarePValue(const ContingencyTable &table, bool yatesCorrection)
{
    const double topRow = table.a + table.b;
    const double bottomRow = table.c + table.d;
    // Written negated so that a NaN margin also gives none.
    if (!(topRow > 0 && bottomRow > 0 && table.caseTotal > 0 && table.controlTotal > 0))
        return std::nullopt;

    const double observed[4] = {table.a, table.b, table.c, table.d};
    // Row total times column total over N, e.g. a=10, b=20, caseTotal=40, N=100 gives 30·40/100 =
    // 12.
    const double expected[4] = {topRow * table.caseTotal / table.n, topRow * table.controlTotal / table.n,
                                bottomRow * table.caseTotal / table.n, bottomRow * table.controlTotal / table.n};
    double statistic = 0;
    for (int cell = 0; cell < 4; ++cell) {
        double deviation = observed[cell] - expected[cell];
        if (yatesCorrection)
            deviation = std::abs(deviation) - 0.5;
        statistic = statistic + deviation * deviation / expected[cell];
    }
    // Upper tail of chi-squared with one degree of freedom: a statistic of 3.84 gives about 0.05.
    return boost::math::gamma_q(0.5, statistic * 0.5);
}
