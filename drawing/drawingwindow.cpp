#include "drawing/drawingwindow.h"

#include "drawing/scanunderlay.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QString>
#include <QWidget>

#include "data/archive.h"
#include "data/observation_geometry.h"
#include "data/zorfile.h"
#include "data/zorloss.h"
#include "drawing/archiveload.h"
#include "drawing/filecommands.h"
#include "drawing/texts.h"
#include "geometry/evaluation.h"
#include "shell/dialogs/almanacvaluesdialog.h"
#include "shell/dialogs/deletedialog.h"
#include "shell/dialogs/headerdialog.h"
#include "shell/dialogs/spotdialog.h"
#include "shell/framework/messages.h"
#include "shell/overlaychoice.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"

namespace mg {

namespace {

// Spot distances are typed in centimetres on the protocol and stored as a fraction of
// the disk radius. A radius of 0 (possible in a file) stores 0 rather than dividing by it.
Real48 DistanceFraction(long double centimetres, long double radius) {
    return radius != 0 ? Real48(centimetres / radius) : Real48();
}

// Takes `o` out of the links of its series (it keeps its series pointer).
void Unlink(Observation* o, Observation*& head) {
    if (o->prev != nullptr)
        o->prev->next = o->next;
    else
        head = o->next;
    if (o->next != nullptr) o->next->prev = o->prev;
    o->prev = o->next = nullptr;
}

// Defined with saving, below.
bool ArchiveTarget(const std::string& path);

// Steps kept for undoing; older ones are dropped.
constexpr int UndoLimit = 500;

// The smallest n of "Bez názvu n" that no other window without a file shows.
int FreeUntitledNumber(const fw::MdiFrame* frame, const DrawingWindow* self) {
    std::vector<int> taken;
    if (frame != nullptr)
        for (const fw::Window* w : frame->children())
            if (const auto* d = dynamic_cast<const DrawingWindow*>(w); d && d != self && d->shownFile().empty())
                taken.push_back(d->untitledNumber());
    int n = 1;
    while (std::find(taken.begin(), taken.end(), n) != taken.end()) ++n;
    return n;
}

}  // namespace

DrawingWindow::DrawingWindow(fw::MdiFrame* frame, const ObserverList& observers, const Clock& clock)
    : fw::MdiChild(frame, std::string(texts::AppTitle)),
      observers_(observers),
      series_(std::make_unique<Series>(clock)),
      gridShown_(TheOverlayChoice().grid),
      previousGroupsShown_(TheOverlayChoice().previousGroups),
      groupClassesShown_(TheOverlayChoice().groupClasses) {
    firstObservation = currentObservation = Observation::create(*series_, nullptr);
    // As for a new observation of a series: the orientation for the clock's instant.
    ComputeObservationGeometry(*currentObservation);
    // Nothing typed yet: closing loses nothing.
    series_->modified = false;
    untitledNumber_ = FreeUntitledNumber(frame, this);
    undoStack_ = std::make_unique<QUndoStack>();
    undoStack_->setUndoLimit(UndoLimit);
    bindHandlers();
}

DrawingWindow::DrawingWindow(fw::MdiFrame* frame, const ObserverList& observers, std::unique_ptr<Series> series,
                             Observation* first, Observation* current)
    : fw::MdiChild(frame, std::string(texts::AppTitle)),
      observers_(observers),
      series_(series ? std::move(series) : std::make_unique<Series>()),
      gridShown_(TheOverlayChoice().grid),
      previousGroupsShown_(TheOverlayChoice().previousGroups),
      groupClassesShown_(TheOverlayChoice().groupClasses) {
    if (first == nullptr) {
        first = current = Observation::create(*series_, nullptr);
        series_->modified = true;
    }
    firstObservation = first;
    currentObservation = current != nullptr ? current : first;
    untitledNumber_ = FreeUntitledNumber(frame, this);
    undoStack_ = std::make_unique<QUndoStack>();
    undoStack_->setUndoLimit(UndoLimit);
    changedBeyondSteps_ = series_->modified;
    bindHandlers();
}

DrawingWindow::~DrawingWindow() {
    // The reading of an archive's rest stops first: its observations point to the series.
    load_.reset();
    // The list lets go of the series first; the listener is taken out before it runs, so
    // that nothing can reach it again from here.
    if (Listener listener = std::move(seriesListener_)) listener(Change::Gone);
    if (frame() != nullptr && isActive()) {
        fw::SendSeriesPlace(*frame(), {});
        nameEditSteps(false);
    }
    // The steps free the observations they hold out of the series while the others are
    // still there to be told apart from them.
    undoStack_.reset();
    if (counted_ && frame() != nullptr) frame()->sendMessage(UM_DRAWINGCOUNT, 2, 0);
    Observation* head = firstObservation;
    while (head != nullptr) {
        currentObservation = head->next;
        Observation::destroy(head);
        head = currentObservation;
    }
    firstObservation = nullptr;
}

void DrawingWindow::bindHandlers() {
    bindMessage(fw::WM_MDIACTIVATE, [this](fw::Message& m) { onActivate(m); });
    bindMessage(fw::WM_SIZE, [this](fw::Message& m) { onSize(m); });
    bindMessage(fw::WM_LBUTTONDOWN, [this](fw::Message& m) { onLeftButtonDown(m); });
    bindMessage(fw::WM_RBUTTONUP, [this](fw::Message& m) { onRightButtonUp(m); });
    bindMessage(fw::WM_MOUSEMOVE, [this](fw::Message& m) {
        const fw::Words p = fw::MousePoint(m);
        scanDrag(p.x, p.y);
    });
    bindMessage(fw::WM_LBUTTONUP, [this](fw::Message&) { scanLetGo(); });

    // The series list hears of the commands that change its rows (Series) or only the
    // shown observation (Shown); a spot's selection and saving change neither.
    bindSeriesCommand(CM_EDITSPOT, Change::Series, [this] { EditSelectedSpot(true); });
    bindSeriesCommand(CM_ADDSPOT, Change::Series, [this] { addSpot(); });
    bindSeriesCommand(CM_DELETESPOT, Change::Series, [this] { deleteSpot(); });
    bindCommand(CM_NEXTSPOT, [this] { nextSpot(); });
    bindCommand(CM_PREVSPOT, [this] { previousSpot(); });
    bindSeriesCommand(CM_HEADER, Change::Series, [this] { editHeader(); });
    bindSeriesCommand(CM_ALMANACVALUES, Change::Series, [this] { editAlmanacValues(); });
    bindSeriesCommand(CM_EVALUATE, Change::Series, [this] { evaluate(); });
    bindSeriesCommand(CM_NEWOBSERVATION, Change::Series, [this] { newObservation(); });
    bindSeriesCommand(CM_DELETEOBSERVATION, Change::Series, [this] { deleteObservation(); });
    bindSeriesCommand(CM_PREVOBSERVATION, Change::Shown, [this] { previousObservation(); });
    bindSeriesCommand(CM_NEXTOBSERVATION, Change::Shown, [this] { nextObservation(); });
    bindSeriesCommand(CM_UNDO, Change::Series, [this] { undo(); });
    bindSeriesCommand(CM_REDO, Change::Series, [this] { redo(); });
    bindSeriesCommand(CM_SORTBYDATE, Change::Series, [this] { sortByDate(); });
    bindCommand(CM_SAVE, [this] { saveData(); });
    bindCommand(CM_SAVEAS, [this] { saveDataAs(); });
    bindCommand(CM_GRID, [this] { showGrid(!gridShown_); });
    bindCommand(CM_PREVIOUSGROUPS, [this] { showPreviousGroups(!previousGroupsShown_); });
    bindCommand(CM_GROUPCLASSES, [this] { showGroupClasses(!groupClassesShown_); });
    bindCommand(CM_PRINT, [this] { printDrawing(); });
    bindCommand(CM_PRINTPDF, [this] { printDrawingToPdf(); });
    bindCommand(CM_SHEET, [this] { writeProtocolSheet(); });
    bindCommand(CM_SCAN, [this] { openScan(); });
    bindCommand(CM_SCANSHOWN, [this] { showScan(!scanShown_); });
    bindSeriesCommand(CM_SCANGROUPS, Change::Series, [this] { takeScanGroups(); });
    bindCommand(CM_SCANPLACE,
                [this] { setScanMode(scanMode_ == ScanMode::Placing ? ScanMode::Choose : ScanMode::Placing); });
    bindCommand(CM_SCANLIMB, [this] { setScanMode(ScanMode::Limb); });
    bindCommand(CM_SCANNORTH, [this] { setScanMode(ScanMode::NorthSouth); });
    bindCommand(CM_SCANMIRROR, [this] { mirrorScan(!(currentScan() && currentScan()->options().mirrored)); });
    bindSeriesCommand(CM_SCANACCEPT, Change::Series, [this] { acceptScanGroup(); });
    bindCommand(CM_SCANMERGE, [this] { mergeScanGroup(); });
    bindCommand(CM_SCANSPLIT, [this] { splitScanGroup(); });
    bindCommand(CM_SCANREJECT, [this] { rejectScanGroup(); });
}

namespace {

// The commands that change the series or read all of it: they wait for an archive's rest.
bool NeedsWholeSeries(std::uint16_t command) {
    switch (command) {
    case CM_EDITSPOT:
    case CM_ADDSPOT:
    case CM_DELETESPOT:
    case CM_HEADER:
    case CM_ALMANACVALUES:
    case CM_NEWOBSERVATION:
    case CM_DELETEOBSERVATION:
    case CM_PREVOBSERVATION:
    case CM_NEXTOBSERVATION:
    case CM_UNDO:
    case CM_REDO:
    case CM_SORTBYDATE:
    case CM_SAVE:
    case CM_SAVEAS:
    case CM_SCANGROUPS:
    case CM_SCANACCEPT:
        return true;
    default:
        return false;
    }
}

}  // namespace

void DrawingWindow::bindCommand(std::uint16_t command, std::function<void()> handler) {
    fw::Window::bindCommand(command, [this, command, handler = std::move(handler)] {
        const std::weak_ptr<const bool> alive = alive_;
        ++busy_;
        if (!NeedsWholeSeries(command) || wholeSeries()) handler();
        if (alive.expired()) return;
        --busy_;
        settle();
    });
}

void DrawingWindow::bindSeriesCommand(std::uint16_t command, Change change, std::function<void()> handler) {
    bindCommand(command, [this, change, handler = std::move(handler)] {
        // Deleting the only observation closes the window inside the handler; its
        // destructor has told the list already.
        const std::weak_ptr<const bool> alive = alive_;
        handler();
        if (!alive.expired()) seriesChanged(change);
    });
}

void DrawingWindow::seriesChanged(Change change) {
    if (seriesListener_) seriesListener_(change);
}

void DrawingWindow::showObservation(const Observation& o) {
    for (Observation* candidate = firstObservation; candidate != nullptr; candidate = candidate->next) {
        if (candidate != &o) continue;
        showObservation(candidate);
        seriesChanged(Change::Shown);
        return;
    }
}

fw::WindowClass DrawingWindow::classDescription() const {
    fw::WindowClass wc;
    wc.icon = "TRIVONEL";
    wc.background = paint::Rgb{255, 255, 255};
    wc.redrawOnResize = true;
    return wc;
}

void DrawingWindow::setupWindow() {
    fw::MdiChild::setupWindow();
    // A window opened from a file saves to it.
    fileName = shownFile_;
    fileTitle = std::string(texts::DataFilterPattern);
    // The title stays empty until save as opens the dialog; new names are accepted there.
    fileDialog = DataFileDialog("", fileName, false);
    if (frame() != nullptr) {
        frame()->sendMessage(UM_DRAWINGCOUNT, 1, 0);
        counted_ = true;
    }
    // The window menu names the window from its first moment.
    refreshCaption();
}

void DrawingWindow::paint(paint::PaintDevice& dc) {
    if (currentObservation == nullptr) return;
    const fw::Rect client = clientRect();
    const ScanUnderlay* scan = shownScan();
    std::function<void(paint::PaintDevice&)> underDisk;
    if (scan) underDisk = [scan, this](paint::PaintDevice& d) { scan->paint(d, layout); };
    PaintDrawing(dc, *currentObservation, layout, selectedSpot, client.width(), client.height(), overlays(), underDisk);
    refreshSpotTip();
    // Every change of data ends in a repaint: the caption's mark and the status bar's place
    // follow from here whoever made the change.
    refreshCaption();
    reportPlace(false);
    commandsChanged();
}

bool DrawingWindow::commandEnabled(std::uint16_t command) const {
    // Until an archive's rest is in, the window shows its last observation and no more.
    if ((load_ || loadFailed_) && NeedsWholeSeries(command)) return false;
    switch (command) {
    case CM_EDITSPOT:
    case CM_DELETESPOT:
    case CM_NEXTSPOT:
    case CM_PREVSPOT:
        return currentObservation != nullptr && currentObservation->spotCount > 0;
    case CM_SCANSHOWN:
    case CM_SCANGROUPS:
    case CM_SCANPLACE:
    case CM_SCANLIMB:
    case CM_SCANNORTH:
    case CM_SCANMIRROR:
    case CM_SCANACCEPT:
    case CM_SCANMERGE:
    case CM_SCANSPLIT:
    case CM_SCANREJECT:
        return currentScan() != nullptr;
    case CM_UNDO:
        return undoStack_ && undoStack_->canUndo();
    case CM_REDO:
        return undoStack_ && undoStack_->canRedo();
    default:
        return true;
    }
}

void DrawingWindow::refreshSpotTip() {
    QWidget* client = clientWidget();
    if (client == nullptr) return;
    std::string tip;
    if (hasSelection()) {
        const Spot& s = currentObservation->spot(selectedSpot);
        tip = texts::SpotValuesTip(s.number, s.latitude.value(), s.longitude.value());
    }
    const QString text = QString::fromStdString(tip);
    if (client->toolTip() != text) client->setToolTip(text);
}

bool DrawingWindow::commandChecked(std::uint16_t command) const {
    if (command == CM_GRID) return gridShown_;
    if (command == CM_PREVIOUSGROUPS) return previousGroupsShown_;
    if (command == CM_GROUPCLASSES) return groupClassesShown_;
    const ScanUnderlay* scan = currentScan();
    if (command == CM_SCANSHOWN) return scan && scanShown_;
    if (command == CM_SCANPLACE) return scan && scanMode_ == ScanMode::Placing;
    if (command == CM_SCANMIRROR) return scan && scan->options().mirrored;
    return false;
}

void DrawingWindow::commandsChanged() {
    if (frame() == nullptr || !isActive()) return;
    nameEditSteps(true);
    frame()->updateCommands();
}

void DrawingWindow::showGrid(bool shown) {
    gridShown_ = shown;
    TheOverlayChoice().grid = shown;
    commandsChanged();
    invalidate(true);
}

void DrawingWindow::showPreviousGroups(bool shown) {
    previousGroupsShown_ = shown;
    TheOverlayChoice().previousGroups = shown;
    commandsChanged();
    invalidate(true);
}

void DrawingWindow::showGroupClasses(bool shown) {
    groupClassesShown_ = shown;
    TheOverlayChoice().groupClasses = shown;
    commandsChanged();
    invalidate(true);
}

DrawingOverlays DrawingWindow::overlays() const {
    DrawingOverlays o;
    o.gridStep = gridShown_ ? GridStep : 0;
    o.groupClasses = groupClassesShown_;
    o.tableBand = shownBand();
    // The observation before this one in the series; the first has none to carry.
    if (previousGroupsShown_ && currentObservation != nullptr) o.previous = currentObservation->prev;
    return o;
}

void DrawingWindow::showObservation(Observation* o) { showAt(o, std::nullopt); }

void DrawingWindow::showAt(Observation* o, std::optional<fw::SeriesPlace> place) {
    if (o == nullptr) return;
    currentObservation = o;
    place_ = place;
    // The selection was a spot of another day.
    selectedSpot = 0;
    tableBand_ = 0;
    restoreScan();
    commandsChanged();
    reportPlace(false);
    invalidate(true);
}

fw::SeriesPlace DrawingWindow::seriesPlace() const {
    // While the rest of an archive is read, its last observation is shown.
    if (load_) {
        const auto total = static_cast<std::uint32_t>(load_->total());
        return {total, total};
    }
    if (place_) return *place_;
    fw::SeriesPlace place;
    for (const Observation* o = firstObservation; o != nullptr; o = o->next) {
        ++place.count;
        if (o == currentObservation) place.index = place.count;
    }
    place_ = place;
    return place;
}

void DrawingWindow::reportPlace(bool force) {
    if (frame() == nullptr || !isActive() || currentObservation == nullptr) return;
    const fw::SeriesPlace place = seriesPlace();
    if (!force && place == reportedPlace_) return;
    reportedPlace_ = place;
    fw::SendSeriesPlace(*frame(), place);
}

void DrawingWindow::setShownFile(std::string path) {
    shownFile_ = std::move(path);
    archiveFile_ = !shownFile_.empty() && ArchiveTarget(shownFile_);
    refreshCaption();
    restoreScan();
}

std::string DrawingWindow::windowName() const {
    if (shownFile_.empty()) return texts::UntitledName(untitledNumber_);
    return std::filesystem::path(shownFile_).filename().string();
}

void DrawingWindow::refreshCaption() {
    if (currentObservation == nullptr) return;
    const std::string text = texts::WindowCaption(DrawingCaption(*currentObservation), windowName(), modified());
    // The window menu lists the captions: it is rebuilt only when one changes.
    if (text != caption()) setCaption(text);
}

// --- messages ---

void DrawingWindow::onActivate(fw::Message& m) {
    defaultProcessing(m);
    if (m.wParam == 0) {
        nameEditSteps(false);
        return;
    }
    reportPlace(true);
}

void DrawingWindow::onSize(fw::Message& m) {
    defaultProcessing(m);
    const fw::Words size = fw::ClientSize(m);
    layout = ComputeLayout(size.x, size.y);
    invalidate(true);
}

int DrawingWindow::tableColumnAt(std::uint16_t x, std::uint16_t y) const {
    // The band is the table as painted, the bottom rows of the client area, so that a
    // maximised window or another frame size still meets it.
    const int height = clientRect().height();
    if (static_cast<int>(y) < height - TableHeight || static_cast<int>(y) >= height) return -1;
    if (layout.columnWidth == 0) return -1;
    // Unsigned 16-bit: a click left of the table wraps to a column no spot has.
    const std::uint16_t offset = static_cast<std::uint16_t>(x - TableLeft);
    return offset / layout.columnWidth;
}

int DrawingWindow::tableGroupAt(std::uint16_t x, std::uint16_t y) const {
    const int k = tableColumnAt(x, y);
    if (k < 1 || k > BandGroups) return 0;
    const int group = shownBand() * BandGroups + k;
    return group <= currentObservation->spotCount ? group : 0;
}

int DrawingWindow::shownBand() const {
    if (currentObservation == nullptr) return 0;
    return std::clamp(tableBand_, 0, TableBands(*currentObservation) - 1);
}

void DrawingWindow::showBand(int band) {
    const int bands = currentObservation != nullptr ? TableBands(*currentObservation) : 1;
    const int shown = (band % bands + bands) % bands;
    if (shown == shownBand()) return;
    tableBand_ = shown;
    // The cells of the band before stay where the new one has none.
    invalidate(true);
}

void DrawingWindow::selectionShown() {
    const int before = shownBand();
    tableBand_ = BandOf(selectedSpot);
    invalidate(shownBand() != before);
}

int DrawingWindow::groupLimit() const { return shownFile_.empty() || archiveFile_ ? MaxGroups : MaxSpots; }

void DrawingWindow::onLeftButtonDown(fw::Message& m) {
    defaultProcessing(m);
    const fw::Words p = fw::MousePoint(m);
    if (scanClick(p.x, p.y)) return;
    // The arrows of the strip above a band: its first column back, its last one on.
    const int height = clientRect().height();
    if (TableBands(*currentObservation) > 1 && layout.columnWidth > 0 &&
        p.y >= height - TableHeight - BandLabelHeight && p.y < height - TableHeight && p.x >= TableLeft) {
        const int column = (p.x - TableLeft) / layout.columnWidth;
        if (column == 0) showBand(shownBand() - 1);
        if (column == BandGroups) showBand(shownBand() + 1);
        return;
    }
    const int k = tableGroupAt(p.x, p.y);
    if (k == 0) return;
    selectedSpot = static_cast<std::uint8_t>(k);
    invalidate(false);
}

void DrawingWindow::onRightButtonUp(fw::Message& m) {
    const fw::Words p = fw::MousePoint(m);
    const int k = tableGroupAt(p.x, p.y);
    if (k == 0) return;
    if (k == selectedSpot) {
        // As Zadej hodnoty (greyed while an archive's rest is read): the edit waits for the
        // rest, and the question of the order comes after it, never over the dialog.
        const std::weak_ptr<const bool> alive = alive_;
        ++busy_;
        if (wholeSeries()) {
            EditSelectedSpot(false);
            seriesChanged(Change::Series);
        }
        if (alive.expired()) return;
        --busy_;
        settle();
    } else if (selectedSpot > 0) {
        selectedSpot = static_cast<std::uint8_t>(k);
        invalidate(false);
    }
}

// --- spot commands ---

bool DrawingWindow::hasSelection() const { return selectedSpot >= 1 && selectedSpot <= currentObservation->spotCount; }

void DrawingWindow::EditSelectedSpot(bool erase) {
    if (!hasSelection()) return;
    recordChange([this] {
        Observation& o = *currentObservation;
        const Spot& s = o.spot(selectedSpot);
        const long double radius = o.diskRadius.value();
        SpotDialog dialog(this, s.positionAngle, Real48(s.distance.value() * radius), o.diskRadius, s.number,
                          s.groupSpots, s.centralSpots);
        dialog.details = s.details;
        if (dialog.execute() == fw::IDOK) {
            o.setSpot(selectedSpot, dialog.positionAngle, DistanceFraction(dialog.distance.value(), radius),
                      static_cast<std::uint8_t>(dialog.number & 0xFF), dialog.groupSpots, dialog.centralSpots);
            o.spot(selectedSpot).details = dialog.details;
        }
        return texts::EditGroupStep(o.spot(selectedSpot).number);
    });
    invalidate(erase);
}

bool DrawingWindow::refuseGroupBeyondLimit() {
    if (currentObservation->spotCount < groupLimit()) return false;
    fw::ui().messageBox(this, groupLimit() == MaxSpots ? texts::ZorGroupLimitText : texts::GroupLimitText,
                        texts::GroupLimitCaption, fw::MessageButtons::Ok);
    return true;
}

void DrawingWindow::addSpot() {
    Observation& o = *currentObservation;
    if (refuseGroupBeyondLimit()) return;
    recordChange([this, &o] {
        const long double radius = o.diskRadius.value();
        // A group has at least one spot: the dialog refuses fewer.
        SpotDialog dialog(this, Real48(), Real48(), o.diskRadius, static_cast<std::uint16_t>(o.spotCount + 1), 1, 0);
        if (dialog.execute() == fw::IDOK) {
            // Appended as any group, beyond the 20 that addSpot stops at, then set as typed.
            o.appendGroup(Spot{});
            o.setSpot(o.spotCount, dialog.positionAngle, DistanceFraction(dialog.distance.value(), radius),
                      static_cast<std::uint8_t>(dialog.number & 0xFF), dialog.groupSpots, dialog.centralSpots);
            o.spot(o.spotCount).details = dialog.details;
        }
        selectedSpot = o.spotCount;
        tableBand_ = BandOf(selectedSpot);
        return texts::AddGroupStep(o.spotCount > 0 ? o.spot(o.spotCount).number : 0);
    });
    commandsChanged();
    invalidate(true);
}

void DrawingWindow::deleteSpot() {
    if (!hasSelection()) return;
    Observation& o = *currentObservation;
    recordChange([this, &o] {
        const int number = o.spot(selectedSpot).number;
        if (ConfirmSpotDelete(this, number)) o.deleteSpot(selectedSpot);
        if (selectedSpot > o.spotCount) selectedSpot = o.spotCount;
        tableBand_ = BandOf(selectedSpot);
        return texts::DeleteGroupStep(number);
    });
    commandsChanged();
    invalidate(true);
}

void DrawingWindow::nextSpot() {
    const int count = currentObservation->spotCount;
    if (count == 0) return;
    const int next = selectedSpot + 1;
    selectedSpot = static_cast<std::uint8_t>(next > count ? 1 : next);
    selectionShown();
}

void DrawingWindow::previousSpot() {
    const int count = currentObservation->spotCount;
    if (count == 0) return;
    selectedSpot = static_cast<std::uint8_t>(selectedSpot == 1 || !hasSelection() ? count : selectedSpot - 1);
    selectionShown();
}

// --- observation commands ---

void DrawingWindow::editHeader() {
    recordChange([this] {
        Observation& o = *currentObservation;
        const auto observerBefore = o.observer;
        HeaderDialog dialog(this, o.date, o.time, o.diskRadius, o.observer, o.seeing, o.imageQuality, observers_);
        dialog.details = o.details;
        dialog.instruments = TheInstruments();
        if (dialog.execute() == fw::IDOK) {
            o.details = dialog.details;
            if (o.details->instrument) KeepInstrument(*o.details->instrument);
            const bool moved =
                dialog.date != o.date || dialog.time.hour != o.time.hour || dialog.time.minute != o.time.minute;
            o.setHeader(dialog.date, dialog.time, dialog.diskRadius, dialog.seeing, dialog.imageQuality);
            ComputeObservationGeometry(o);
            // Another instant: the observation takes its place in the series by it.
            if (moved) {
                Unlink(&o, firstObservation);
                insertInDateOrder(&o);
                reportPlace(false);
            }
        }
        // The dialog writes the observer's name in place, also on an OK that a later field
        // refused before Cancel; a changed name is a change to be saved.
        if (o.observer != observerBefore) series_->modified = true;
        return texts::HeaderStep();
    });
    invalidate(true);
}

void DrawingWindow::editAlmanacValues() {
    recordChange([this] {
        Observation& o = *currentObservation;
        AlmanacValuesDialog dialog(this, o);
        if (dialog.execute() == fw::IDOK) {
            ApplyYearbookValues(dialog.dayStart, dialog.nextDayStart, o);
            // The typed triples are saved with the observation, so they are a change to keep.
            series_->modified = true;
        }
        return texts::AlmanacStep();
    });
    invalidate(true);
}

void DrawingWindow::evaluate() {
    std::string report = FormatEvaluationReport(EvaluateDrawing(*currentObservation));
    // The report ends its lines with a carriage return alone; message boxes break on newlines.
    for (char& c : report)
        if (c == '\r') c = '\n';
    fw::ui().messageBox(this, report, texts::EvaluationCaption, fw::MessageButtons::Ok);
}

void DrawingWindow::newObservation() {
    recordChange([this] {
        Observation* added = Observation::create(*series_, nullptr);
        // Its date and time are the clock's, often already the right ones: the disk's
        // orientation for them, so that spots entered before the header are reduced correctly.
        ComputeObservationGeometry(*added);
        // In its place by date, usually the end; the header dialog moves it when its date
        // is changed there.
        insertInDateOrder(added);
        series_->modified = true;  // the new observation is written with the series
        showObservation(added);
        return texts::NewObservationStep();
    });
}

void DrawingWindow::deleteObservation() {
    Observation* gone = currentObservation;
    // A whole day's drawing goes with it: asked first.
    const std::string instant = texts::ObservationInstant(gone->date.day, gone->date.month, gone->date.year,
                                                          gone->time.hour, gone->time.minute);
    if (fw::ui().messageBox(this, texts::DeleteObservationQuestion(instant), texts::DeleteObservationCaption,
                            fw::MessageButtons::YesNo) != fw::IDYES)
        return;
    if (gone->next == nullptr && gone->prev == nullptr) {
        // The only observation: the window goes with it, and so does its undo stack.
        firstObservation = currentObservation = nullptr;
        Observation::destroy(gone);
        series_->modified = true;
        tearingDown_ = true;
        closeWindow();  // asks canClose(), which lets a window without observations go
        return;
    }
    recordChange([this, gone, &instant] {
        // The following observation takes the deleted one's place; at the end of the series,
        // the one before it.
        Observation* successor = gone->next != nullptr ? gone->next : gone->prev;
        scans_.erase(gone);
        Unlink(gone, firstObservation);
        // Its row goes at the next save; brought back, it is written anew.
        gone->archiveRow = 0;
        // Held by its step until that is dropped.
        gone->series = nullptr;
        series_->modified = true;
        showObservation(successor);
        return texts::DeleteObservationStep(instant);
    });
}

void DrawingWindow::previousObservation() {
    if (currentObservation->prev == nullptr) return;
    // One step back along the series: its place follows without a walk over it.
    std::optional<fw::SeriesPlace> place = place_;
    if (place) --place->index;
    showAt(currentObservation->prev, place);
}

void DrawingWindow::nextObservation() {
    if (currentObservation->next == nullptr) return;
    std::optional<fw::SeriesPlace> place = place_;
    if (place) ++place->index;
    showAt(currentObservation->next, place);
}

// --- closing and saving ---

bool DrawingWindow::canClose() { return ConfirmClose(); }

bool DrawingWindow::ConfirmClose() {
    if (tearingDown_ || !series_->modified) return true;
    switch (fw::ui().messageBox(this, texts::CloseQuestionText(windowName()), texts::CloseCaption,
                                fw::MessageButtons::YesNoCancel)) {
    case fw::IDYES:
        runCommand(CM_SAVE);
        return !series_->modified;
    case fw::IDNO:
        series_->modified = false;
        return true;
    default:
        return false;
    }
}

bool DrawingWindow::sortByDate() {
    if (InDateOrder(firstObservation)) return false;
    recordChange([this] {
        SeriesOrder order = OrderOf(firstObservation);
        std::stable_sort(order.begin(), order.end(),
                         [](const Observation* a, const Observation* b) { return ObservedLater(*b, *a); });
        relinkSeries(order);
        series_->modified = true;
        reportPlace(false);
        invalidate(true);
        return texts::SortStep();
    });
    return true;
}

void DrawingWindow::insertInDateOrder(Observation* o) {
    place_.reset();
    // The last observation not observed later than `o`, looked for from the end: a new
    // observation usually goes there, and a long series is not compared through.
    Observation* last = nullptr;
    for (Observation* p = firstObservation; p != nullptr; p = p->next) last = p;
    Observation* after = last;
    while (after != nullptr && (after == o || ObservedLater(*after, *o))) after = after->prev;
    o->prev = after;
    o->next = after != nullptr ? after->next : firstObservation;
    if (o->next != nullptr) o->next->prev = o;
    if (after != nullptr)
        after->next = o;
    else
        firstObservation = o;
}

// --- undo and redo ---

void DrawingWindow::recordChange(const std::function<std::string()>& change) {
    // A change the stack does not know of (a test's, a damaged file's) stays to be saved.
    if (series_->modified && undoStack_->isClean()) changedBeyondSteps_ = true;
    const bool wasModified = series_->modified;
    Observation* watched = currentObservation;
    std::unique_ptr<Observation> before = Observation::copyOf(*watched);
    SeriesOrder orderBefore = OrderOf(firstObservation);
    const SeriesEdit::View viewBefore{currentObservation, selectedSpot};

    const std::weak_ptr<const bool> alive = alive_;
    const std::string name = change();
    if (alive.expired()) return;

    const bool sameContent = watched->sameContent(*before);
    SeriesOrder orderAfter = OrderOf(firstObservation);
    const bool sameOrder = orderAfter == orderBefore;
    if (sameContent && sameOrder) {
        // A dialog left with OK and nothing changed is no change to save.
        series_->modified = wasModified;
        refreshCaption();
        return;
    }
    auto step =
        std::make_unique<SeriesEdit>(*this, name, viewBefore, SeriesEdit::View{currentObservation, selectedSpot});
    if (!sameContent) step->setContent(*watched, std::move(before), Observation::copyOf(*watched));
    if (!sameOrder) step->setOrder(std::move(orderBefore), std::move(orderAfter));
    undoStack_->push(step.release());
    updateModified();
}

bool DrawingWindow::undo() {
    if (!undoStack_->canUndo()) return false;
    if (series_->modified && undoStack_->isClean()) changedBeyondSteps_ = true;
    undoStack_->undo();
    updateModified();
    return true;
}

bool DrawingWindow::redo() {
    if (!undoStack_->canRedo()) return false;
    if (series_->modified && undoStack_->isClean()) changedBeyondSteps_ = true;
    undoStack_->redo();
    updateModified();
    return true;
}

std::string DrawingWindow::undoName() const {
    return undoStack_->canUndo() ? undoStack_->undoText().toStdString() : std::string();
}

std::string DrawingWindow::redoName() const {
    return undoStack_->canRedo() ? undoStack_->redoText().toStdString() : std::string();
}

void DrawingWindow::relinkSeries(const SeriesOrder& order) {
    place_.reset();
    const std::unordered_set<Observation*> kept(order.begin(), order.end());
    for (Observation* o = firstObservation; o != nullptr;) {
        Observation* next = o->next;
        if (kept.count(o) == 0) {
            o->prev = o->next = nullptr;
            o->series = nullptr;
            o->archiveRow = 0;
        }
        o = next;
    }
    Observation* prev = nullptr;
    for (Observation* o : order) {
        o->series = series_.get();
        o->prev = prev;
        o->next = nullptr;
        if (prev != nullptr) prev->next = o;
        prev = o;
    }
    firstObservation = order.empty() ? nullptr : order.front();
}

void DrawingWindow::stepApplied(const SeriesEdit::View& view) {
    // A step's content from before a scan was opened or refitted leaves the scan under the
    // drawing: the record follows the scan.
    putScanReferences(false);
    Observation* shown = view.shown != nullptr && view.shown->series != nullptr ? view.shown : firstObservation;
    currentObservation = shown;
    place_.reset();
    selectedSpot = view.selectedSpot <= shown->spotCount ? view.selectedSpot : 0;
    tableBand_ = BandOf(selectedSpot);
    commandsChanged();
    reportPlace(false);
    invalidate(true);
}

void DrawingWindow::updateModified() {
    series_->modified = !undoStack_->isClean() || changedBeyondSteps_;
    refreshCaption();
    commandsChanged();
}

void DrawingWindow::nameEditSteps(bool named) {
    if (frame() == nullptr) return;
    const bool canUndo = named && undoStack_ && undoStack_->canUndo();
    const bool canRedo = named && undoStack_ && undoStack_->canRedo();
    frame()->setMenuItemText(CM_UNDO, texts::UndoMenuText(canUndo ? undoName() : std::string()));
    frame()->setMenuItemText(CM_REDO, texts::RedoMenuText(canRedo ? redoName() : std::string()));
}

bool DrawingWindow::saveData() {
    // In place: the file it was read from or last written to.
    if (fileName.empty() || fileName == texts::DataFilterPattern) return saveDataAs();
    return writeTo(fileName);
}

bool DrawingWindow::saveDataAs() {
    // The former name is not offered; a save as that writes nothing leaves the window's
    // file as it was, so that saving still writes there.
    fileDialog.title = std::string(texts::SaveTitle);
    fileDialog.fileName = fileTitle;
    const std::optional<std::string> chosen = fw::ui().saveFileName(this, fileDialog);
    if (!chosen) return false;

    std::error_code ignored;
    const auto status = std::filesystem::symlink_status(*chosen, ignored);
    // Another file is lost by an overwrite: No is the default. The window's own file is not.
    const bool ownFile = !shownFile_.empty() && std::filesystem::equivalent(*chosen, shownFile_, ignored);
    if (std::filesystem::exists(status) && !ownFile &&
        fw::ui().messageBox(this, texts::OverwriteQuestion, texts::OverwriteCaption, fw::MessageButtons::YesNo) !=
            fw::IDYES)
        return false;
    if (!writeTo(*chosen)) return false;
    fileName = *chosen;
    return true;
}

namespace {

// An archive by its name, or a file that is one already.
bool ArchiveTarget(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ArchiveExtension || LooksLikeArchive(path);
}

}  // namespace

bool DrawingWindow::archiveBacked() const { return !shownFile_.empty() && ArchiveTarget(shownFile_); }

bool DrawingWindow::writeToArchive(const std::string& path) {
    // The archive keeps every scan under the series in its observation's record.
    putScanReferences(true);
    std::string error;
    bool ok = false;
    fw::ui().runWithProgress(this, texts::SavingText(path), [&](fw::Progress&) {
        auto archive = Archive::open(path, Archive::Mode::CreateIfMissing, error);
        // Into the archive the series was read from or last saved to, only what changed.
        ArchiveStamp stamp = archiveStamp_;
        ok = archive && archive->save(firstObservation, stamp, error);
        if (ok) archiveStamp_ = stamp;
    });
    if (!ok) {
        fw::ui().messageBox(this, texts::ArchiveFailedText(path, error), texts::SaveErrorCaption,
                            fw::MessageButtons::Ok);
        return false;
    }
    return true;
}

bool DrawingWindow::writeTo(const std::string& path) {
    if (ArchiveTarget(path)) {
        if (!writeToArchive(path)) return false;
        return savedTo(path);
    }
    // A .zor file keeps less than the record holds: said before, never dropped silently.
    ZorLoss loss = WhatZorDrops(firstObservation);
    // The scans go into the records of the file's folder (rememberScans), not into the file.
    loss.scans = false;
    if (loss.any()) {
        const std::string question = ZorLossSentence(loss) + " " + i18n::TrText("message", texts::ZorLossQuestion);
        if (fw::ui().messageBox(this, question, texts::ZorLossCaption, fw::MessageButtons::YesNo) != fw::IDYES)
            return false;
    }
    // Off the interface thread, as opening is; a cancelled save leaves the old file and
    // the window's changes as they were, and says nothing.
    SeriesWrite written;
    const bool finished = fw::ui().runWithProgress(this, texts::SavingText(path), [&](fw::Progress& progress) {
        written = writeSeries(path, *firstObservation, [&progress](std::uint64_t done, std::uint64_t total) {
            progress.set(done, total);
            return !progress.cancelled();
        });
    });
    // Cancelled too late to stop it, the save is done.
    if (!finished && !written.ok) return false;
    if (written.stopped) return false;
    if (!written.ok) {
        fw::ui().messageBox(this, texts::SaveFailedText(path, written.error), texts::SaveErrorCaption,
                            fw::MessageButtons::Ok);
        return false;
    }
    return savedTo(path);
}

bool DrawingWindow::savedTo(const std::string& path) {
    series_->modified = false;
    changedBeyondSteps_ = false;
    undoStack_->setClean();
    commandsChanged();
    TheRecentFiles().add(path);
    setShownFile(path);
    rememberScans();
    return true;
}

}  // namespace mg

namespace mg {

// --- the rest of an archive ---

void DrawingWindow::loadRest(Archive archive, std::int64_t total, const ArchiveStamp& stamp) {
    archiveStamp_ = stamp;
    load_ = std::make_unique<ArchiveLoad>(std::move(archive), *series_, total, [this, alive = std::weak_ptr(alive_)] {
        // On the reading's thread: the word goes to the interface thread, which hears it
        // when this window still exists.
        QMetaObject::invokeMethod(
            qApp,
            [this, alive] {
                if (!alive.expired()) loadEnded();
            },
            Qt::QueuedConnection);
    });
    place_.reset();
    commandsChanged();
    // Says why the commands are greyed for the seconds the reading takes, unless the shown
    // observation's own sentence (a scan not laid back) is there.
    if (frame() != nullptr && scanStatus_.empty()) {
        fw::SendStatusText(*frame(), texts::ReadingRestHint);
        readingHintShown_ = true;
    }
}

void DrawingWindow::postLoadWord() {
    QMetaObject::invokeMethod(
        qApp,
        [this, alive = std::weak_ptr(alive_)] {
            if (!alive.expired()) loadEnded();
        },
        Qt::QueuedConnection);
}

void DrawingWindow::settle() {
    if (busy_ > 0 || !loadWordPending_) return;
    loadWordPending_ = false;
    postLoadWord();
}

bool DrawingWindow::wholeSeries() {
    if (load_) {
        ++busy_;
        const bool waited = fw::ui().runWithProgress(this, texts::LoadingRestText(shownFile_), [&](fw::Progress& p) {
            load_->waitFor([&p] { return p.cancelled(); },
                           [&p](std::int64_t done, std::int64_t total) {
                               p.set(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
                           });
        });
        --busy_;
        if (!waited || !load_->finished()) {
            settle();
            return false;
        }
        takeLoaded();
        // The question of the order or the failure is for the moment when nothing runs.
        loadWordPending_ = true;
        settle();
    }
    return !loadFailed_;
}

void DrawingWindow::loadEnded() {
    if (busy_ > 0) {
        loadWordPending_ = true;
        return;
    }
    if (load_) {
        if (!load_->finished()) return;
        takeLoaded();
    }
    const std::weak_ptr<const bool> alive = alive_;
    if (loadFailed_) {
        if (loadError_.empty()) return;  // told already
        const std::string error = std::exchange(loadError_, std::string());
        fw::ui().messageBox(this, texts::ArchiveFailedText(shownFile_, error), texts::OpenErrorCaption,
                            fw::MessageButtons::Ok);
        // Nothing was changed, nothing can be: the window goes without asking.
        if (!alive.expired()) closeWindow();
        return;
    }
    // Once, as when a .zor file opens; declined, the series keeps the archive's order.
    if (!std::exchange(sortOfferPending_, false)) return;
    if (fw::ui().messageBox(this, texts::SortOfferText(shownFile_), texts::SortOfferCaption,
                            fw::MessageButtons::YesNo) == fw::IDYES &&
        !alive.expired())
        runCommand(CM_SORTBYDATE);
}

void DrawingWindow::takeLoaded() {
    ArchiveLoad::Result r = load_->take();
    load_.reset();
    place_.reset();
    if (std::exchange(readingHintShown_, false) && frame() != nullptr) fw::SendStatusText(*frame(), nullptr);
    if (!r.error.empty()) {
        loadFailed_ = true;
        loadError_ = std::move(r.error);
        commandsChanged();
        return;
    }
    // Nothing could change the series meanwhile: it is still the last observation alone.
    if (r.first != nullptr) {
        sortOfferPending_ = !r.inDateOrder || ObservedLater(*r.last, *firstObservation);
        r.last->next = firstObservation;
        firstObservation->prev = r.last;
        firstObservation = r.first;
    }
    seriesChanged(Change::Series);
    commandsChanged();
    reportPlace(false);
    invalidate(true);
}

}  // namespace mg
