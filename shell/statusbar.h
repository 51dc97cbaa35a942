#pragma once
// The status bar along the bottom of the frame: one line with the hint of the toolbar
// button that is held down.
#include "shell/borderedwindow.h"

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

private:
    void onLayout(fw::Message& m);

    const char* text_ = nullptr;
};

}  // namespace mg
