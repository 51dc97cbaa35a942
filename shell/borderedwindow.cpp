#include "shell/borderedwindow.h"

#include <utility>

#include "shell/framework/messages.h"

namespace mg {
namespace {

// Hands every call on with the origin moved to (dx, dy).
class OffsetPaintDevice : public paint::PaintDevice {
public:
    OffsetPaintDevice(paint::PaintDevice& target, int dx, int dy) : target_(target), dx_(dx), dy_(dy) {}
    void setPen(paint::Rgb colour) override { target_.setPen(colour); }
    void setBrush(paint::Rgb colour) override { target_.setBrush(colour); }
    void ellipse(int l, int t, int r, int b) override { target_.ellipse(l + dx_, t + dy_, r + dx_, b + dy_); }
    void rectangle(int l, int t, int r, int b) override { target_.rectangle(l + dx_, t + dy_, r + dx_, b + dy_); }
    void moveTo(int x, int y) override { target_.moveTo(x + dx_, y + dy_); }
    void lineTo(int x, int y) override { target_.lineTo(x + dx_, y + dy_); }
    void setTextColor(paint::Rgb colour) override { target_.setTextColor(colour); }
    void setBkColor(paint::Rgb colour) override { target_.setBkColor(colour); }
    void textOut(int x, int y, std::string_view utf8) override { target_.textOut(x + dx_, y + dy_, utf8); }
    void setTextFace(paint::TextFace face) override { target_.setTextFace(face); }
    paint::TextExtent textExtent(std::string_view utf8) const override { return target_.textExtent(utf8); }
    void drawBitmap(int x, int y, std::string_view name) override { target_.drawBitmap(x + dx_, y + dy_, name); }

private:
    paint::PaintDevice& target_;
    int dx_, dy_;
};

constexpr paint::Rgb Black{0, 0, 0};
constexpr paint::Rgb LightGray{192, 192, 192};

}  // namespace

BorderedWindow::BorderedWindow(fw::Window* parent, std::string title) : fw::Window(parent, std::move(title)) {}

fw::WindowClass BorderedWindow::classDescription() const {
    fw::WindowClass c;
    c.background = LightGray;
    return c;
}

void BorderedWindow::paint(paint::PaintDevice& dc) {
    const fw::Rect outer = clientRect();
    const int right = outer.width() - 1, bottom = outer.height() - 1;
    dc.setPen(Black);
    dc.moveTo(0, 0);
    dc.lineTo(right, 0);
    dc.lineTo(right, bottom);
    dc.lineTo(0, bottom);
    dc.lineTo(0, 0);
    OffsetPaintDevice client(dc, 1, 1);
    paintClient(client);
}

void BorderedWindow::bindMouse(std::uint32_t message, std::function<void(std::uint16_t, std::uint16_t)> handler) {
    bindMessage(message, [handler = std::move(handler)](fw::Message& m) {
        // Outer coordinates less the border; a position on or left of the border wraps to a
        // large unsigned value, which lies outside every button.
        const fw::Words p = fw::MousePoint(m);
        handler(static_cast<std::uint16_t>(p.x - 1), static_cast<std::uint16_t>(p.y - 1));
    });
}

}  // namespace mg
