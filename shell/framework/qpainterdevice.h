#pragma once
// The paint device over a QPainter, with the pixel rules of the program's drawing: no
// antialiasing, one-pixel solid lines without their end pixel, boxes with the right and
// bottom edges excluded, opaque text placed by the top-left corner of its cell.
#include <QColor>
#include <QFont>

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
    void greyImage(const std::uint8_t* pixels, int width, int height, int stride,
                   const std::array<double, 6>& m) override;
    // Wider lines are drawn by the painter with square ends; width 1 keeps the pixel rules.
    void setLineWidth(int width) override;
    // The window font at that pixel height of its cell; 0 goes back to the window font.
    void setTextHeight(int height) override;
    int cellTextWidth(std::string_view utf8) override;
    void ellipseOutline(int left, int top, int right, int bottom) override;

    // Plots: Qt's own antialiased paths and text in DejaVu Sans. They change the painter's
    // pen, brush, hints and font only while they draw; the calls above restore the
    // drawing's state before they paint, so its pixel rules hold whatever came before.
    void setAntialiasing(bool on) override;
    void polyline(std::span<const paint::PointF> points, paint::Rgb colour, double width) override;
    void fillRect(double left, double top, double right, double bottom, paint::Rgb colour) override;
    void disk(double cx, double cy, double radius, paint::Rgb colour) override;
    void setFont(double pixelSize, bool bold) override;
    double textWidth(std::string_view utf8) const override;
    double textHeight() const override;
    void text(double x, double y, std::string_view utf8, paint::Align h, paint::Align v, paint::Rgb colour,
              bool upright) override;

private:
    void applyPen();
    void enterPlotState();
    void leavePlotState();

    QPainter& painter_;
    paint::TextFace face_;
    bool vector_;
    QColor pen_{0, 0, 0};
    QColor brush_{255, 255, 255};
    QColor text_{0, 0, 0};
    QColor background_{255, 255, 255};
    int x_ = 0, y_ = 0;
    bool plotState_ = false;
    bool antialiasing_ = false;
    QFont plotFont_;
    QFont cellFont_;  // the drawing's font, at the height of setTextHeight
    // What textOut writes in (the last face or text height), and whether its edges are grey:
    // a plot call changes both while it draws, and leaving it puts them back.
    QFont textFont_;
    bool textAntialiased_ = false;
    int lineWidth_ = 1;
};

}  // namespace mg::fw
