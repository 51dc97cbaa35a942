#pragma once
// The 6-byte real of the data files: byte 0 the exponent biased by 129 (0 means zero),
// bytes 1..5 a 39-bit fraction (byte 1 least significant) with the sign in the top bit
// of byte 5; value = (-1)^s * (1 + f / 2^39) * 2^(e - 129).
#include <array>
#include <cmath>
#include <cstdint>

#include "geometry/extended.h"

namespace mg {

class Real48 {
public:
    constexpr Real48() = default;  // zero
    // Rounds to nearest, ties to even, on the 39-bit fraction. Magnitudes below the
    // smallest normal value become 0; magnitudes above the largest are clamped to the
    // largest finite value with their sign; NaN becomes 0.
    explicit Real48(long double v) {
        if (!storeDirectly(v)) storeInGeneral(v);
    }

    long double value() const;  // exact
    static Real48 fromBytes(const std::array<std::uint8_t, 6>& bytes);
    const std::array<std::uint8_t, 6>& bytes() const { return bytes_; }

    friend bool operator==(const Real48&, const Real48&) = default;

private:
    static constexpr int FractionBits = 39;
    static constexpr int ExponentBias = 129;
    static constexpr std::uint64_t FractionMask = (std::uint64_t{1} << FractionBits) - 1;
    // On the x87 extended format the conversions take the bits straight over, a few integer
    // operations in place of frexp, ldexp and floor, which cost more than the whole
    // reduction of a spot. They are here, in line, because every reduced field goes
    // through them twice.

    bool storeDirectly(long double v);
    void storeInGeneral(long double v);
    void store(bool negative, int exponent, std::uint64_t fraction);
    std::array<std::uint8_t, 6> bytes_{};
};

inline void Real48::store(bool negative, int exponent, std::uint64_t fraction) {
    // Byte 0 the exponent, bytes 1..5 the fraction from its low end, the sign on top.
    const std::uint64_t word =
        static_cast<std::uint64_t>(exponent & 0xFF) | fraction << 8 | (negative ? std::uint64_t{1} << 47 : 0);
    for (std::size_t i = 0; i < 6; ++i) bytes_[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// Normal numbers whose result is a normal Real48 without clamping; false for the rest (zero,
// subnormal, infinite, NaN, and the two ends of the range), which take the general road.
inline bool Real48::storeDirectly(long double v) {
    if constexpr (!X87Extended) {
        return false;
    } else {
        const auto [significand, signAndExponent] = PartsOf(v);
        const int e = signAndExponent & 0x7FFF;
        if ((significand >> 63) == 0 || e <= X87Bias - 127 || e >= X87Bias + 125) return false;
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
        return true;
    }
}

inline long double Real48::value() const {
    const int exponent = bytes_[0];
    if (exponent == 0) return 0.0L;
    std::uint64_t word = 0;
    for (std::size_t i = 6; i-- > 0;) word = word << 8 | bytes_[i];
    const std::uint64_t mantissa = (word >> 8 & FractionMask) | (std::uint64_t{1} << FractionBits);
    const bool negative = (word >> 47 & 1) != 0;
    if constexpr (X87Extended) {
        return FromParts({mantissa << 24,
                          static_cast<std::uint16_t>((exponent - ExponentBias + X87Bias) | (negative ? 0x8000 : 0))});
    } else {
        const long double magnitude =
            std::ldexp(static_cast<long double>(mantissa), exponent - ExponentBias - FractionBits);
        return negative ? -magnitude : magnitude;
    }
}

// The value a long double has after it is stored in a Real48 and read back.
inline long double RoundToReal48(long double v) { return Real48(v).value(); }

}  // namespace mg
