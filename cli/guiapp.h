#pragma once
// Painting text needs a GUI application; without a display it runs on the offscreen platform.

namespace mg::cli {

void EnsureGuiApplication();

}  // namespace mg::cli
