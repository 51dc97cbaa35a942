#pragma once
// The small device-context interface all painting goes through, so the same drawing
// code paints a window, an image, a PDF, a printer page and a test recorder. No Qt here.
#include <cstdint>
#include <string>
#include <string_view>

namespace mg::paint {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The face of the texts that follow: the device's own font, or a size and width of it
// for cells that must hold their text in few pixels.
struct TextFace {
    int pixelSize = 0;  // em height in pixels; 0: the size of the device's own font
    bool condensed = false;
    friend bool operator==(const TextFace&, const TextFace&) = default;
};

// The cell that textOut fills for a text: its advance and its line height, in pixels.
struct TextExtent {
    int width = 0, height = 0;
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
    // The initial face is the device's own font, TextFace{}. A device with one font keeps it.
    virtual void setTextFace(TextFace face) { (void)face; }
    // The cell textOut would fill for `utf8` in the current face. A device that cannot
    // measure answers for a font of 8 by 16 pixels per character.
    virtual TextExtent textExtent(std::string_view utf8) const {
        int characters = 0;
        for (char c : utf8)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
        return TextExtent{8 * characters, 16};
    }
    // Copies the bitmap resource `name` (e.g. "FILEOPEN") unchanged with its top-left at (x, y).
    virtual void drawBitmap(int x, int y, std::string_view name) = 0;
};

}  // namespace mg::paint
