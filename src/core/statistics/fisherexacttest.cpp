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

// The hypergeometric probability of the table with a' = a and the given margins. Boost checks
// a' against R + C - N with R + C as a signed 32-bit number, which overflows (undefined
// behaviour) when the two margins add up to more than 2^31 - 1. The table turned by half a
// turn (d', c', b', a') has the same probability, and its margins N - R and N - C add up to
// less than N; it is used whenever R + C exceeds N.
double tableProbability(double rowTotal, double caseTotal, double n, double a)
{
    if (rowTotal + caseTotal <= n) {
        const boost::math::hypergeometric_distribution<double> distribution{unsigned(rowTotal), unsigned(caseTotal),
                                                                            unsigned(n)};
        return boost::math::pdf(distribution, a);
    }
    const boost::math::hypergeometric_distribution<double> turned{unsigned(n - rowTotal), unsigned(n - caseTotal),
                                                                  unsigned(n)};
    return boost::math::pdf(turned, n - rowTotal - caseTotal + a);
}

// Tables less probable than this share of the observed one are left out of the sum.
constexpr double negligibleShare = 1e-20;

} // namespace

double fisherExactPValue(const ContingencyTable &table)
{
    const double rowTotal = table.a + table.b;
    const double observedProbability = tableProbability(rowTotal, table.caseTotal, table.n, table.a);
    const double probabilityBound = observedProbability * (1 + relativeTieTolerance);
    const std::int64_t observedDeviation = deviation(table.a, table.b, table.c, table.d);

    // Only the tables with four cells of at least 0.
    const double first = std::max(0.0, rowTotal + table.caseTotal - table.n);
    const double last = std::min(rowTotal, table.caseTotal);
    double p = 0;
    const auto count = [&](double a, double probability) {
        const double b = rowTotal - a;
        const double c = table.caseTotal - a;
        const double d = table.n - a - c - b;
        if (probability <= probabilityBound && deviation(a, b, c, d) >= observedDeviation)
            p += probability;
    };

    // With totals near 2^31 the candidates number up to a thousand million, and Boost takes
    // about a millisecond per probability at such totals: the sum over all of them never
    // ended. The probabilities rise up to the mode and fall after it, so the walk goes out
    // from the mode, each probability from its neighbour's by the ratio of the binomial
    // coefficients, and stops on each side where they become negligible: tables below
    // negligibleShare of the observed one's probability number fewer than 2^32, so together
    // they weigh less than 5e-11 of the p-value, which counts the observed table itself. The
    // ratios keep each probability within about 1e-9 of Boost's, far inside the tie
    // tolerance, so the observed table still counts itself.
    const double threshold = observedProbability * negligibleShare;
    const double mode =
            std::clamp(std::floor((rowTotal + 1) * (table.caseTotal + 1) / (table.n + 2)), first, last);
    const double modeProbability = tableProbability(rowTotal, table.caseTotal, table.n, mode);
    count(mode, modeProbability);
    const double rest = table.n - rowTotal - table.caseTotal; // d' - a'
    double probability = modeProbability;
    for (double a = mode; a < last && probability > threshold;) {
        probability *= (rowTotal - a) * (table.caseTotal - a) / ((a + 1) * (rest + a + 1));
        a += 1;
        if (probability > threshold)
            count(a, probability);
    }
    probability = modeProbability;
    for (double a = mode; a > first && probability > threshold;) {
        probability *= a * (rest + a) / ((rowTotal - a + 1) * (table.caseTotal - a + 1));
        a -= 1;
        if (probability > threshold)
            count(a, probability);
    }
    return p;
}
