#include "statistics/fisherexacttest.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double relativeTieTolerance = 1e-7;

// Tables less probable than this share of the observed one are left out of the sums.
constexpr double negligibleShare = 1e-20;

// A weight below the smallest normal double has lost its precision on the way down (a
// subnormal keeps ever fewer digits): such a table counts as weighing nothing. Otherwise an
// observed table whose weight underflows would count itself with a few leftover bits and give
// a p-value like 4e-323 where the true one lies hundreds of orders of magnitude lower.
constexpr double smallestWeight = std::numeric_limits<double>::min();

double weightOrZero(double weight)
{
    return weight < smallestWeight ? 0 : weight;
}

// |a'd' - b'c'| in whole numbers: cells up to 2^31 make products that a double would round.
std::int64_t deviation(double a, double b, double c, double d)
{
    const std::int64_t difference = std::int64_t(a) * std::int64_t(d) - std::int64_t(b) * std::int64_t(c);
    return difference < 0 ? -difference : difference;
}

// The tables with the observed margins, a' running from `first` to `last`, with their
// hypergeometric probabilities relative to the most probable table (the mode, weight 1): each
// weight comes from its neighbour's by the ratio of the binomial coefficients,
//   w(a' + 1) / w(a') = (R - a')(C - a') / ((a' + 1)(N - R - C + a' + 1)).
class TableWalk
{
public:
    explicit TableWalk(const ContingencyTable &table)
        : rowTotal(table.a + table.b), caseTotal(table.caseTotal), rest(table.n - rowTotal - table.caseTotal),
          first(std::max(0.0, -rest)), last(std::min(rowTotal, caseTotal)),
          mode(std::clamp(std::floor((rowTotal + 1) * (caseTotal + 1) / (table.n + 2)), first, last))
    {
    }

    // Calls visit(a', weight) for the mode and then outwards, one side after the other, each
    // side until its weights are no longer above `threshold` or weigh nothing; the weights
    // fall away from the mode, so nothing above it is left out.
    template <typename Visit>
    void walk(double threshold, const Visit &visit) const
    {
        visit(mode, 1.0);
        double weight = 1;
        for (double a = mode; a < last;) {
            weight = weightOrZero(weight * ((rowTotal - a) * (caseTotal - a) / ((a + 1) * (rest + a + 1))));
            a += 1;
            if (!(weight > threshold))
                break;
            visit(a, weight);
        }
        weight = 1;
        for (double a = mode; a > first;) {
            weight = weightOrZero(weight * (a * (rest + a) / ((rowTotal - a + 1) * (caseTotal - a + 1))));
            a -= 1;
            if (!(weight > threshold))
                break;
            visit(a, weight);
        }
    }

    // The weight of the table with a' = `a`; 0 when it is too small for a normal double.
    double weightOf(double a) const
    {
        double weight = 1;
        if (a >= mode) {
            for (double k = mode; k < a && weight > 0; k += 1)
                weight = weightOrZero(weight * ((rowTotal - k) * (caseTotal - k) / ((k + 1) * (rest + k + 1))));
        } else {
            for (double k = mode; k > a && weight > 0; k -= 1)
                weight = weightOrZero(weight * (k * (rest + k) / ((rowTotal - k + 1) * (caseTotal - k + 1))));
        }
        return weight;
    }

private:
    const double rowTotal;
    const double caseTotal;
    const double rest; // N - R - C, so that d' = rest + a'
    const double first;
    const double last;
    const double mode;
};

} // namespace

double fisherExactPValue(const ContingencyTable &table)
{
    // The probabilities are summed as weights relative to the mode and divided by the sum of
    // all weights, which is the mode's own probability inverted. Boost's hypergeometric
    // probability was used before: with totals near 2^31 a single call could take minutes,
    // its range check overflowed a signed integer once the margins passed 2^31 - 1, and the
    // candidates (up to a thousand million) were summed one by one. Walking out from the mode
    // visits only the tables that weigh anything: those below negligibleShare of the observed
    // table number fewer than 2^32, so together they weigh less than 5e-11 of the p-value,
    // which counts the observed table itself, and of the sum of all weights, which counts the
    // mode. The ratios keep each weight within about 1e-9 of its exact value, far inside the
    // tie tolerance, so the observed table always counts itself.
    const TableWalk walk(table);
    const double observedWeight = walk.weightOf(table.a);
    const double weightBound = observedWeight * (1 + relativeTieTolerance);
    const std::int64_t observedDeviation = deviation(table.a, table.b, table.c, table.d);
    const double rowTotal = table.a + table.b;

    double total = 0;
    double counted = 0;
    walk.walk(observedWeight * negligibleShare, [&](double a, double weight) {
        total += weight;
        const double b = rowTotal - a;
        const double c = table.caseTotal - a;
        const double d = table.n - a - c - b;
        if (weight <= weightBound && deviation(a, b, c, d) >= observedDeviation)
            counted += weight;
    });
    return counted / total;
}
