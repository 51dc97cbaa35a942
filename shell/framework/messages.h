#pragma once
// The program's own window messages, above the platform's first user message 1024.
#include <cstdint>

namespace mg {

inline constexpr std::uint32_t UM_DRAWINGCOUNT = 1036;  // drawing window -> frame: 1 made, 2 going
inline constexpr std::uint32_t UM_LAYOUT = 1123;        // frame -> children: lParam = fw::Rect* free rectangle
inline constexpr std::uint32_t UM_STATUSTEXT = 1124;    // toolbar -> frame: lParam = const char* hint or null

}  // namespace mg
