#include "data/cp1250.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mg {
namespace {

constexpr char32_t Undefined = 0xFFFD;

// Bytes 0x80..0xFF; 0x00..0x7F are ASCII. Microsoft's published table for code page 1250.
constexpr std::array<char32_t, 128> UpperHalf = {
    0x20AC,    Undefined, 0x201A, Undefined, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    Undefined, 0x2030,    0x0160, 0x2039,    0x015A, 0x0164, 0x017D, 0x0179,  // 88
    Undefined, 0x2018,    0x2019, 0x201C,    0x201D, 0x2022, 0x2013, 0x2014,  // 90
    Undefined, 0x2122,    0x0161, 0x203A,    0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0,    0x02C7,    0x02D8, 0x0141,    0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8,    0x00A9,    0x015E, 0x00AB,    0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0,    0x00B1,    0x02DB, 0x0142,    0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8,    0x0105,    0x015F, 0x00BB,    0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154,    0x00C1,    0x00C2, 0x0102,    0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C,    0x00C9,    0x0118, 0x00CB,    0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110,    0x0143,    0x0147, 0x00D3,    0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158,    0x016E,    0x00DA, 0x0170,    0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155,    0x00E1,    0x00E2, 0x0103,    0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D,    0x00E9,    0x0119, 0x00EB,    0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111,    0x0144,    0x0148, 0x00F3,    0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159,    0x016F,    0x00FA, 0x0171,    0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The defined upper-half characters sorted by scalar value, for the way back.
struct Reverse {
    std::array<std::pair<char32_t, std::uint8_t>, 123> entries{};
    constexpr Reverse() {
        std::size_t k = 0;
        for (std::size_t i = 0; i < UpperHalf.size(); ++i)
            if (UpperHalf[i] != Undefined) entries[k++] = {UpperHalf[i], std::uint8_t(0x80 + i)};
        std::sort(entries.begin(), entries.end());
    }
};
constexpr Reverse ReverseTable;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));  // the code page holds nothing above U+FFFF
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at `pos` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF); nothing when it is not one.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return std::uint8_t(s[i]); };
    const std::uint8_t b0 = byte(pos);
    std::size_t length;
    char32_t c;
    char32_t minimum;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (s.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += length;
    return c;
}

}  // namespace

char32_t Cp1250ToUnicode(std::uint8_t byte) { return byte < 0x80 ? char32_t(byte) : UpperHalf[byte - 0x80]; }

std::optional<std::uint8_t> UnicodeToCp1250(char32_t c) {
    if (c < 0x80) return std::uint8_t(c);
    const auto& e = ReverseTable.entries;
    const auto it =
        std::lower_bound(e.begin(), e.end(), c, [](const auto& entry, char32_t v) { return entry.first < v; });
    if (it == e.end() || it->first != c) return std::nullopt;
    return it->second;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) AppendUtf8(out, Cp1250ToUnicode(std::uint8_t(b)));
    return out;
}

std::optional<std::string> Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = DecodeUtf8(utf8, pos);
        if (!c) return std::nullopt;
        const auto b = UnicodeToCp1250(*c);
        if (!b) return std::nullopt;
        out += char(*b);
    }
    return out;
}

bool Cp1250CanHold(std::string_view utf8) { return Utf8ToCp1250(utf8).has_value(); }

}  // namespace mg
