// Sine and cosine of moderate arguments without the library's general argument reduction.
#include "geometry/quicktrig.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace mg {

namespace {

// pi/2 = PiHalf1 + PiHalf2 + PiHalf3 + (below 4e-56); PiHalf1 has 50 significant bits, so
// that k PiHalf1 is exact for every |k| < 2^14.
constexpr long double PiHalf1 = 0xc90fdaa22168c000p-63L;
constexpr long double PiHalf2 = 0x8d313198a2e03707p-117L;
constexpr long double PiHalf3 = 0xd129024e088a67ccp-183L;

// sin r = r + r z S(z) and cos r = 1 + z C(z), z = r^2, with S and C of degree 6 and 7:
// Chebyshev fits (near the minimax ones) of (sin sqrt z / sqrt z - 1) / z and
// (cos sqrt z - 1) / z on [0, (pi/4)^2], with errors below 8e-21 and 9e-23 relative to
// sin r and cos r, rounded to extended precision. The Taylor series would need two terms
// more for the same.
constexpr long double S[] = {-0xaaaaaaaaaaaaaaaap-66L, 0x8888888888888009p-70L,  -0xd00d00d00cc9b7cbp-76L,
                             0xb8ef1d2a303d248dp-82L,  -0xd7322a094ae6fa07p-89L, 0xb090bf72e650da33p-96L,
                             -0xd58bdee5e9a0a180p-104L};
constexpr long double C[] = {-0x8000000000000000p-64L,  0xaaaaaaaaaaaaaaa5p-68L,  -0xb60b60b60b609c27p-73L,
                             0xd00d00d00cacddcap-79L,   -0x93f27dbb3f4e8616p-85L, 0x8f76c69891b7f9d3p-92L,
                             -0xc9c9ea13fd6ac64fp-100L, 0xd584f6c93e6d633ap-108L};

// Estrin's scheme: the pairs are formed side by side rather than one after another.
long double SineOfReduced(long double r, long double z) {
    const long double z2 = z * z, z4 = z2 * z2;
    const long double p = ((S[0] + S[1] * z) + z2 * (S[2] + S[3] * z)) + z4 * ((S[4] + S[5] * z) + z2 * S[6]);
    return r + r * z * p;
}

long double CosineOfReduced(long double z) {
    const long double z2 = z * z, z4 = z2 * z2;
    const long double p =
        ((C[0] + C[1] * z) + z2 * (C[2] + C[3] * z)) + z4 * ((C[4] + C[5] * z) + z2 * (C[6] + C[7] * z));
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

// The distances from a finite extended value to its neighbours above and below, from its
// exponent bits: a unit in the last place, except below a power of two where it is half
// of that. False where the format is another or the value is zero, subnormal, infinite or
// NaN; nextafter then gives them, at the cost of two calls.
constexpr bool X87Extended =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

bool GapsAround(long double v, long double& up, long double& down) {
    if constexpr (!X87Extended) {
        return false;
    } else {
        unsigned char raw[sizeof(long double)];
        std::memcpy(raw, &v, sizeof raw);
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, raw, 8);
        std::memcpy(&signAndExponent, raw + 8, 2);
        const int exponent = signAndExponent & 0x7FFF;
        if (exponent == 0 || exponent == 0x7FFF || (significand >> 63) == 0) return false;
        if (exponent <= 63) return false;
        // The unit: significand 1 << 63 with the exponent lowered by 63.
        const auto unitExponent = static_cast<std::uint16_t>(exponent - 63);
        const std::uint64_t one = std::uint64_t{1} << 63;
        std::memcpy(raw, &one, 8);
        std::memcpy(raw + 8, &unitExponent, 2);
        long double unit;
        std::memcpy(&unit, raw, sizeof unit);
        const bool powerOfTwo = significand == one;
        const bool negative = (signAndExponent & 0x8000) != 0;
        // Towards 0 the gap halves at a power of two.
        up = negative && powerOfTwo ? unit / 2 : unit;
        down = !negative && powerOfTwo ? unit / 2 : unit;
        return true;
    }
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

bool SumRoundsAlike(long double a, long double b, long double sum, long double error) {
    const long double bPart = sum - a;
    const long double rest = (a - (sum - bPart)) + (b - bPart);
    long double up, down;
    if (!GapsAround(sum, up, down)) {
        up = std::nextafter(sum, std::numeric_limits<long double>::infinity()) - sum;
        down = sum - std::nextafter(sum, -std::numeric_limits<long double>::infinity());
    }
    // rest + error and rest - error round, but never across the half gaps, which are
    // representable.
    return rest + error < up / 2 && rest - error > -down / 2;
}

}  // namespace mg
