#pragma once
// The small device-context interface all painting goes through, so the same drawing
// code paints a window, an image, a PDF, a printer page and a test recorder. No Qt here.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace mg::paint {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class PaintDevice {
public:
    virtual ~PaintDevice() = default;
    // Solid, one pixel wide. The initial pen is black.
    virtual void setPen(Rgb colour) = 0;
    // Solid fill for ellipse and rectangle. The initial brush is white.
    virtual void setBrush(Rgb colour) = 0;
    // Bounding box (left, top, right, bottom); right and bottom edges excluded.
    // Filled with the brush and outlined with the pen.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    // A line from the current position to (x, y), excluding the end point; the end
    // point becomes the current position.
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Opaque text: the cell is filled with the background colour. (x, y) is the top-left
    // corner of the text cell. Text is UTF-8. Initial colours: black on white.
    virtual void setTextColor(Rgb colour) = 0;
    virtual void setBkColor(Rgb colour) = 0;
    virtual void textOut(int x, int y, std::string_view utf8) = 0;
    // Copies the bitmap resource `name` (e.g. "FILEOPEN") unchanged with its top-left at (x, y).
    virtual void drawBitmap(int x, int y, std::string_view name) = 0;

    // Additions for drawings in real units (a printed sheet) and for overlays. Their
    // defaults suit a device of one-pixel lines; the drawing window's own painting never
    // calls them.

    // Width of lines and outlines in device units; 1 is the one-pixel pen.
    virtual void setLineWidth(int width) { (void)width; }
    // Height of the text cell in device units; 0 is the device's default font.
    virtual void setTextHeight(int height) { (void)height; }
    // Width of the text's cell in device units. The default guesses 8 units a character.
    virtual int textWidth(std::string_view utf8) {
        int characters = 0;
        for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return 8 * characters;
    }
    // The outline of the ellipse alone, inside nothing filled; the box as for ellipse. The
    // default draws it as a polygon of 36 lines with the pen.
    virtual void ellipseOutline(int left, int top, int right, int bottom) {
        const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
        const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
        for (int i = 0; i <= 36; ++i) {
            const double a = i * 3.14159265358979324 / 18;
            const int x = static_cast<int>(std::lround(cx + rx * std::cos(a)));
            const int y = static_cast<int>(std::lround(cy + ry * std::sin(a)));
            if (i == 0)
                moveTo(x, y);
            else
                lineTo(x, y);
        }
    }
};

}  // namespace mg::paint
