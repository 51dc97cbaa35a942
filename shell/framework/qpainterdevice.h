#pragma once
// The paint device over a QPainter, with the pixel rules of the program's drawing: no
// antialiasing, one-pixel solid lines without their end pixel, boxes with the right and
// bottom edges excluded, opaque text placed by the top-left corner of its cell.
#include <QColor>

#include "paint/paintdevice.h"

class QPainter;

namespace mg::fw {

class QPainterDevice : public paint::PaintDevice {
public:
    // Sets the window font and switches antialiasing off on `painter`. Pixel devices
    // (images, windows) get exact pixels; vector devices (PDF) get the same shapes as paths.
    explicit QPainterDevice(QPainter& painter);

    void setPen(paint::Rgb colour) override;
    void setBrush(paint::Rgb colour) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void setTextColor(paint::Rgb colour) override;
    void setBkColor(paint::Rgb colour) override;
    void textOut(int x, int y, std::string_view utf8) override;
    // A size of the window font in pixels; condensed takes DejaVu Sans Condensed where the
    // system has it (the measure then tells the truth about the width either way).
    void setTextFace(paint::TextFace face) override;
    paint::TextExtent textExtent(std::string_view utf8) const override;
    void drawBitmap(int x, int y, std::string_view name) override;

private:
    void applyPen();

    QPainter& painter_;
    paint::TextFace face_;
    bool vector_;
    QColor pen_{0, 0, 0};
    QColor brush_{255, 255, 255};
    QColor text_{0, 0, 0};
    QColor background_{255, 255, 255};
    int x_ = 0, y_ = 0;
};

}  // namespace mg::fw
