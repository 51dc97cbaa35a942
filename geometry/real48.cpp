// The 6-byte real of the data files.
#include "geometry/real48.h"

#include <cmath>

namespace mg {

void Real48::storeInGeneral(long double v) {
    if (std::isnan(v) || v == 0.0L) return;  // zero (NaN is stored as zero too)
    const bool negative = std::signbit(v);
    long double a = std::fabs(v);

    int e2 = 0;  // a = m * 2^e2 with 0.5 <= m < 1
    long double m = std::isinf(a) ? 0.5L : std::frexp(a, &e2);
    int exponent = std::isinf(a) ? 1000 : e2 + ExponentBias - 1;

    // 40 significant bits including the hidden one; the rest is rounded half to even.
    // The scaling is exact, and so is the split into integer and remainder.
    const long double scaled = std::ldexp(m, FractionBits + 1);
    long double whole = std::floor(scaled);
    const long double rest = scaled - whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
    auto mantissa = static_cast<std::uint64_t>(whole);
    if (mantissa == (std::uint64_t{1} << (FractionBits + 1))) {
        mantissa >>= 1;
        ++exponent;
    }

    if (exponent < 1) return;  // below the smallest normal value: zero
    std::uint64_t fraction = mantissa & FractionMask;
    if (exponent > 255) {  // beyond the largest value: the largest, with its sign
        exponent = 255;
        fraction = FractionMask;
    }

    store(negative, exponent, fraction);
}

Real48 Real48::fromBytes(const std::array<std::uint8_t, 6>& bytes) {
    Real48 r;
    r.bytes_ = bytes;
    return r;
}

}  // namespace mg
