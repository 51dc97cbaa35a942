// Sine and cosine of moderate arguments without the library's general argument reduction.
#include "geometry/quicktrig.h"

#include <array>
#include <cmath>
#include <limits>

namespace mg {

namespace {

// pi/2 = PiHalf1 + PiHalf2 + PiHalf3 + (below 4e-56); PiHalf1 has 50 significant bits, so
// that k PiHalf1 is exact for every |k| < 2^14.
constexpr long double PiHalf1 = 0xc90fdaa22168c000p-63L;
constexpr long double PiHalf2 = 0x8d313198a2e03707p-117L;
constexpr long double PiHalf3 = 0xd129024e088a67ccp-183L;

constexpr int Terms = 9;  // after the leading r and 1

// (-1)^n / (2n + 1)! and (-1)^n / (2n)! for n = 1 .. Terms (and one more for the cosine),
// each rounded once from the exact factorial, which long double holds up to 21!.
struct Series {
    std::array<long double, Terms> sine{};
    std::array<long double, Terms + 1> cosine{};
    constexpr Series() {
        long double factorial = 1.0L;
        for (int n = 1; n <= 2 * Terms + 2; ++n) {
            factorial *= n;
            const long double sign = (n / 2) % 2 ? -1.0L : 1.0L;
            if (n % 2 == 1 && n >= 3 && (n - 3) / 2 < Terms) sine[(n - 3) / 2] = sign / factorial;
            if (n % 2 == 0 && (n - 2) / 2 <= Terms) cosine[(n - 2) / 2] = sign / factorial;
        }
    }
};
constexpr Series Coefficients;

long double SineOfReduced(long double r, long double z) {
    long double p = Coefficients.sine[Terms - 1];
    for (int i = Terms - 2; i >= 0; --i) p = p * z + Coefficients.sine[i];
    return r + r * z * p;
}

long double CosineOfReduced(long double z) {
    long double p = Coefficients.cosine[Terms];
    for (int i = Terms - 1; i >= 0; --i) p = p * z + Coefficients.cosine[i];
    return 1.0L + z * p;
}

constexpr long double Largest = 8192.0L;
constexpr long double SmallestReduced = 0x1p-30L;

// r = x - k pi/2 with the quadrant k mod 4; false where the reduction cannot promise.
bool Reduce(long double x, long double& r, int& quadrant) {
    if (!(std::fabs(x) <= Largest)) return false;
    // The quadrant in double: near a boundary it may land on either side, and |r| stays
    // within pi/4 + 1e-12 either way.
    const double k = std::nearbyint(static_cast<double>(x) * 0.63661977236758134);
    const long double kk = k;
    // x - k PiHalf1 is exact (Sterbenz: both lie within a factor of two); the tail is
    // formed apart, so that r is rounded once.
    r = (x - kk * PiHalf1) - (kk * PiHalf2 + kk * PiHalf3);
    quadrant = static_cast<int>(k) & 3;
    return std::fabs(r) > SmallestReduced;
}

}  // namespace

bool QuickSineCosine(long double x, long double& sine, long double& cosine) {
    long double r;
    int quadrant;
    if (!Reduce(x, r, quadrant)) return false;
    const long double z = r * r;
    const long double s = SineOfReduced(r, z), c = CosineOfReduced(z);
    switch (quadrant) {
    case 0:
        sine = s, cosine = c;
        break;
    case 1:
        sine = c, cosine = -s;
        break;
    case 2:
        sine = -s, cosine = -c;
        break;
    default:
        sine = -c, cosine = s;
        break;
    }
    return true;
}

bool QuickCosine(long double x, long double& cosine) {
    long double r;
    int quadrant;
    if (!Reduce(x, r, quadrant)) return false;
    const long double z = r * r;
    switch (quadrant) {
    case 0:
        cosine = CosineOfReduced(z);
        break;
    case 1:
        cosine = -SineOfReduced(r, z);
        break;
    case 2:
        cosine = -CosineOfReduced(z);
        break;
    default:
        cosine = SineOfReduced(r, z);
        break;
    }
    return true;
}

bool RoundsSurely(long double v, long double error, double& rounded) {
    // Rounding to nearest is monotonic, so all between the two ends rounds as they do. The
    // ends are themselves rounded to extended precision, by up to half a unit of v: the
    // span is widened by a whole one. -0 and +0 compare equal but are not the same double.
    const long double span = error + std::fabs(v) * 0x1p-63L;
    const double below = static_cast<double>(v - span), above = static_cast<double>(v + span);
    if (!(below == above) || std::signbit(below) != std::signbit(above)) return false;
    rounded = below;
    return true;
}

bool SumRoundsAlike(long double a, long double b, long double sum, long double error) {
    const long double bPart = sum - a;
    const long double rest = (a - (sum - bPart)) + (b - bPart);
    const long double up = std::nextafter(sum, std::numeric_limits<long double>::infinity()) - sum;
    const long double down = sum - std::nextafter(sum, -std::numeric_limits<long double>::infinity());
    // rest + error and rest - error round, but never across the half gaps, which are
    // representable.
    return rest + error < up / 2 && rest - error > -down / 2;
}

}  // namespace mg
