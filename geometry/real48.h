#pragma once
// The 6-byte real of the data files: byte 0 the exponent biased by 129 (0 means zero),
// bytes 1..5 a 39-bit fraction (byte 1 least significant) with the sign in the top bit
// of byte 5; value = (-1)^s * (1 + f / 2^39) * 2^(e - 129).
#include <array>
#include <cstdint>

namespace mg {

class Real48 {
public:
    constexpr Real48() = default;  // zero
    // Rounds to nearest, ties to even, on the 39-bit fraction. Magnitudes below the
    // smallest normal value become 0; magnitudes above the largest are clamped to the
    // largest finite value with their sign; NaN becomes 0.
    explicit Real48(long double v);

    long double value() const;  // exact
    static Real48 fromBytes(const std::array<std::uint8_t, 6>& bytes);
    const std::array<std::uint8_t, 6>& bytes() const { return bytes_; }

    friend bool operator==(const Real48&, const Real48&) = default;

private:
    void store(bool negative, int exponent, std::uint64_t fraction);
    std::array<std::uint8_t, 6> bytes_{};
};

// The value a long double has after it is stored in a Real48 and read back.
inline long double RoundToReal48(long double v) { return Real48(v).value(); }

}  // namespace mg
