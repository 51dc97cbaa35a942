#pragma once
// The multiple-document child window that owns one series of observations, shows its
// current observation, selects spots in the spot table and carries out the spot,
// observation and file commands.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QUndoStack>

#include "data/archive.h"
#include "data/observation.h"
#include "data/observers.h"
#include "drawing/render.h"
#include "drawing/seriesedit.h"
#include "resources/commands.h"
#include "shell/drawingwindows.h"
#include "shell/framework/messages.h"
#include "shell/framework/ui.h"
#include "shell/framework/window.h"

namespace mg {

class ArchiveLoad;
class ScanUnderlay;
namespace scan {
struct FoundGroup;
}

class DrawingWindow : public fw::MdiChild, public ShownSeries {
    friend class SeriesEdit;

public:
    // One new observation, stamped by `clock`; nothing to save until something is typed.
    DrawingWindow(fw::MdiFrame* frame, const ObserverList& observers, const Clock& clock = SystemClock());
    // A window for a series read from a file (first = head, current = shown); the series'
    // modified flag is left as the caller set it.
    DrawingWindow(fw::MdiFrame* frame, const ObserverList& observers, std::unique_ptr<Series> series,
                  Observation* first, Observation* current);
    ~DrawingWindow() override;

    fw::WindowClass classDescription() const override;
    void setupWindow() override;
    bool canClose() override;  // the close question, asked about this window's own series
    void paint(paint::PaintDevice& dc) override;

    // What the window can do now, for the frame's menu and keys: every command it handles
    // while it is active, the commands on the selected spot only while the observation has
    // spots; the check marks of the grid and the carried groups as this window has them.
    bool commandEnabled(std::uint16_t command) const override;
    bool commandChecked(std::uint16_t command) const override;
    // Makes `o`, an observation of this window's series, the current one: nothing
    // selected, the spot commands and the status bar following it, repainted.
    void showObservation(Observation* o);
    // Where the current observation stands: index from 1, and the series' length.
    fw::SeriesPlace seriesPlace() const;
    // The spot dialog for the selected spot; repaints with or without erasing.
    void EditSelectedSpot(bool erase);
    bool ConfirmClose();

    // The heliographic grid (every GridStep degrees) and the previous observation's groups
    // carried to the current one: this window's choice, its check marks and its repaint.
    static constexpr int GridStep = 10;
    bool gridShown() const { return gridShown_; }
    bool previousGroupsShown() const { return previousGroupsShown_; }
    void showGrid(bool shown);
    void showPreviousGroups(bool shown);
    void showGroupClasses(bool shown);
    // What the current observation is painted with, on the screen and on paper.
    DrawingOverlays overlays() const;

    // Commands 130, 131 and 132 (printcommands.cpp): the drawing through the print dialog
    // or into a PDF file chosen in the save dialog, and the day's protocol sheet after its
    // dialog. True when something was printed or written.
    bool printDrawing();
    bool printDrawingToPdf();
    bool writeProtocolSheet();

    // Commands 195, 196 and 197 (scancommands.cpp): a scanned drawing opened under the
    // current observation's disk, with its limb, north and groups found; shown or hidden;
    // its groups added as the observation's spots (how many were added).
    bool openScan();
    void showScan(bool shown);
    int takeScanGroups();
    // Commands 198 to 205: what a click on the scan does (placing a group, three points of
    // the limb, the two ends of the N-S line), the mirror, and the chosen proposal
    // accepted, joined with its nearest, cut in two or rejected.
    enum class ScanMode { Choose, Placing, Limb, NorthSouth };
    void setScanMode(ScanMode mode);
    ScanMode scanMode() const { return scanMode_; }
    void mirrorScan(bool mirrored);
    void acceptScanGroup();
    void mergeScanGroup();
    void splitScanGroup();
    void rejectScanGroup();
    // A left click at (x, y) as the scan takes it; false when it is not the scan's. A
    // press on the fitted limb starts dragging it: the point pressed follows the pointer
    // while the point opposite stays; letting go fits the scan to the circle so dragged.
    bool scanClick(int x, int y);
    void scanDrag(int x, int y);
    void scanLetGo();
    // The scan under the current observation while it is shown; null for none.
    const ScanUnderlay* shownScan() const;

    // Commands 115 and 117: true when the series was written. Saving writes to the file the
    // series came from or was last saved to, without a dialog; without one it saves as.
    bool saveData();
    bool saveDataAs();

    // The changes of the series as undoable steps (commands 180, 181): what Úpravy › Zpět
    // and Znovu would do, named, or empty when there is nothing to undo or redo.
    bool undo();
    bool redo();
    std::string undoName() const;
    std::string redoName() const;
    // Names the steps of Zpět and Znovu in the frame's menu (`named`), or gives the items
    // their plain texts again (when this window is no longer active or goes).
    void nameEditSteps(bool named);
    // Command 182: the observations in the order of their UT instants (equal instants
    // keep their order), one undoable step; false when they were in order already.
    bool sortByDate();

    // An archive's observations before the shown one, its last, read on a thread of their
    // own (archiveload.h) from `archive`, in which a reading has begun and the last one was
    // read; `total` is the archive's count. Until they are in, the commands that change the
    // series or need all of it are greyed, and run from code they wait for the rest first.
    void loadRest(Archive archive, std::int64_t total, const ArchiveStamp& stamp);
    bool loading() const { return load_ != nullptr; }
    // The whole series: waits (in the progress window) for the rest of an archive when it
    // is still being read. False when the wait was cancelled or the reading failed; a
    // failed reading is told and the window closes once the interface is idle again.
    bool wholeSeries();

    // The file the series was last read from or written to; empty for none yet.
    const std::string& shownFile() const { return shownFile_; }
    void setShownFile(std::string path);
    // The file's name, or "Bez názvu n" while there is none: what the caption and the
    // close question call this window.
    std::string windowName() const;
    int untitledNumber() const { return untitledNumber_; }

    Series& series() { return *series_; }
    const Series& series() const { return *series_; }
    bool modified() const { return series_->modified; }

    // The series list's view of the window: the listener hears of every command and edit
    // (Series), of a row chosen in the list (Shown) and of the window's end (Gone).
    const Observation& seriesHead() const override { return *firstObservation; }
    const Observation& shownObservation() const override { return *currentObservation; }
    void showObservation(const Observation& o) override;
    void setSeriesListener(Listener listener) override { seriesListener_ = std::move(listener); }

    // Spot-table column under a click at (x, y), 0 for the header column, -1 for none.
    int tableColumnAt(std::uint16_t x, std::uint16_t y) const;
    // The group whose cell of the band shown is under (x, y), 1.. ; 0 for none.
    int tableGroupAt(std::uint16_t x, std::uint16_t y) const;

    // The band of the table shown (render.h), from 0: the one of the selected group after a
    // selection by key or by insertion, the first for another observation.
    int shownBand() const;
    void showBand(int band);
    // The most groups an observation of this series takes: MaxGroups while it is kept in an
    // archive or in no file yet, MaxSpots in a .zor file, whose block holds no more.
    int groupLimit() const;
    // At the limit: says so in one sentence (the series' kind named) and gives true.
    bool refuseGroupBeyondLimit();

    Observation* currentObservation = nullptr;
    Observation* firstObservation = nullptr;
    DrawingLayout layout;           // centre, drawn radius and column width
    std::uint8_t selectedSpot = 0;  // 1..spotCount; 0 or above spotCount: none

    // Save dialog settings of this window; fileName "*.zor" or empty means no name yet.
    std::string fileTitle;
    std::string fileName;
    fw::FileDialogRequest fileDialog;

private:
    // fw::Window's, for every command of the window: a command that needs the whole
    // series waits for it, and the word of a finished reading waits for the command.
    void bindCommand(std::uint16_t command, std::function<void()> handler);
    void bindHandlers();
    void onActivate(fw::Message& m);
    // Has the frame decide its menu again, while this window is active.
    void commandsChanged();
    void onSize(fw::Message& m);
    void onLeftButtonDown(fw::Message& m);
    void onRightButtonUp(fw::Message& m);

    bool hasSelection() const;
    // The selection changed: the band it is in shown, the table erased when that is another.
    void selectionShown();
    void addSpot();
    void deleteSpot();
    void nextSpot();
    void previousSpot();
    void editHeader();
    void editAlmanacValues();
    void evaluate();
    void newObservation();
    void deleteObservation();
    void previousObservation();
    void nextObservation();
    // showObservation with the place of `o` when it is known (nullopt: found when asked).
    void showAt(Observation* o, std::optional<fw::SeriesPlace> place);
    bool writeTo(const std::string& path);
    // The whole series into the archive at `path` (made when missing), in one transaction;
    // into the archive it was read from or last saved to, only what changed since.
    bool writeToArchive(const std::string& path);
    // What follows a save: the series is clean, the window named after the file.
    bool savedTo(const std::string& path);
    // Runs `change`, which returns the name of its step, and puts what it changed in the
    // series (the current observation's content, the order, which observations it holds)
    // on the undo stack as one step. Nothing changed, no step.
    void recordChange(const std::function<std::string()>& change);
    // SeriesEdit: the series in `order`, the observations not in it taken out of it.
    void relinkSeries(const SeriesOrder& order);
    // SeriesEdit: a step was undone or redone; `view` is what it showed.
    void stepApplied(const SeriesEdit::View& view);
    // The modified flag after a change of the undo stack.
    void updateModified();
    // `o`, out of the series, linked in again at its place by UT instant: after the last
    // observation that is not observed later than it.
    void insertInDateOrder(Observation* o);
    // Binds a command whose handler the series list hears of when it has run.
    void bindSeriesCommand(std::uint16_t command, Change change, std::function<void()> handler);
    void seriesChanged(Change change);
    // The save dialog for a PDF file, offering `name` (without extension) when one is
    // given, else the last file; asks before a file is overwritten. Nothing when cancelled.
    std::optional<std::string> choosePdfFile(std::string_view title, const std::string& name = {});
    // The overlays with the date and time that paper carries.
    DrawingOverlays paperOverlays() const;
    // The client size the drawing is laid out for on paper: the window's own while it has one.
    std::pair<int, int> paperClientSize() const;
    void refreshCaption();
    // The tooltip over the drawing: the selected spot's latitude and longitude in tenths,
    // which a narrow table shows in whole degrees; none without a selection.
    void refreshSpotTip();
    // Tells the frame the series place when this window is active and the place has
    // changed since it last did (always when `force`).
    void reportPlace(bool force);

    const ObserverList& observers_;
    std::unique_ptr<Series> series_;
    bool counted_ = false;      // UM_DRAWINGCOUNT 1 went to the frame
    bool tearingDown_ = false;  // the last observation was deleted: close without asking
    Listener seriesListener_;
    // Expires with the window: a command handler learns that it closed its own window.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::string shownFile_;
    bool archiveFile_ = false;  // shownFile_ is an archive
    int tableBand_ = 0;         // as shownBand() has it while the observation has that band
    int untitledNumber_ = 0;    // the n of "Bez názvu n"
    fw::SeriesPlace reportedPlace_;
    bool gridShown_ = false;
    bool previousGroupsShown_ = false;
    bool groupClassesShown_ = false;  // each group's class beside its number
    std::string lastPdfFile_;         // offered again by the next PDF save dialog
    // The steps of this window's series; clean where the series was last read or saved.
    std::unique_ptr<QUndoStack> undoStack_;
    // Changes that are on no step (a damaged file read in part, changes made without a
    // command): saving is offered even when the stack is back where it was saved.
    bool changedBeyondSteps_ = false;
    // The scans opened for observations of the series, kept while the window is open.
    std::map<const Observation*, std::unique_ptr<ScanUnderlay>> scans_;
    // The current observation's scan, shown or not; null for none.
    ScanUnderlay* currentScan() const;
    bool scanShown_ = true;
    ScanMode scanMode_ = ScanMode::Choose;
    std::vector<std::pair<double, double>> scanClicks_;  // scan pixels clicked so far in the mode
    bool draggingLimb_ = false;
    std::pair<double, double> dragFrom_;  // the scan pixel pressed
    bool addGroupSpot(const scan::FoundGroup* group, double positionAngle, double distance);
    // Where a series keeps its scans: an archive's series in each observation's record
    // (details.scan, saved with it), a .zor series in the records of its file's folder
    // (scanrecords.h). Written when a scan is opened or fitted anew and when the series is
    // saved, read when an observation without a scan is shown. Putting a scan into the
    // record is no step of the undo stack: the scan stays under the drawing whatever is
    // undone, and the record follows it (putScanReferences after each step).
    void rememberScans();
    void restoreScan();

    // The reading of an archive's rest: the thread's word that it has ended, heard on the
    // interface thread; the observations read put before the shown one.
    void postLoadWord();
    void loadEnded();
    void takeLoaded();
    // Hears the word now when no command of this window is running, else after it.
    void settle();
    std::unique_ptr<ArchiveLoad> load_;
    // The archive the observations' rows are of, as it was last read or saved: saving
    // into it again writes only what changed.
    ArchiveStamp archiveStamp_;
    bool loadFailed_ = false;        // the window holds the last observation only: never saved
    bool readingHintShown_ = false;  // the status bar says the rest is being read
    std::string loadError_;
    bool loadWordPending_ = false;
    bool sortOfferPending_ = false;
    int busy_ = 0;  // commands of this window running, and waits for the rest
    // The place of the current observation, walked once after a change, not at each paint.
    mutable std::optional<fw::SeriesPlace> place_;
    // Whether the series' file is an archive.
    bool archiveBacked() const;
    // Each scan's reference written into its observation's record where the series keeps
    // them there (or `all`); true when a record changed.
    bool putScanReferences(bool all);
    // A scan fitted anew (limb, N-S line or mirror): its reference follows, and is kept.
    void refitted(ScanUnderlay& underlay);
    std::string scanStatus_;  // the status bar's sentence on a scan not laid back
};

}  // namespace mg
