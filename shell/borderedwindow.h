#pragma once
// A plain child window with a one-pixel black border around its client area. The border
// is the window's own: its widget covers the outer rectangle, and painting and mouse
// positions are handed on in client coordinates, one pixel in from the outer edge.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/framework/window.h"

namespace mg {

class BorderedWindow : public fw::Window {
public:
    BorderedWindow(fw::Window* parent, std::string title);

    fw::WindowClass classDescription() const override;  // light-gray background
    void paint(paint::PaintDevice& dc) final;
    // Painting in client coordinates; the border is already drawn.
    virtual void paintClient(paint::PaintDevice& dc) = 0;

protected:
    // The handler gets the pointer position in client coordinates as unsigned 16-bit values.
    void bindMouse(std::uint32_t message, std::function<void(std::uint16_t x, std::uint16_t y)> handler);
};

}  // namespace mg
