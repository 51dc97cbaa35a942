#include "shell/statusbar.h"

#include "shell/framework/messages.h"

namespace mg {
namespace {
constexpr paint::Rgb Black{0, 0, 0};
constexpr paint::Rgb LightGray{192, 192, 192};
constexpr int PanelRight = 200;  // the panel keeps its width whatever the window's
}  // namespace

StatusBar::StatusBar(fw::Window* frame) : BorderedWindow(frame, "") {
    bindMessage(UM_LAYOUT, [this](fw::Message& m) { onLayout(m); });
}

void StatusBar::setupWindow() {
    BorderedWindow::setupWindow();
    moveWindow(-1, -1, 200, Height);
}

void StatusBar::paintClient(paint::PaintDevice& dc) {
    dc.setBkColor(LightGray);
    dc.setBrush(LightGray);
    dc.setPen(Black);
    dc.rectangle(1, 1, PanelRight, Height - 3);
    if (text_ != nullptr) dc.textOut(2, 2, text_);
}

void StatusBar::setText(const char* text) {
    text_ = text;
    invalidate(false);
}

void StatusBar::onLayout(fw::Message& m) {
    fw::Rect& free = fw::LayoutRect(m);
    const int top = free.bottom - Height;
    invalidate(true);
    moveWindow(-1, top, free.width() + 2, Height + 2);
    free.bottom -= Height - 2;
}

}  // namespace mg
