#include "statistics/fisherexacttest.h"
#include <boost/math/distributions/hypergeometric.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double relativeTieTolerance = 1e-7;

// |a'd' - b'c'| in whole numbers: cells up to 2^31 make products that a double would round.
std::int64_t deviation(double a, double b, double c, double d)
{
    const std::int64_t difference = std::int64_t(a) * std::int64_t(d) - std::int64_t(b) * std::int64_t(c);
    return difference < 0 ? -difference : difference;
}

} // namespace

double fisherExactPValue(const ContingencyTable &table)
{
    const double rowTotal = table.a + table.b;
    const boost::math::hypergeometric_distribution<double> distribution(
            unsigned(rowTotal), unsigned(table.caseTotal), unsigned(table.n));
    // The observed table is also one of the candidates below; its probability comes from the
    // same call with the same argument, so it always counts itself.
    const double observedProbability = boost::math::pdf(distribution, table.a);
    const double probabilityBound = observedProbability * (1 + relativeTieTolerance);
    const std::int64_t observedDeviation = deviation(table.a, table.b, table.c, table.d);

    // Only the tables with four cells of at least 0, in ascending order of their a cell.
    const double first = std::max(0.0, rowTotal + table.caseTotal - table.n);
    const double last = std::min(rowTotal, table.caseTotal);
    double p = 0;
    for (double a = first; a <= last; a += 1.0) {
        const double b = rowTotal - a;
        const double c = table.caseTotal - a;
        const double d = table.n - a - c - b;
        const double probability = boost::math::pdf(distribution, a);
        if (probability <= probabilityBound && deviation(a, b, c, d) >= observedDeviation)
            p = probability + p;
    }
    return p;
}
