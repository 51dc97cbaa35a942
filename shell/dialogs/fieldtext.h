#pragma once
// What the number fields of the dialogs share: how much can be typed into them, and how
// their texts are read as the 16-bit and 6-byte values that the records keep.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/real48.h"
#include "shell/framework/dialog.h"

namespace mg {

// The edit fields do not scroll, so what can be typed is what the field shows. A dialog
// unit is a quarter of the average character width, so a field cx units wide shows
// cx / 4 characters; `atLeast` keeps room for the longest valid value.
void LimitToFieldWidth(fw::Dialog& dialog, int id, int atLeast = 0);

// Integer texts are taken only within the range of the 16-bit field they go to; a text
// outside that range refuses the field like any other wrong text.
std::optional<std::uint16_t> ReadUnsignedField(const fw::Dialog& dialog, int id);  // 0..65535
std::optional<std::int16_t> ReadSignedField(const fw::Dialog& dialog, int id);     // -32768..32767

// A real text, as ParseReal reads it, of at most `maxCharacters` characters of the field
// (the rest is ignored). A decimal comma, the Czech habit, is read as the decimal point.
// A value that is not finite refuses the field.
std::optional<long double> ReadRealField(const fw::Dialog& dialog, int id,
                                         std::size_t maxCharacters = std::string::npos);

// A refused entry: the field and, in one line, what is wrong with it.
struct Refusal {
    int id = 0;
    std::string message;  // UTF-8
};

// Puts the focus on the refused field, selects its text, and shows the message in the
// dialog's message label.
void ShowRefusal(fw::Dialog& dialog, int messageLabel, const Refusal& refusal);

// Whether a Real48 keeps `v` without clamping it to its largest magnitude.
bool FitsReal48(long double v);

// The first `count` characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace mg
