#pragma once
// The bits of the x87 extended format, which long double is on the machines the program is
// built for: a 64-bit significand with its leading bit, a 15-bit exponent biased by 16383,
// and the sign. Taking them straight over is a few integer operations where frexp and
// ldexp are calls.
#include <cstdint>
#include <cstring>
#include <limits>

namespace mg {

inline constexpr bool X87Extended =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;
inline constexpr int X87Bias = 16383;

struct ExtendedParts {
    std::uint64_t significand;
    std::uint16_t signAndExponent;  // the sign in the top bit
};

// Only where X87Extended holds.
inline ExtendedParts PartsOf(long double v) {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &v, sizeof raw);
    ExtendedParts parts;
    std::memcpy(&parts.significand, raw, 8);
    std::memcpy(&parts.signAndExponent, raw + 8, 2);
    return parts;
}

inline long double FromParts(const ExtendedParts& parts) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &parts.significand, 8);
    std::memcpy(raw + 8, &parts.signAndExponent, 2);
    long double v;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

}  // namespace mg
