// Rounding and number texts.
#include "geometry/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace mg {

// Halves to even, whatever the floating-point rounding mode; NaN gives 0 and values
// beyond the 64-bit range give its ends.
std::int64_t Round(long double x) {
    if (std::isnan(x)) return 0;
    constexpr long double Limit = 9223372036854775807.0L;  // 2^63 - 1, exact in extended precision
    if (x >= Limit) return std::numeric_limits<std::int64_t>::max();
    if (x <= -Limit) return std::numeric_limits<std::int64_t>::min();
    const long double whole = std::floor(x);
    const long double rest = x - whole;  // exact
    long double r = whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) r += 1.0L;
    return static_cast<std::int64_t>(r);
}

// std::to_chars writes the decimal point whatever the C locale says: Qt sets the locale
// from the environment, and a Czech locale would make printf write "12,5", which the
// reading rule below refuses.
std::string FormatFixed(long double v, int decimals, int minWidth) {
    if (decimals < 0) decimals = 0;
    if (minWidth < 0) minWidth = 0;
    std::string text(64 + static_cast<std::size_t>(decimals), '\0');
    for (;;) {
        const auto [end, ec] =
            std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed, decimals);
        if (ec == std::errc{}) {
            text.resize(static_cast<std::size_t>(end - text.data()));
            break;
        }
        text.resize(text.size() * 2);  // up to 4933 digits before the point
    }
    if (text.size() < static_cast<std::size_t>(minWidth))
        text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), ' ');
    return text;
}

std::string FormatInt(long long v, int minWidth) {
    if (minWidth < 0) minWidth = 0;
    const int n = std::snprintf(nullptr, 0, "%*lld", minWidth, v);
    std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) std::snprintf(text.data(), text.size() + 1, "%*lld", minWidth, v);
    return text;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view& t) {
    std::size_t i = 0;
    while (i < t.size() && IsBlank(t[i])) ++i;
    t.remove_prefix(i);
}

std::size_t SkipDigits(std::string_view t, std::size_t i) {
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i;
}

}  // namespace

// The text is checked against the reading rule first and only then converted, by
// from_chars, which is independent of the C locale (a Czech locale writes decimal commas).
std::optional<long double> ParseReal(std::string_view text) {
    SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::size_t i = SkipDigits(text, 0);
    std::size_t digits = i;
    if (i < text.size() && text[i] == '.') {
        const std::size_t after = SkipDigits(text, i + 1);
        digits += after - (i + 1);
        i = after;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t end = SkipDigits(text, j);
        if (end == j) return std::nullopt;
        i = end;
    }
    if (i != text.size()) return std::nullopt;

    long double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return negative ? -v : v;
}

std::optional<long long> ParseInt(std::string_view text) {
    SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || SkipDigits(text, 0) != text.size()) return std::nullopt;
    // Read the magnitude as unsigned so that the most negative value is accepted too.
    unsigned long long magnitude = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    constexpr auto Max = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (negative) {
        if (magnitude > Max + 1) return std::nullopt;
        return magnitude == Max + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(magnitude);
    }
    if (magnitude > Max) return std::nullopt;
    return static_cast<long long>(magnitude);
}

}  // namespace mg
