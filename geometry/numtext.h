#pragma once
// Rounding and the number texts that dialogs and the drawing show and read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

// Nearest integer, halves to even, on extended precision.
std::int64_t Round(long double x);

// Fixed-point text with `decimals` decimals, right-aligned with spaces in `minWidth`.
std::string FormatFixed(long double v, int decimals, int minWidth = 0);
// Decimal integer right-aligned with spaces (never zeros) in `minWidth`.
std::string FormatInt(long long v, int minWidth = 0);

// Reading rule: leading blanks skipped, optional sign, decimal digits; for reals also
// a decimal point (digits may be missing on one side of it) and an optional exponent
// introduced by E or e. Anything else, trailing blanks and the empty text included,
// refuses (nullopt).
std::optional<long double> ParseReal(std::string_view text);
// Integers: the value as read (no 16-bit limit here; callers decide on range).
// A value beyond the range of long long refuses.
std::optional<long long> ParseInt(std::string_view text);

}  // namespace mg
