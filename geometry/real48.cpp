// The 6-byte real of the data files.
#include "geometry/real48.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace mg {

namespace {

constexpr int FractionBits = 39;
constexpr int ExponentBias = 129;
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << FractionBits) - 1;

// The x87 extended format (64-bit significand with its leading bit, 15-bit exponent biased
// by 16383, sign): the conversions take the bits straight over, a few integer operations
// in place of frexp, ldexp and floor, which cost more than the whole reduction of a spot.
constexpr bool X87Extended =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;
constexpr int X87Bias = 16383;

}  // namespace

void Real48::store(bool negative, int exponent, std::uint64_t fraction) {
    bytes_[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        bytes_[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (negative) bytes_[5] |= 0x80;
}

Real48::Real48(long double v) {
    if constexpr (X87Extended) {
        unsigned char raw[sizeof(long double)];
        std::memcpy(raw, &v, sizeof raw);
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, raw, 8);
        std::memcpy(&signAndExponent, raw + 8, 2);
        const int e = signAndExponent & 0x7FFF;
        // Normal numbers whose result is a normal Real48 without clamping; the rest (zero,
        // subnormal, infinite, NaN, and the two ends of the range) take the general road.
        if ((significand >> 63) != 0 && e > X87Bias - 127 && e < X87Bias + 125) {
            // 40 significant bits including the hidden one; the low 24 are rounded half to even.
            std::uint64_t mantissa = significand >> 24;
            const std::uint64_t rest = significand & 0xFFFFFF;
            int exponent = e - X87Bias + ExponentBias;
            if (rest > 0x800000 || (rest == 0x800000 && (mantissa & 1) != 0)) ++mantissa;
            if (mantissa == (std::uint64_t{1} << (FractionBits + 1))) {
                mantissa >>= 1;
                ++exponent;
            }
            store((signAndExponent & 0x8000) != 0, exponent, mantissa & FractionMask);
            return;
        }
    }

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

long double Real48::value() const {
    const int exponent = bytes_[0];
    if (exponent == 0) return 0.0L;
    std::uint64_t fraction = bytes_[5] & 0x7F;
    for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
    const std::uint64_t mantissa = fraction | (std::uint64_t{1} << FractionBits);
    if constexpr (X87Extended) {
        const std::uint64_t significand = mantissa << 24;
        const auto signAndExponent =
            static_cast<std::uint16_t>((exponent - ExponentBias + X87Bias) | ((bytes_[5] & 0x80) << 8));
        unsigned char raw[sizeof(long double)] = {};
        std::memcpy(raw, &significand, 8);
        std::memcpy(raw + 8, &signAndExponent, 2);
        long double result;
        std::memcpy(&result, raw, sizeof result);
        return result;
    }
    const long double magnitude =
        std::ldexp(static_cast<long double>(mantissa), exponent - ExponentBias - FractionBits);
    return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

Real48 Real48::fromBytes(const std::array<std::uint8_t, 6>& bytes) {
    Real48 r;
    r.bytes_ = bytes;
    return r;
}

}  // namespace mg
