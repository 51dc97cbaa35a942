#pragma once
// The program's own window messages, above the platform's first user message 1024, and
// the typed helpers that pack and unpack the parameters of messages, so that no code
// outside the framework takes words apart or casts a long parameter.
#include <cstdint>

#include "shell/framework/window.h"

namespace mg {

inline constexpr std::uint32_t UM_DRAWINGCOUNT = 1036;  // drawing window -> frame: 1 made, 2 going
inline constexpr std::uint32_t UM_LAYOUT = 1123;        // frame -> children: the free rectangle
inline constexpr std::uint32_t UM_STATUSTEXT = 1124;    // toolbar -> frame: a hint, or none
inline constexpr std::uint32_t UM_SERIESPLACE = 1125;   // drawing window -> frame: observation i of n
inline constexpr std::uint32_t UM_OTHERCOUNT = 1126;    // other child (plots) -> frame: 1 made, 2 going

}  // namespace mg

namespace mg::fw {

// The two 16-bit words of a mouse message's point or a size message's client size, as
// the platform packs them: a point left of or above the client area arrives wrapped to a
// large unsigned value, which code hit-testing in 16 bits relies upon.
struct Words {
    std::uint16_t x = 0, y = 0;
};
inline Words MousePoint(const Message& m) { return {LoWord(m.lParam), HiWord(m.lParam)}; }
inline Words ClientSize(const Message& m) { return {LoWord(m.lParam), HiWord(m.lParam)}; }

// UM_LAYOUT: the frame hands each band the free rectangle, which the band shrinks by the
// room it takes.
inline void SendLayout(Window& band, Rect& free) {
    band.sendMessage(UM_LAYOUT, 1, reinterpret_cast<std::intptr_t>(&free));
}
inline Rect& LayoutRect(const Message& m) { return *reinterpret_cast<Rect*>(m.lParam); }

// UM_STATUSTEXT: the text to show in the status bar; null clears it. The text must live
// until it is replaced.
inline void SendStatusText(Window& frame, const char* text) {
    frame.sendMessage(UM_STATUSTEXT, 1, reinterpret_cast<std::intptr_t>(text));
}
inline const char* StatusText(const Message& m) { return reinterpret_cast<const char*>(m.lParam); }

// UM_SERIESPLACE: where the active drawing window stands in its series, observation
// `index` (from 1) of `count`; count 0 when no drawing window is active.
struct SeriesPlace {
    std::uint32_t index = 0, count = 0;
    friend bool operator==(const SeriesPlace&, const SeriesPlace&) = default;
};
inline void SendSeriesPlace(Window& frame, SeriesPlace place) {
    frame.sendMessage(UM_SERIESPLACE, place.index, static_cast<std::intptr_t>(place.count));
}
inline SeriesPlace SeriesPlaceOf(const Message& m) { return {m.wParam, static_cast<std::uint32_t>(m.lParam)}; }

}  // namespace mg::fw
