#pragma once
// The status bar along the bottom of the frame: one line with the hint of the toolbar
// button that is held down, and beside it where the active drawing window stands in its
// series.
#include <string>

#include "shell/borderedwindow.h"
#include "shell/framework/messages.h"

namespace mg {

class StatusBar : public BorderedWindow {
public:
    static constexpr int Height = 20;  // client height

    explicit StatusBar(fw::Window* frame);

    void setupWindow() override;
    void paintClient(paint::PaintDevice& dc) override;

    // Not owned: a constant hint, or null for no text.
    void setText(const char* text);
    const char* text() const { return text_; }

    // "Pozorování 3 z 30"; count 0 shows nothing.
    void setSeriesPlace(fw::SeriesPlace place);
    fw::SeriesPlace seriesPlace() const { return place_; }
    std::string seriesPlaceText() const;

private:
    void onLayout(fw::Message& m);

    const char* text_ = nullptr;
    fw::SeriesPlace place_;
};

}  // namespace mg
