#pragma once
// Code page 1250 (Windows Central European), the code page of every text that the program
// stores in a file, and UTF-8, the code page of every text inside the program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

// Each byte becomes its character; the five bytes that the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) become U+FFFD.
std::string Cp1250ToUtf8(std::string_view bytes);

// Each character becomes its byte. Nothing when a character has no byte in the code page
// (U+FFFD included) or when the text is not well-formed UTF-8: a name is never changed
// silently on its way into a file.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8);

bool Cp1250CanHold(std::string_view utf8);

// The Unicode scalar value of one byte of the code page; U+FFFD for the undefined ones.
char32_t Cp1250ToUnicode(std::uint8_t byte);
// The byte of one character, or nothing when the code page has none.
std::optional<std::uint8_t> UnicodeToCp1250(char32_t c);

}  // namespace mg
