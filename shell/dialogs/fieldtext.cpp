#include "shell/dialogs/fieldtext.h"

#include <algorithm>
#include <cmath>

#include "geometry/numtext.h"

namespace mg {

void LimitToFieldWidth(fw::Dialog& dialog, int id, int atLeast) {
    for (const res::ControlTemplate& c : dialog.dialogTemplate().controls) {
        if (c.id == id) {
            dialog.setTextLimit(id, std::max(c.cx / 4, atLeast));
            return;
        }
    }
}

std::optional<std::uint16_t> ReadUnsignedField(const fw::Dialog& dialog, int id) {
    const std::optional<long long> v = ParseInt(dialog.itemText(id));
    if (!v || *v < 0 || *v > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(*v);
}

std::optional<std::int16_t> ReadSignedField(const fw::Dialog& dialog, int id) {
    const std::optional<long long> v = ParseInt(dialog.itemText(id));
    if (!v || *v < -32768 || *v > 32767) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

std::optional<long double> ReadRealField(const fw::Dialog& dialog, int id, std::size_t maxCharacters) {
    std::string text = FirstCharacters(dialog.itemText(id), maxCharacters);
    std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<long double> v = ParseReal(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

void ShowRefusal(fw::Dialog& dialog, int messageLabel, const Refusal& refusal) {
    dialog.setItemText(messageLabel, refusal.message);
    dialog.setFocus(refusal.id);
    dialog.selectText(refusal.id);
}

bool FitsReal48(long double v) {
    static const long double largest = Real48::fromBytes({255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).value();
    return std::isfinite(v) && std::fabs(v) <= largest;
}

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; end < utf8.size() && n < count; ++n) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace mg
