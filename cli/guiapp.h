#pragma once
// What the painting commands share: a GUI application for painting text, the --size argument.
#include <optional>
#include <string>

namespace mg::cli {

// Painting text needs a GUI application; without a display it runs on the offscreen platform.
void EnsureGuiApplication();

struct Size {
    int width = 0, height = 0;
};

// "WxH" (or "WXH"), each side from minSide to maxSide; none for anything else.
std::optional<Size> ParseSize(const std::string& text, int minSide, int maxSide);

}  // namespace mg::cli
