#pragma once
// The one font of the program: window painting, the dialogs, and the pictures that
// `maculograf-cli render` writes all use it, so their text cells agree pixel for pixel.
#include <QFont>

namespace mg::fw {

// DejaVu Sans without antialiasing, at the pixel size whose line height comes closest
// to 16 pixels (the height of the system font the drawing's text offsets were made for).
QFont WindowFont();

// Dialog base units of a font: the average width of the letters and the line height.
// A dialog unit is a quarter of the first horizontally and an eighth of the second vertically.
struct DialogBaseUnits {
    int x = 8;
    int y = 16;
};
DialogBaseUnits BaseUnits(const QFont& font);
int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base);
int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base);

}  // namespace mg::fw
