#include "drawing/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/carriedgroups.h"
#include "data/cp1250.h"
#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "geometry/grid.h"
#include "geometry/numtext.h"
#include "i18n/dates.h"
#include "i18n/translate.h"

namespace mg {
namespace {

using paint::Rgb;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb DiskColour{255, 255, 175};
constexpr Rgb LegendBackground{240, 240, 240};
constexpr Rgb Green{0, 255, 0};

// Every number of the drawing goes through a 10-character text buffer.
constexpr std::size_t NumberTextSize = 10;

std::string Cut(std::string s) {
    if (s.size() > NumberTextSize) s.resize(NumberTextSize);
    return s;
}

// Rounded to tenths first, so that the text shows the rounded value with one decimal.
std::string Tenths(long double v) { return Cut(FormatFixed(static_cast<long double>(Round(v * 10)) / 10, 1)); }

std::string Degrees(double radians) {
    return Cut(FormatFixed(static_cast<long double>(Round(radians * 1800.0L / Pi)) / 10, 1));
}

std::size_t Characters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The faces a table text may take, largest first: the device's own font, its condensed
// cut, then condensed sizes down to the smallest that still shows digits apart.
constexpr int LargestTableFace = 13, SmallestTableFace = 6;

std::vector<paint::TextFace> TableFaces() {
    std::vector<paint::TextFace> faces{{0, false}, {0, true}};
    for (int px = LargestTableFace; px >= SmallestTableFace; --px) faces.push_back({px, true});
    return faces;
}

// A face fits a cell when every text's advance fits its width, its line the rows of text
// a cell may take, and its digits the row between its lines with a pixel to spare on
// either side.
bool Fits(paint::PaintDevice& dc, std::span<const std::string> texts, int width) {
    return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) {
        const paint::TextExtent e = dc.textExtent(t);
        return e.width <= width && e.height <= TableTextHeight && e.digitHeight <= TableRowHeight - 4;
    });
}

bool Readable(paint::PaintDevice& dc) { return dc.textExtent("0").digitHeight >= ReadableDigitHeight; }

// Sets the largest face in which every text fits `width`, among the readable faces only
// when `readableOnly`; false (with the smallest face set) when none does.
bool FitFace(paint::PaintDevice& dc, std::span<const std::string> texts, int width, bool readableOnly) {
    for (const paint::TextFace& face : TableFaces()) {
        dc.setTextFace(face);
        if (readableOnly && !Readable(dc)) return false;
        if (Fits(dc, texts, width)) return true;
    }
    return false;
}

std::string FirstLetter(const std::string& utf8) {
    std::size_t end = utf8.empty() ? 0 : 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    return utf8.substr(0, end);
}

// The widest texts a cell of the table must hold whatever the data: a latitude, a
// longitude and a spot number (kept in 8 bits), in tenths and in whole degrees.
constexpr std::array<const char*, 3> WidestSpotTexts = {"-88.8", "359.9", "255"};
constexpr std::array<const char*, 3> WidestWholeTexts = {"-89", "360", "255"};

std::string Whole(long double value) { return Cut(FormatInt(static_cast<long long>(Round(value)), 1)); }

// How the spot cells show their numbers: in tenths, or in whole degrees where a column is
// too narrow for tenths in a readable face (the networks report whole degrees, and the
// selected spot's full values are in the window's tooltip).
enum class CellForm { Tenths, Whole, Fitted };

// Chooses and sets the table's face: tenths in the largest readable face that holds
// them, else whole degrees in a readable face; only in a window below its default size,
// where neither is readable, a smaller face (CellForm::Fitted), each text then shown as
// far as it fits.
CellForm ChooseCellForm(paint::PaintDevice& dc, std::span<const std::string> tenths, int width) {
    if (FitFace(dc, tenths, width, true)) return CellForm::Tenths;
    const std::vector<std::string> whole(WidestWholeTexts.begin(), WidestWholeTexts.end());
    if (FitFace(dc, whole, width, true)) return CellForm::Whole;
    FitFace(dc, tenths, width, false);
    return CellForm::Fitted;
}

// A text that does not fit its cell is shown in whole degrees, and left out when even
// that is too wide: an empty cell misleads nobody, a cut number does.
std::string CellText(paint::PaintDevice& dc, const std::string& text, long double value, int width, CellForm form) {
    if (form == CellForm::Whole) return Whole(value);
    if (form == CellForm::Tenths || dc.textExtent(text).width <= width) return text;
    const std::string whole = Whole(value);
    if (dc.textExtent(whole).width <= width) return whole;
    return {};
}

// The top of a text's cell that puts its digits' last row one blank row above the line
// below the table row starting at rowTop (the row's line), never above that line. The
// digits of a face that fits stand clear of both lines; an accent above a row name's
// letter, two rows above the digits, still does.
int CellTop(paint::PaintDevice& dc, int rowTop) {
    const paint::TextExtent e = dc.textExtent("0");
    return std::max(rowTop, rowTop + TableRowHeight - 1 - e.digitTop - e.digitHeight);
}

void Line(paint::PaintDevice& dc, int x1, int y1, int x2, int y2) {
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
}

void Circle(paint::PaintDevice& dc, int x, int y, int radius) {
    dc.ellipse(x - radius, y - radius, x + radius, y + radius);
}

// Where a band of the table lies: its bottom line, the first group it shows, how many.
struct Band {
    int bottom = 0, first = 1, count = 0;
};

// The bands painted: the one shown at the bottom of the area, or every band with the last
// at the bottom.
std::vector<Band> BandsPainted(const Observation& o, int n, int tableBand, int h) {
    const int bands = TableBands(o);
    const auto band = [&](int b, int bottom) {
        const int first = b * BandGroups + 1;
        return Band{bottom, first, std::clamp(n - first + 1, 0, BandGroups)};
    };
    if (tableBand != DrawingOverlays::AllBands) return {band(std::clamp(tableBand, 0, bands - 1), h)};
    std::vector<Band> out;
    for (int b = 0; b < bands; ++b) out.push_back(band(b, h - (bands - 1 - b) * TableHeight));
    return out;
}

void PaintSpots(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& l, std::uint8_t selectedSpot, int n,
                std::span<const Band> bands) {
    const int cx = l.centreX, cy = l.centreY, r = l.drawnRadius, w = l.columnWidth;

    // One face for the whole table, chosen so that the widest value fits a cell from a
    // blank column after its own line to a pixel before the next column's line.
    std::vector<std::string> widest(WidestSpotTexts.begin(), WidestSpotTexts.end());
    for (int i = 1; i <= n; ++i) {
        if (!o.spots[i]) continue;
        const Spot& s = o.spot(i);
        for (std::string t : {Tenths(s.latitude.value()), Tenths(s.longitude.value())})
            if (Characters(t) > 5) widest.push_back(std::move(t));
    }
    const int textWidth = w - 1 - CellTextInset;
    const CellForm form = ChooseCellForm(dc, widest, textWidth);
    const CellForm numberForm = form == CellForm::Whole ? CellForm::Tenths : form;  // a number is whole already
    // Where a text's cell starts below its row's line, the same in every row.
    const int offset = CellTop(dc, 0);

    for (int i = 1; i <= n; ++i) {
        if (!o.spots[i]) continue;
        const Spot& s = o.spot(i);
        const Rgb colour = i == selectedSpot ? Black : SpotColour(i);
        dc.setBkColor(colour);
        dc.setBrush(colour);
        dc.setTextColor(ReadableTextColour(colour));

        const long double q = s.positionAngle.value();
        const long double d = s.distance.value();
        const int x = cx + static_cast<int>(Round(std::sin(q) * d * r));
        const int y = cy - static_cast<int>(Round(std::cos(q) * d * r));
        Circle(dc, x, y, 5);

        // Every group is on the disk; its cell only where its band is painted.
        const auto band = std::find_if(bands.begin(), bands.end(),
                                       [i](const Band& b) { return i >= b.first && i < b.first + b.count; });
        if (band == bands.end()) continue;
        const int top = band->bottom - TableHeight;
        // The cell's outline in its own colour: the table's lines are drawn over its edges,
        // and a second line inside them would take the column its texts need.
        const int column = i - band->first + 1;
        const int left = column * w + TableLeft;
        dc.setPen(colour);
        dc.rectangle(left, top, (column + 1) * w + TableLeft, band->bottom);
        dc.setPen(Black);
        const int textX = left + CellTextInset;
        dc.textOut(textX, top + offset, CellText(dc, Cut(FormatInt(s.number, 2)), s.number, textWidth, numberForm));
        dc.textOut(textX, top + TableRowHeight + offset,
                   CellText(dc, Tenths(s.latitude.value()), s.latitude.value(), textWidth, form));
        dc.textOut(textX, top + 2 * TableRowHeight + offset,
                   CellText(dc, Tenths(s.longitude.value()), s.longitude.value(), textWidth, form));
    }
    dc.setTextFace({});
}

// Above a window's band, which groups it shows of how many, between the arrows that a
// click turns to the band before and after it.
void PaintBandLabel(paint::PaintDevice& dc, const Band& band, int n, int w) {
    dc.setBkColor(White);
    dc.setTextColor(Black);
    const std::string text = i18n::Arg(i18n::Tr("window", "skupiny %1–%2 z %3"),
                                       {FormatInt(band.first), FormatInt(band.first + band.count - 1), FormatInt(n)});
    // The line ends a blank row above the table's top line, descenders included.
    const int top = band.bottom - TableHeight - 1 - dc.textExtent(text).height;
    const auto centred = [&](const std::string& arrow, int column) {
        dc.textOut(column * w + TableLeft + (w - dc.textExtent(arrow).width) / 2, top, arrow);
    };
    centred("\u25C0", 0);
    centred("\u25B6", BandGroups);
    dc.textOut(w + TableLeft + CellTextInset, top, text);
}

void PaintLegend(paint::PaintDevice& dc, const Observation& o) {
    dc.setBkColor(LegendBackground);
    dc.setTextColor(Black);
    // "CR", the Carrington rotation: a bare "R" reads as a relative number.
    const std::string rows[6][2] = {
        {"O:", Cp1250ToUtf8(o.observerName())},
        // Cut, not rounded: the 8-decimal text keeps its first 10 characters.
        {"J:", Cut(FormatFixed(o.julianDate, 8))},
        {"CR", Cut(FormatInt(o.rotationNumber))},
        {"L:", Degrees(o.angles.l0)},
        {"B:", Degrees(o.angles.b0)},
        {"P:", Degrees(o.angles.p)},
    };
    // The values start in one column, a few pixels after the widest label.
    int labels = 0;
    for (const auto& row : rows) labels = std::max(labels, dc.textExtent(row[0]).width);
    const int valueX = std::max(LegendValueX, 5 + labels + 3);
    for (int row = 0; row < 6; ++row) {
        dc.textOut(5, 20 * row, rows[row][0]);
        dc.textOut(valueX, 20 * row, rows[row][1]);
    }
}

// Right-aligned in the top right corner, clear of the limb scale at every size.
void PaintInstant(paint::PaintDevice& dc, const Observation& o, int clientWidth) {
    const std::string text = DrawingInstant(o);
    dc.setBkColor(White);
    dc.setTextColor(Black);
    dc.textOut(clientWidth - 5 - dc.textExtent(text).width, 0, text);
}

// Ticks start on the limb and point outwards; the rounded limb point is scaled and
// rounded again, so that every tick of a direction lies on one ray of whole pixels.
void PaintLimbScale(paint::PaintDevice& dc, const DrawingLayout& l) {
    const int cx = l.centreX, cy = l.centreY;
    const long double r = l.drawnRadius;
    for (int i = 0; i <= 360; ++i) {
        const long double a = i * Pi / 180;
        const auto x = Round(std::sin(a) * r);
        const auto y = Round(std::cos(a) * r);
        const long double f = i % 5 == 0 ? 1.1L : 1.05L;
        Line(dc, cx + static_cast<int>(x), cy + static_cast<int>(y), cx + static_cast<int>(Round(f * x)),
             cy + static_cast<int>(Round(f * y)));
    }
}

void PaintCross(paint::PaintDevice& dc, const DrawingLayout& l) {
    const int cx = l.centreX, cy = l.centreY;
    const int r12 = static_cast<int>(Round(1.2L * l.drawnRadius));
    const int r11 = static_cast<int>(Round(1.1L * l.drawnRadius));
    Line(dc, cx - r12, cy, cx + r12, cy);
    Line(dc, cx, cy, cx, cy - r11);
    dc.textOut(cx - r12, cy - 8, "W");
    dc.textOut(cx + r12, cy - 8, "E");
    dc.textOut(cx - 5, cy + r11, "S");
    dc.textOut(cx - 5, cy - r12, "N");
}

// The axis and the equator ends turn with P; a positive P turns them clockwise.
void PaintAxis(paint::PaintDevice& dc, const DrawingLayout& l, double p) {
    const int cx = l.centreX, cy = l.centreY;
    const long double r = l.drawnRadius;
    const long double minusP = -static_cast<long double>(p);
    const int dx = static_cast<int>(Round(std::sin(minusP) * 1.2L * r));
    const int dy = static_cast<int>(Round(std::cos(minusP) * 1.2L * r));

    Line(dc, cx + dx, cy + dy, cx - dx, cy - dy);
    dc.setBrush(Green);
    dc.setBkColor(Green);
    Circle(dc, cx + dx, cy + dy, 10);
    dc.textOut(cx + dx - 5, cy + dy - 8, "S");
    Circle(dc, cx - dx, cy - dy, 10);
    dc.textOut(cx - dx - 4, cy - dy - 8, "N");

    const int ix = static_cast<int>(Round(dx / 1.2L));
    const int iy = static_cast<int>(Round(dy / 1.2L));
    Line(dc, cx - dy, cy + dx, cx - iy, cy + ix);
    Line(dc, cx + dy, cy - dx, cx + iy, cy - ix);
    Circle(dc, cx - dy, cy + dx, 10);
    dc.textOut(cx - dy - 4, cy + dx - 8, "W");
    Circle(dc, cx + dy, cy - dx, 10);
    dc.textOut(cx + dy - 7, cy - dx - 8, "E");
}

// A point of the disk in radius units to client pixels, as the spots are placed.
std::pair<int, int> ToPixels(const DrawingLayout& l, double x, double y) {
    return {l.centreX + static_cast<int>(Round(static_cast<long double>(x) * l.drawnRadius)),
            l.centreY - static_cast<int>(Round(static_cast<long double>(y) * l.drawnRadius))};
}

void PaintGrid(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& l, int step) {
    for (const GridLine& line : HeliographicGrid(o.angles, step)) {
        dc.setPen(line.heavy ? GridHeavyColour : GridColour);
        dc.setLineWidth(line.heavy ? 2 : 1);
        for (const auto& run : line.runs) {
            auto [x0, y0] = ToPixels(l, run.front().x, run.front().y);
            dc.moveTo(x0, y0);
            for (std::size_t i = 1; i < run.size(); ++i) {
                const auto [x, y] = ToPixels(l, run[i].x, run[i].y);
                if (x == x0 && y == y0) continue;  // nothing to draw, and no dot of a wide pen
                dc.lineTo(x, y);
                x0 = x, y0 = y;
            }
        }
    }
    dc.setLineWidth(1);
    dc.setPen(Black);
}

// Hollow rings with the group numbers, where the previous observation's groups stand now.
void PaintCarriedGroups(paint::PaintDevice& dc, const Observation& previous, const Observation& o,
                        const DrawingLayout& l) {
    dc.setPen(CarriedColour);
    dc.setTextColor(CarriedColour);
    dc.setBkColor(DiskColour);
    for (const CarriedGroup& g : CarryGroups(previous, o)) {
        const long double q = g.place.positionAngle * Pi / 180;
        const long double d = g.place.distance;
        const int x = l.centreX + static_cast<int>(Round(std::sin(q) * d * l.drawnRadius));
        const int y = l.centreY - static_cast<int>(Round(std::cos(q) * d * l.drawnRadius));
        dc.ellipseOutline(x - CarriedRingRadius, y - CarriedRingRadius, x + CarriedRingRadius, y + CarriedRingRadius);
        dc.textOut(x + CarriedRingRadius, y - CarriedRingRadius - 8, FormatInt(g.number));
    }
    dc.setPen(Black);
}

void PaintTableFrame(paint::PaintDevice& dc, int w, int h) {
    dc.setBkColor(White);
    dc.setTextColor(Black);
    // The row names fill the header column up to a pixel before its line.
    const std::array<std::string, 3> names = {i18n::Tr("window", "číslo"), "b:", "l:"};
    const int width = w + TableLeft - 2;
    // In a column too narrow for the whole word in a readable face, its first letter names
    // the row; only where no face is readable, the word in a smaller one.
    bool fitted = FitFace(dc, names, width, true);
    const std::array<std::string, 3> letters = {FirstLetter(names[0]), names[1], names[2]};
    const bool initial = !fitted && FitFace(dc, letters, width, true);
    if (!fitted && !initial) fitted = FitFace(dc, names, width, false);
    for (int row = 0; row < 3; ++row) {
        const std::string& name = names[static_cast<std::size_t>(row)];
        const std::string text = initial                                        ? letters[static_cast<std::size_t>(row)]
                                 : fitted || dc.textExtent(name).width <= width ? name
                                                                                : FirstLetter(name);
        dc.textOut(0, CellTop(dc, h - TableHeight + row * TableRowHeight), text);
    }
    dc.setTextFace({});
    for (int i = 1; i <= TableColumns; ++i) Line(dc, i * w + TableLeft, h - TableHeight, i * w + TableLeft, h);
    for (int y : {h - TableRowHeight, h - 2 * TableRowHeight, h - TableHeight})
        Line(dc, 0, y, TableColumns * w + TableLeft, y);
}

// The McIntosh class, else the Zurich class; empty when neither is recorded.
std::string ClassText(const GroupDetails& d) {
    if (d.mcintosh) return d.mcintosh->text();
    if (d.zurich) return std::string(1, ZurichLetter(*d.zurich));
    return {};
}

// Beside each classified group on the disk, its number and class ("3 Dao").
void PaintGroupClasses(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& l, int n) {
    dc.setTextColor(Black);
    dc.setBkColor(DiskColour);
    for (int i = 1; i <= n; ++i) {
        if (!o.spots[i]) continue;
        const Spot& s = o.spot(i);
        const std::string text = ClassText(s.details);
        if (text.empty()) continue;
        const long double q = s.positionAngle.value();
        const long double d = s.distance.value();
        const int x = l.centreX + static_cast<int>(Round(std::sin(q) * d * l.drawnRadius));
        const int y = l.centreY - static_cast<int>(Round(std::cos(q) * d * l.drawnRadius));
        dc.textOut(x + 7, y - 8, FormatInt(s.number) + " " + text);
    }
}

}  // namespace

Rgb SpotColour(int i) {
    return Rgb{static_cast<std::uint8_t>(100 + 50 * i), static_cast<std::uint8_t>(44 + 22 * i),
               static_cast<std::uint8_t>(30 + 15 * i)};
}

double RelativeLuminance(Rgb c) {
    // WCAG 2.x: each sRGB component linearised, then weighted by the eye's response.
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableTextColour(Rgb background) {
    return ContrastRatio(Black, background) > ContrastRatio(White, background) ? Black : White;
}

int TableBands(const Observation& o) {
    const int n = std::clamp<int>(o.spotCount, 0, MaxGroups);
    return std::max(1, (n + BandGroups - 1) / BandGroups);
}

int PaperDrawingHeight(const Observation& o, int clientHeight) {
    return clientHeight + (TableBands(o) - 1) * TableHeight;
}

DrawingLayout ComputeLayout(std::uint16_t clientWidth, std::uint16_t clientHeight) {
    DrawingLayout l;
    l.centreX = static_cast<std::int16_t>(clientWidth / 2);
    l.centreY = static_cast<std::int16_t>(clientHeight / 2 - 25);
    const int smaller = std::min<int>(l.centreX, l.centreY);
    l.drawnRadius = static_cast<std::int16_t>(Round(0.8L * smaller));
    // Truncating division: widths below 26 pixels, and below 5, give 0.
    l.columnWidth = static_cast<std::uint8_t>((static_cast<int>(clientWidth) - TableLeft) / TableColumns);
    return l;
}

std::string DrawingInstant(const Observation& o) {
    const int minute = o.time.minute;
    return i18n::LongDate(o.date.day, o.date.month, o.date.year) + " " + std::to_string(o.time.hour) + ":" +
           (minute >= 0 && minute < 10 ? "0" : "") + std::to_string(minute) + " UT";
}

std::string DrawingFileName(const Observation& o) {
    const auto two = [](int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); };
    return "Maculograf " + std::to_string(o.date.year) + "-" + two(o.date.month + 1) + "-" + two(o.date.day) + " " +
           two(o.time.hour) + "-" + two(o.time.minute) + " UT";
}

std::string DrawingCaption(const Observation& o) {
    return "Maculograf " + i18n::LongDate(o.date.day, o.date.month, o.date.year) + " " + FormatInt(o.time.hour, 2) +
           ":" + FormatInt(o.time.minute, 2) + " UT";
}

void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight) {
    PaintDrawing(dc, o, layout, selectedSpot, clientWidth, clientHeight, DrawingOverlays{});
}

void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight, const DrawingOverlays& overlays) {
    PaintDrawing(dc, o, layout, selectedSpot, clientWidth, clientHeight, overlays, {});
}

void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight, const DrawingOverlays& overlays,
                  const std::function<void(paint::PaintDevice&)>& underDisk) {
    // The table and the disk follow the layout; H places the table, W the instant on paper.
    const int h = clientHeight;
    // A day of counts has no positions: no disk, its counts beside the legend.
    if (o.details->kind == ObservationKind::CountOnly) {
        PaintLegend(dc, o);
        dc.setTextColor(Black);
        dc.setBkColor(White);
        dc.textOut(layout.centreX - layout.drawnRadius, layout.centreY,
                   i18n::Arg(i18n::Tr("window", "Jen počty, bez kresby: g %1, f %2"),
                             {FormatInt(o.details->counts.g), FormatInt(o.details->counts.f)}));
        return;
    }
    const int w = layout.columnWidth;
    const int n = std::clamp<int>(o.spotCount, 0, MaxGroups);
    const std::vector<Band> bands = BandsPainted(o, n, overlays.tableBand, h);

    dc.setPen(Black);
    dc.setBrush(DiskColour);
    Circle(dc, layout.centreX, layout.centreY, layout.drawnRadius);
    if (underDisk) underDisk(dc);
    if (overlays.gridStep > 0) PaintGrid(dc, o, layout, overlays.gridStep);
    if (overlays.previous) PaintCarriedGroups(dc, *overlays.previous, o, layout);
    dc.setTextColor(White);

    PaintSpots(dc, o, layout, selectedSpot, n, bands);
    if (overlays.groupClasses) PaintGroupClasses(dc, o, layout, n);

    dc.setBrush(White);
    // The blank column after the last spot of the bottom band reaches one pixel past the
    // column and five below the client area, as it always has.
    const int m = bands.back().count;
    dc.rectangle((m + 1) * w + TableLeft, h - TableHeight, (m + 2) * w + TableLeft + 1, h + 5);

    PaintLegend(dc, o);
    if (overlays.instant) PaintInstant(dc, o, clientWidth);

    dc.setPen(Black);
    PaintLimbScale(dc, layout);
    PaintCross(dc, layout);
    PaintAxis(dc, layout, o.angles.p);
    for (const Band& band : bands) PaintTableFrame(dc, w, band.bottom);
    if (overlays.tableBand != DrawingOverlays::AllBands && TableBands(o) > 1) PaintBandLabel(dc, bands.front(), n, w);
}

}  // namespace mg
