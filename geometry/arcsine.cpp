// The arcsine of the whole solar geometry: a bisection to 1e-6 in the sine.
#include "geometry/arcsine.h"

#include <cmath>
#include <limits>

#include "geometry/ephemeris.h"

namespace mg {

namespace {

constexpr long double Tolerance = 1e-6L;

// Rounding can carry an argument slightly beyond +-1; it is taken as +-1, and NaN (a 0/0
// upstream) as 0.
long double Clamp(double s) {
    long double v = s;
    if (std::isnan(v)) v = 0.0L;
    if (v > 1.0L) v = 1.0L;
    if (v < -1.0L) v = -1.0L;
    return v;
}

// Where the band |v - sin x| <= Tolerance begins or ends in x, with the uncertainty of
// that place. The sine rises on [-pi/2, pi/2], so the band is the interval between the
// arcsines of v - Tolerance and v + Tolerance.
struct BandEnd {
    bool placed = false;  // false: the end lies too close to +-1 to be placed
    long double at = 0;   // the arcsine of the end; +-infinity when the end lies beyond +-1
    long double margin = 0;
};

// Uncertainty of the place, from the double arcsine (below one unit in the last place of
// a value under pi/2, 2.2e-16), from rounding the end's sine to a double (1.1e-16 in the
// sine, 1.1e-16 / cos in x) and from the extended-precision sine and difference that the
// bisection compares (a few 1e-19 in the sine). The margin is about ten thousand times
// that, and still a midpoint falls within it in about one call in a hundred thousand.
constexpr double NearOne = 1e-9;

BandEnd PlaceBandEnd(long double sine) {
    BandEnd e;
    const long double beyond = std::fabs(sine) - 1.0L;
    if (std::fabs(beyond) < NearOne) return e;  // the arcsine's slope is too steep there
    e.placed = true;
    if (beyond > 0) {
        e.at = sine > 0 ? std::numeric_limits<long double>::infinity() : -std::numeric_limits<long double>::infinity();
        return e;
    }
    const double d = static_cast<double>(sine);
    e.at = std::asin(d);
    e.margin = 1e-12L + 1e-12L / std::sqrt(1.0 - d * d);
    return e;
}

}  // namespace

double ArcSineBisectionStepByStep(double s, long long& sineEvaluations) {
    const long double v = Clamp(s);
    long double lo = v > 0 ? 0.0L : -Pi / 2.0L;
    long double hi = v > 0 ? Pi / 2.0L : 0.0L;
    // The tolerance is met after at most about 25 halvings for any argument in [-1, 1];
    // the bound on the count only guards the loop and is never reached.
    long double x = (lo + hi) / 2.0L;
    for (int step = 0; step < 200; ++step) {
        const long double sx = std::sin(x);
        ++sineEvaluations;
        if (std::fabs(v - sx) <= Tolerance) break;
        if (sx > v)
            hi = x;
        else
            lo = x;
        x = (lo + hi) / 2.0L;
    }
    return static_cast<double>(x);
}

double ArcSineBisection(double s, long long& sineEvaluations) {
    const long double v = Clamp(s);
    const BandEnd low = PlaceBandEnd(v - Tolerance);
    const BandEnd high = PlaceBandEnd(v + Tolerance);
    if (!low.placed || !high.placed) return ArcSineBisectionStepByStep(s, sineEvaluations);

    // Below the band the sine is below v - Tolerance, so the bisection keeps the upper half;
    // above it, the lower half; within it, the bisection ends. Which half is kept is chosen
    // without a jump, the choice being unforeseeable; the two rare cases jump.
    const long double belowSure = low.at - low.margin, insideFrom = low.at + low.margin;
    const long double insideTo = high.at - high.margin, aboveSure = high.at + high.margin;
    long double lo = v > 0 ? 0.0L : -Pi / 2.0L;
    long double hi = v > 0 ? Pi / 2.0L : 0.0L;
    long double x = (lo + hi) / 2.0L;
    for (int step = 0; step < 200; ++step) {
        bool keepUpper = x < belowSure;
        const bool above = x > aboveSure;
        if (!(keepUpper | above)) {
            if (x > insideFrom && x < insideTo) break;
            const long double sx = std::sin(x);
            ++sineEvaluations;
            if (std::fabs(v - sx) <= Tolerance) break;
            keepUpper = !(sx > v);
        }
        lo = keepUpper ? x : lo;
        hi = keepUpper ? hi : x;
        x = (lo + hi) / 2.0L;
    }
    return static_cast<double>(x);
}

double ArcSineBisection(double s) {
    long long sineEvaluations = 0;
    return ArcSineBisection(s, sineEvaluations);
}

}  // namespace mg
