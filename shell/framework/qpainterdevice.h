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
    void drawBitmap(int x, int y, std::string_view name) override;
    // Wider lines are drawn by the painter with square ends; width 1 keeps the pixel rules.
    void setLineWidth(int width) override;
    // The window font at that pixel height of its cell; 0 goes back to the window font.
    void setTextHeight(int height) override;
    int textWidth(std::string_view utf8) override;
    void ellipseOutline(int left, int top, int right, int bottom) override;

private:
    void applyPen();

    QPainter& painter_;
    bool vector_;
    QColor pen_{0, 0, 0};
    QColor brush_{255, 255, 255};
    QColor text_{0, 0, 0};
    QColor background_{255, 255, 255};
    int x_ = 0, y_ = 0;
    int lineWidth_ = 1;
};

}  // namespace mg::fw
