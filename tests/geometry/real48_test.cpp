#include "geometry/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mg {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

// Expected bytes follow from the layout: exponent biased by 129, 39-bit fraction with
// byte 1 least significant, sign in the top bit of byte 5.
TEST(Real48, BytesOfKnownValues) {
    struct Case {
        const char* name;
        long double v;
        Bytes bytes;
    };
    const Case cases[] = {
        {"default disk radius 12.5 = 1.5625 * 2^3", 12.5L, {132, 0, 0, 0, 0, 72}},
        {"zero", 0.0L, {0, 0, 0, 0, 0, 0}},
        {"negative zero is zero", -0.0L, {0, 0, 0, 0, 0, 0}},
        {"one", 1.0L, {129, 0, 0, 0, 0, 0}},
        {"minus one", -1.0L, {129, 0, 0, 0, 0, 0x80}},
        {"minus 0.75 = -1.5 * 2^-1", -0.75L, {128, 0, 0, 0, 0, 0xC0}},
        {"1 + 2^-39, lowest fraction bit", 1.0L + std::ldexp(1.0L, -39), {129, 1, 0, 0, 0, 0}},
        {"smallest normal 2^-128", std::ldexp(1.0L, -128), {1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Real48(c.v).bytes(), c.bytes);
        EXPECT_EQ(Real48::fromBytes(c.bytes).value(), c.v == 0 ? 0.0L : c.v);
    }
}

TEST(Real48, RoundsToNearestWithTiesToEven) {
    const long double ulp = std::ldexp(1.0L, -39);  // of values in [1, 2)
    struct Case {
        const char* name;
        long double v;
        long double stored;
    };
    const Case cases[] = {
        {"below half an ulp", 1.0L + ulp * 0.49L, 1.0L},
        {"above half an ulp", 1.0L + ulp * 0.51L, 1.0L + ulp},
        {"tie to even, down", 1.0L + ulp * 0.5L, 1.0L},
        {"tie to even, up", 1.0L + ulp * 1.5L, 1.0L + 2 * ulp},
        {"negative tie to even", -(1.0L + ulp * 2.5L), -(1.0L + 2 * ulp)},
        {"carry into the exponent", 2.0L - ulp * 0.25L, 2.0L},
        {"0.1, nearest 40-bit value", 0.1L, std::ldexp(std::round(std::ldexp(0.1L, 43)), -43)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundToReal48(c.v), c.stored);
    }
}

TEST(Real48, EveryFortyBitValueSurvivesTheRoundTrip) {
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const auto mantissa = static_cast<long double>((x & ((1ull << 39) - 1)) | (1ull << 39));
        const int exponent = static_cast<int>((x >> 40) % 250) - 125;
        const long double v = std::ldexp(mantissa, exponent - 39) * ((x >> 63) ? -1 : 1);
        const Real48 r(v);
        ASSERT_EQ(r.value(), v) << i;
        ASSERT_EQ(Real48::fromBytes(r.bytes()), r) << i;
    }
}

// Expected values: rounding to 40 significant bits with nearbyint (ties to even in the
// default mode), on 64-bit significands at every exponent of the range, both signs.
TEST(Real48, RoundsLikeNearbyIntOverTheWholeRange) {
    std::uint64_t x = 0x2545F4914F6CDD1Dull;
    for (int exponent = -128; exponent <= 126; ++exponent) {
        for (int i = 0; i < 200; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // Every fourth a tie or a value next to one.
            std::uint64_t significand = x | (1ull << 63);
            if (i % 4 == 0) significand = (significand & ~0xFFFFFFull) | (0x800000ull + (x >> 62) - 1);
            const long double m = std::ldexp(static_cast<long double>(significand), -63);  // [1, 2)
            const long double v = std::ldexp(m, exponent) * ((x & 1) ? -1 : 1);
            const long double expected = std::ldexp(std::nearbyint(std::ldexp(v, 39 - exponent)), exponent - 39);
            if (std::fabs(expected) >= std::ldexp(1.0L, 127)) continue;  // clamped: tested below
            ASSERT_EQ(RoundToReal48(v), expected) << exponent << " " << i;
        }
    }
}

TEST(Real48, OutOfRangeValuesAreClampedOrZero) {
    const long double largest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);  // e = 255
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(Real48(largest).bytes(), (Bytes{255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_EQ(RoundToReal48(std::ldexp(1.0L, 127)), largest);
    EXPECT_EQ(RoundToReal48(-1e300L), -largest);
    EXPECT_EQ(RoundToReal48(inf), largest);
    EXPECT_EQ(RoundToReal48(-inf), -largest);
    EXPECT_EQ(RoundToReal48(std::nanl("")), 0.0L);
    EXPECT_EQ(RoundToReal48(std::ldexp(1.0L, -129)), 0.0L);  // below the smallest normal
    EXPECT_EQ(RoundToReal48(-std::ldexp(1.0L, -200)), 0.0L);
    EXPECT_EQ(Real48(-std::ldexp(1.0L, -200)).bytes(), Bytes{});
    // Just below the smallest normal, close enough to round up to it.
    EXPECT_EQ(RoundToReal48(std::ldexp(1.0L - std::ldexp(1.0L, -45), -128)), std::ldexp(1.0L, -128));
}

TEST(Real48, ZeroExponentReadsAsZeroWhateverTheOtherBytes) {
    EXPECT_EQ(Real48::fromBytes({0, 1, 2, 3, 4, 0xFF}).value(), 0.0L);
}

}  // namespace
}  // namespace mg
