#pragma once
// The protocol drawing of one observation: the disk with its spots, the spot table, the
// legend, the limb scale, the celestial cross and the rotation axis, painted on any
// paint device. Painting only reads the observation.
#include <cstdint>
#include <functional>
#include <string>

#include "data/observation.h"
#include "paint/paintdevice.h"

namespace mg {

// The spot table along the bottom of the client area: the rows of numbers, b and l, each
// TableRowHeight high, in TableColumns columns of DrawingLayout::columnWidth from x =
// TableLeft (column 0 holds the row names, columns 1 to 20 the spots).
inline constexpr int TableRowHeight = 15;
inline constexpr int TableHeight = 3 * TableRowHeight;
inline constexpr int TableLeft = 5;
inline constexpr int TableColumns = 21;
// An observation of more than 20 groups fills the table band by band, each band a table of
// its own of 20 groups: groups 1-20, 21-40, ... A window shows one band at a time, above it a
// strip naming it ("◀ skupiny 21–40 z 45 ▶", the arrows in the strip's first and last
// columns); paper shows every band, one under another.
inline constexpr int BandGroups = TableColumns - 1;
inline constexpr int BandLabelHeight = 18;  // the strip a click turns the band in
// Bands the observation's groups take, at least one.
int TableBands(const Observation& o);
// The band that holds group i (1..), from 0.
inline constexpr int BandOf(int group) { return group >= 1 ? (group - 1) / BandGroups : 0; }
// The height of a drawing on paper laid out for clientHeight: every band beyond the first
// adds its rows below the drawing.
int PaperDrawingHeight(const Observation& o, int clientHeight);
// A table text's cell may be as high as its row and the line below it, which is drawn
// over it; its digits stay a pixel clear of both lines.
inline constexpr int TableTextHeight = TableRowHeight + 1;
// A spot cell's texts start two pixels right of the cell's line, so that a blank column
// parts the line from a minus sign, which would otherwise read as part of it.
inline constexpr int CellTextInset = 2;
// The legend's values start here, or after the widest label where that is wider.
inline constexpr int LegendValueX = 20;
// Digits are read at this height (rows of ink) and up; the table keeps to faces that reach
// it wherever the window is as large as a new one or larger.
inline constexpr int ReadableDigitHeight = 8;

// The fill of spot i (1..255) on the disk and in its table cell; each component wraps in
// 8 bits: spot 4 is 44, 132, 90.
paint::Rgb SpotColour(int i);

// Relative luminance and contrast ratio of two colours (WCAG 2.1, 1.4.3): 1 for equal
// colours, 21 for black on white.
double RelativeLuminance(paint::Rgb c);
double ContrastRatio(paint::Rgb a, paint::Rgb b);
// Black or white, whichever contrasts more with `background`. One of them always reaches
// 4.5 : 1, since the two ratios meet at a luminance of about 0.18, where both are 4.58.
paint::Rgb ReadableTextColour(paint::Rgb background);

// Disk centre and radius and the spot-table column width for one client size, in pixels.
// The defaults are those of a new window before its first size change.
struct DrawingLayout {
    std::int16_t centreX = 220, centreY = 220, drawnRadius = 180;
    std::uint8_t columnWidth = 22;
    friend bool operator==(const DrawingLayout&, const DrawingLayout&) = default;
};

// cx = W div 2, cy = H div 2 - 25, R = Round(0.8 * min(cx, cy)), w = (W - 5) div 21 kept
// in 8 bits. Defined for every size: a tiny window gives w = 0 and R <= 0.
DrawingLayout ComputeLayout(std::uint16_t clientWidth, std::uint16_t clientHeight);

// Window caption for the observation: "Maculograf  5.leden 1997  9: 5 UT" (UTF-8);
// numbers right-aligned with spaces, never zeros.
std::string DrawingCaption(const Observation& o);

// What the drawing can show over the disk besides the observation itself; all off by
// default, so that the drawing is the plain protocol.
struct DrawingOverlays {
    int gridStep = 0;                       // degrees between heliographic grid lines; 0: no grid
    const Observation* previous = nullptr;  // its groups carried to this observation's time; null: none
    // The date and time UT in the top right corner, as paper shows it: a window has them
    // in its caption, a sheet of paper only on itself.
    bool instant = false;
    bool groupClasses = false;  // each group's class beside its number on the disk
    // The band of the table shown (from 0), or every band, at the bottom of the area painted.
    static constexpr int AllBands = -1;
    int tableBand = AllBands;
};

// The observation's date and time as paper shows them: "30. dubna 2024 9:05 UT".
std::string DrawingInstant(const Observation& o);

// A name for a file of the drawing, from what the caption says but without the dots and
// colons that file dialogs take for an extension or refuse: "Maculograf 2024-04-30 09-05 UT".
std::string DrawingFileName(const Observation& o);

// Paints the whole drawing for a client area of clientWidth x clientHeight, all but the
// caption, which the window sets from DrawingCaption. selectedSpot 0 or above spotCount
// selects nothing.
void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight);
// The same with overlays: the heliographic grid and the carried groups lie on the disk
// under the spots; the table, legend, scale, cross and axis are drawn over them as always.
void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight, const DrawingOverlays& overlays);
// The same with `underDisk` painted on the disk before anything else (a scanned drawing).
void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight, const DrawingOverlays& overlays,
                  const std::function<void(paint::PaintDevice&)>& underDisk);

// Grid and ring colours, for tests and for a legend.
inline constexpr paint::Rgb GridColour{215, 170, 70};
inline constexpr paint::Rgb GridHeavyColour{150, 90, 20};
inline constexpr paint::Rgb CarriedColour{0, 60, 200};
// Radius of a carried group's ring, pixels: a little larger than a spot's symbol.
inline constexpr int CarriedRingRadius = 8;

}  // namespace mg
