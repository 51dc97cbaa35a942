#pragma once
// Whether a refusal line fits the message label of its dialog in the window font, on one
// line: the label is as wide as its template says, and a longer text would be cut.
#include <gtest/gtest.h>

#include <string>

#include <QFontMetrics>
#include <QString>

#include "shell/framework/dialog.h"
#include "shell/framework/font.h"

namespace mg {

inline ::testing::AssertionResult FitsMessageLabel(const fw::Dialog& dialog, int labelId, const std::string& text) {
    const QFont font = fw::WindowFont();
    const fw::DialogBaseUnits base = fw::BaseUnits(font);
    for (const res::ControlTemplate& c : dialog.dialogTemplate().controls) {
        if (c.id != labelId) continue;
        const int width = fw::DialogUnitsToPixelsX(c.cx, base);
        const int height = fw::DialogUnitsToPixelsY(c.cy, base);
        const QFontMetrics metrics(font);
        const int need = metrics.horizontalAdvance(QString::fromStdString(text));
        if (need <= width && metrics.height() <= height) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << text << "\" needs " << need << " x " << metrics.height()
                                             << " pixels, the label has " << width << " x " << height;
    }
    return ::testing::AssertionFailure() << "no label " << labelId;
}

}  // namespace mg
