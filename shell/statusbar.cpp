#include "shell/statusbar.h"

#include <algorithm>

#include "i18n/translate.h"
#include "shell/framework/messages.h"

namespace mg {
namespace {
constexpr paint::Rgb Black{0, 0, 0};
constexpr paint::Rgb LightGray{192, 192, 192};
constexpr int PanelRight = 200;  // the panel keeps its width whatever the window's
// The panel of the series place, right of the hint panel, wide enough for
// "Pozorování 10000 z 10000" and "Observation 10000 of 10000"; a longer place (an
// archive of a million) widens it.
constexpr int PlaceLeft = PanelRight + 4;
constexpr int PlaceWidth = 190;

// `text` with characters taken out of its middle for "…" until it is at most `width` wide;
// cut at whole UTF-8 characters.
std::string ElidedMiddle(paint::PaintDevice& dc, const std::string& text, int width) {
    const auto isStart = [&](std::size_t i) { return i >= text.size() || (text[i] & 0xC0) != 0x80; };
    std::size_t head = text.size() / 2, tail = text.size() / 2;
    while (head > 0) {
        const std::string cut = text.substr(0, head) + "…" + text.substr(tail);
        if (dc.textExtent(cut).width <= width) return cut;
        // One character less on each side, in turn.
        if (text.size() - tail > head) {
            do ++tail;
            while (!isStart(tail));
        } else {
            do --head;
            while (head > 0 && !isStart(head));
        }
    }
    return "…";
}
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
    // The hints are marked where they are written (the toolbar). One longer than the panel
    // (a window's sentence naming a file) widens it, and the place panel moves aside.
    std::string text = text_ != nullptr ? i18n::Tr("window", text_) : std::string();
    const std::string place = seriesPlaceText();
    const int placeWidth = place.empty() ? 0 : std::max(PlaceWidth, dc.textExtent(place).width + 4);
    // As far as the bar leaves room beside the place panel; a sentence longer than that
    // loses its middle (a path's folders) rather than push the place off the bar.
    const int room = clientRect().width() - 2 - (place.empty() ? 0 : 4 + placeWidth);
    const int widest = std::max(PanelRight, room);
    if (!text.empty() && dc.textExtent(text).width + 4 > widest) text = ElidedMiddle(dc, text, widest - 4);
    const int widened = text.empty() ? 0 : std::max(0, dc.textExtent(text).width + 4 - PanelRight);
    dc.rectangle(1, 1, PanelRight + widened, Height - 3);
    if (!text.empty()) {
        dc.textOut(2, 2, text);
        // As for the place below: the text's cell covers the bottom edge.
        dc.moveTo(1, Height - 4);
        dc.lineTo(PanelRight + widened, Height - 4);
    }
    if (place.empty()) return;
    const int right = PlaceLeft + widened + placeWidth;
    dc.rectangle(PlaceLeft + widened, 1, right, Height - 3);
    dc.textOut(PlaceLeft + widened + 2, 2, place);
    // The text's cell reaches over the panel's bottom edge: drawn again on top.
    dc.moveTo(PlaceLeft + widened, Height - 4);
    dc.lineTo(right, Height - 4);
}

void StatusBar::setSeriesPlace(fw::SeriesPlace place) {
    if (place == place_) return;
    place_ = place;
    // No place, or a narrower one after a widened panel: only erasing takes the panel, or
    // its part beyond the new width, off the picture.
    invalidate(true);
}

std::string StatusBar::seriesPlaceText() const {
    if (place_.count == 0) return {};
    return i18n::Arg(i18n::Tr("window", "Pozorování %1 z %2"),
                     {std::to_string(place_.index), std::to_string(place_.count)});
}

void StatusBar::setText(const char* text) {
    text_ = text;
    // A widened panel narrows again only where the bar is erased.
    invalidate(true);
}

void StatusBar::onLayout(fw::Message& m) {
    fw::Rect& free = fw::LayoutRect(m);
    const int top = free.bottom - Height;
    invalidate(true);
    moveWindow(-1, top, free.width() + 2, Height + 2);
    free.bottom -= Height - 2;
}

}  // namespace mg
