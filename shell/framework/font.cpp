#include "shell/framework/font.h"

#include <cstdlib>

#include <QFontMetrics>

namespace mg::fw {

QFont WindowFont() {
    static const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleStrategy(QFont::NoAntialias);
        f.setHintingPreference(QFont::PreferFullHinting);
        int bestSize = 12;
        int bestError = 1 << 30;
        for (int px = 8; px <= 20; ++px) {
            f.setPixelSize(px);
            const int error = std::abs(QFontMetrics(f).height() - 16);
            if (error < bestError) {
                bestError = error;
                bestSize = px;
            }
        }
        f.setPixelSize(bestSize);
        return f;
    }();
    return font;
}

DialogBaseUnits BaseUnits(const QFont& font) {
    // The platform's rule: the extent of the 52 letters, halved and rounded.
    const QFontMetrics metrics(font);
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogBaseUnits base;
    base.x = (extent / 26 + 1) / 2;
    base.y = metrics.height();
    return base;
}

namespace {
// Rounded a * b / c, as the platform's MulDiv.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}
}  // namespace

int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base) { return MulDiv(units, base.x, 4); }
int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base) { return MulDiv(units, base.y, 8); }

}  // namespace mg::fw
