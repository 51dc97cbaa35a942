#include "shell/dialogs/sheetdialog.h"

#include <optional>
#include <utility>

#include "geometry/numtext.h"
#include "resources/controls.h"
#include "shell/dialogs/fieldtext.h"

namespace mg {

namespace {
using namespace ctl::sheet;
constexpr int LargestGridStep = 90;  // degrees: the equator and the central meridian alone
}  // namespace

SheetDialog::SheetDialog(fw::Window* parent, std::string instant, double initialRadius, int initialGrid,
                         std::vector<SheetPaperChoice> papers, int initialPaper)
    : fw::Dialog(parent, "PROTOKOL"),
      radiusCm(initialRadius),
      gridStep(initialGrid),
      paper(initialPaper),
      instant_(std::move(instant)),
      papers_(std::move(papers)) {}

void SheetDialog::setupDialog() {
    setItemText(InstantLabel, instant_);
    setItemText(RadiusEdit, FormatFixed(radiusCm, 1, 2));
    setItemText(GridEdit, FormatInt(gridStep));
    for (const SheetPaperChoice& p : papers_) addString(PaperList, p.name);
    setCurSel(PaperList, paper >= 0 && paper < static_cast<int>(papers_.size()) ? paper : 0);
    LimitToFieldWidth(*this, RadiusEdit);
    LimitToFieldWidth(*this, GridEdit);
}

void SheetDialog::ok() {
    const int chosenPaper = curSel(PaperList);
    if (chosenPaper < 0 || chosenPaper >= static_cast<int>(papers_.size())) {
        setFocus(PaperList);
        return;
    }
    const std::optional<long double> radius = ReadRealField(*this, RadiusEdit);
    if (!radius || *radius <= 0 || *radius > papers_[static_cast<std::size_t>(chosenPaper)].largestRadiusCm) {
        setFocus(RadiusEdit);
        return;
    }
    const std::optional<std::int16_t> grid = ReadSignedField(*this, GridEdit);
    if (!grid || *grid < 0 || *grid > LargestGridStep) {
        setFocus(GridEdit);
        return;
    }
    radiusCm = static_cast<double>(*radius);
    gridStep = *grid;
    paper = chosenPaper;
    endDialog(1);
}

}  // namespace mg
