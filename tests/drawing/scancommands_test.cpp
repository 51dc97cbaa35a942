// The scan under the disk: opened through the file dialog, its proposals accepted, joined,
// divided and dropped, groups placed by a click, the limb and the N-S line given by clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <opencv2/imgcodecs.hpp>

#include "data/archive.h"
#include "drawing/filecommands.h"
#include "drawing/scanrecords.h"
#include "drawing/scanunderlay.h"
#include "drawing/texts.h"
#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "tests/drawing/drawing_fixture.h"
#include "tests/support/scanmaker.h"

namespace mg::testing {
namespace {

using fw::MakeLParam;

class ScanCommands : public DrawingTest {
protected:
    // A 150 dpi drawing turned by 30 degrees: a pair of spots near the centre, one alone
    // towards the south-west, and a pair 3 degrees apart in the north-east.
    std::string writeScan() {
        test::ScanRecipe recipe;
        recipe.dpi = 150;
        recipe.rotationDeg = 30;
        recipe.angles = SolarEphemeris(JulianDate({31, 2025, 2}, 9 * 60 + 7));
        recipe.spots = {{10, 20, 3}, {13, 21, 1.5}, {-70, -60, 2}, {60, 60, 2}, {66, 62, 2}};
        recipe_ = recipe;
        const std::string path = (dir / "drawing.png").string();
        cv::imwrite(path, test::MakeScan(recipe));
        return path;
    }
    ProbeWindow* openScan() {
        ProbeWindow* w = newWindow();
        w->currentObservation->diskRadius = Real48(12.5);
        ui.onOpenFile(writeScan());
        frame->command(CM_SCAN);
        return w;
    }
    // Where a point of the protocol (millimetres) lies in the window.
    static fw::Words At(const DrawingWindow& w, double xMm, double yMm) {
        const double r = w.layout.drawnRadius;
        return {static_cast<std::uint16_t>(std::lround(w.layout.centreX + xMm / 125 * r)),
                static_cast<std::uint16_t>(std::lround(w.layout.centreY - yMm / 125 * r))};
    }
    static void Click(DrawingWindow& w, fw::Words p) { w.sendMessage(fw::WM_LBUTTONDOWN, 1, MakeLParam(p.x, p.y)); }
    test::ScanRecipe recipe_;
};

TEST_F(ScanCommands, ProposalsAreJoinedDividedDroppedAndAccepted) {
    ProbeWindow* w = openScan();
    ASSERT_NE(w->shownScan(), nullptr);
    ASSERT_EQ(w->shownScan()->groups().size(), 3u);  // the north-east pair lies within 5 degrees

    Click(*w, At(*w, 63, 61));
    ASSERT_EQ(w->shownScan()->selected, 0);  // north to south: the north-east pair first
    frame->command(CM_SCANSPLIT);
    EXPECT_EQ(w->shownScan()->groups().size(), 4u);
    frame->command(CM_SCANMERGE);
    ASSERT_EQ(w->shownScan()->groups().size(), 3u);

    Click(*w, At(*w, -70, -60));
    frame->command(CM_SCANREJECT);
    EXPECT_EQ(w->shownScan()->groups().size(), 2u);

    Click(*w, At(*w, 11, 20));
    frame->command(CM_SCANACCEPT);
    ASSERT_EQ(w->currentObservation->spotCount, 1);
    const Spot& s = w->currentObservation->spot(1);
    EXPECT_EQ(s.groupSpots, 2);
    // The pair's area-weighted centre, (10.6, 20.2) mm.
    const double x = (9 * 10 + 2.25 * 13) / 11.25, y = (9 * 20 + 2.25 * 21) / 11.25;
    EXPECT_NEAR(static_cast<double>(s.distance.value()), std::hypot(x, y) / 125, 0.002);
    ASSERT_TRUE(s.details->areaMm2.has_value());
    EXPECT_NEAR(*s.details->areaMm2, 11.25 * std::numbers::pi / 4, 1.0);

    frame->command(CM_SCANGROUPS);
    EXPECT_EQ(w->currentObservation->spotCount, 2);
    EXPECT_TRUE(w->shownScan()->groups().empty());
    frame->command(CM_SCANSHOWN);
    EXPECT_EQ(w->shownScan(), nullptr);
}

TEST_F(ScanCommands, AClickInPlacingModeOpensTheSpotDialogFilledIn) {
    ProbeWindow* w = openScan();
    frame->command(CM_SCANPLACE);
    std::string q, vz, spots, area;
    ui.onDialog("SOURADNICE", [&](fw::Dialog& d) {
        q = d.itemText(ctl::spot::AngleEdit);
        vz = d.itemText(ctl::spot::DistanceEdit);
        spots = d.itemText(ctl::spot::GroupEdit);
        area = d.itemText(ctl::spot::AreaEdit);
        d.pressButton(ctl::Ok);
    });
    Click(*w, At(*w, -70, -60));
    ASSERT_EQ(w->currentObservation->spotCount, 1);
    // Q = atan2(-70, -60) = 229.4 degrees, VZ = 92.2 mm on a 12.5 cm protocol.
    EXPECT_NEAR(std::stod(q), 229.4, 0.3);
    EXPECT_NEAR(std::stod(vz), 9.2, 0.1);
    EXPECT_EQ(spots, "1");
    // The 2 mm spot's area offered, and kept.
    EXPECT_NEAR(std::stod(area), 3.14, 0.3);
    ASSERT_TRUE(w->currentObservation->spot(1).details->areaMm2.has_value());
    EXPECT_NEAR(*w->currentObservation->spot(1).details->areaMm2, std::stod(area), 0.01);
    EXPECT_EQ(w->shownScan()->groups().size(), 2u) << "the placed proposal is taken out";
}

TEST_F(ScanCommands, TheLimbByThreeClicksAndTheLineByTwoAndTheMirror) {
    ProbeWindow* w = openScan();
    const double q0 = w->shownScan()->groups()[0].polar.positionAngle;
    // Three points a little inside the drawn limb: the limb follows the clicks, the
    // groups' position angles stay.
    frame->command(CM_SCANLIMB);
    for (double a : {10.0, 130.0, 250.0})
        Click(*w, At(*w, 120 * std::sin(a * std::numbers::pi / 180), 120 * std::cos(a * std::numbers::pi / 180)));
    EXPECT_EQ(w->scanMode(), DrawingWindow::ScanMode::Choose);
    EXPECT_NEAR(w->shownScan()->digitised().frame.limb.radius(), test::RadiusInImage(recipe_) * 120 / 125, 2.0);
    EXPECT_NEAR(w->shownScan()->groups()[0].polar.positionAngle, q0, 0.5);

    // Mirrored: Q goes to 360 - Q.
    frame->command(CM_SCANMIRROR);
    EXPECT_NEAR(w->shownScan()->groups()[0].polar.positionAngle, 360 - q0, 0.5);
    frame->command(CM_SCANMIRROR);

    // The N-S line's ends clicked the wrong way round: north turns by half a turn.
    frame->command(CM_SCANNORTH);
    Click(*w, At(*w, 0, -100));
    Click(*w, At(*w, 0, 100));
    EXPECT_NEAR(std::remainder(w->shownScan()->digitised().frame.northDegrees() - (30 + 180), 360), 0, 1.0);
}

TEST_F(ScanCommands, TheFittedLimbIsDraggedByAPointOfIt) {
    ProbeWindow* w = openScan();
    const scan::Limb before = w->shownScan()->digitised().frame.limb;
    const int R = w->layout.drawnRadius, cx = w->layout.centreX, cy = w->layout.centreY;
    // Pressed and let go without a move: the fit is accepted as it is.
    w->sendMessage(fw::WM_LBUTTONDOWN, 1, MakeLParam(cx + R, cy));
    w->sendMessage(fw::WM_LBUTTONUP, 0, MakeLParam(cx + R, cy));
    EXPECT_EQ(w->shownScan()->digitised().frame.limb.x, before.x);
    // The eastern point dragged 20 pixels in: the western point stays, the circle shrinks
    // by 10 of the window's pixels and its centre moves by 10 towards the west.
    w->sendMessage(fw::WM_LBUTTONDOWN, 1, MakeLParam(cx + R, cy));
    w->sendMessage(fw::WM_MOUSEMOVE, 1, MakeLParam(cx + R - 20, cy));
    EXPECT_TRUE(w->shownScan()->dragged.has_value());
    w->sendMessage(fw::WM_LBUTTONUP, 0, MakeLParam(cx + R - 20, cy));
    EXPECT_FALSE(w->shownScan()->dragged.has_value());
    const scan::Limb after = w->shownScan()->digitised().frame.limb;
    const double pixelsPerClient = before.radius() / R;
    EXPECT_NEAR(after.radius(), before.radius() - 10 * pixelsPerClient, 1.5 * pixelsPerClient);
    EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 10 * pixelsPerClient, 1.5 * pixelsPerClient);
}

TEST_F(ScanCommands, EachObservationKeepsItsOwnScan) {
    ProbeWindow* w = openScan();
    frame->command(CM_NEWOBSERVATION);
    EXPECT_EQ(w->shownScan(), nullptr);
    frame->command(CM_PREVOBSERVATION);
    ASSERT_NE(w->shownScan(), nullptr);
    EXPECT_EQ(w->shownScan()->groups().size(), 3u);
}

// The folder's record brings a series' scans back, fit and mirror as the observer left
// them; a scan changed since then, or a damaged record, brings nothing.
TEST_F(ScanCommands, TheFoldersRecordBringsTheScanBackWithTheSeries) {
    ProbeWindow* w = openScan();
    const std::string series = (dir / "duben.zor").string();
    w->setShownFile(series);
    frame->command(CM_SCANMIRROR);  // written to the record with the refit
    const scan::DiskFrame fitted = w->shownScan()->digitised().frame;
    const auto records = ReadScanRecords(dir);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].series, "duben.zor");
    EXPECT_EQ(records[0].ut, "2025-03-31 09:07");
    EXPECT_EQ(records[0].image, "drawing.png") << "inside the folder: relative";
    EXPECT_TRUE(records[0].frame.mirrored);

    ProbeWindow* again = newWindow();
    again->currentObservation->diskRadius = Real48(12.5);
    again->setShownFile(series);
    ASSERT_NE(again->shownScan(), nullptr);
    const scan::DiskFrame restored = again->shownScan()->digitised().frame;
    EXPECT_NEAR(restored.limb.x, fitted.limb.x, 1e-9);
    EXPECT_NEAR(restored.limb.radius(), fitted.limb.radius(), 1e-9);
    EXPECT_NEAR(std::remainder(restored.northUnit - fitted.northUnit, 2 * std::numbers::pi), 0, 1e-9);
    EXPECT_TRUE(restored.mirrored);
    EXPECT_EQ(again->shownScan()->groups().size(), w->shownScan()->groups().size());

    cv::Mat changed = cv::imread((dir / "drawing.png").string(), cv::IMREAD_GRAYSCALE);
    changed.at<std::uint8_t>(0, 0) ^= 1;
    cv::imwrite((dir / "drawing.png").string(), changed);
    ProbeWindow* third = newWindow();
    third->setShownFile(series);
    EXPECT_EQ(third->shownScan(), nullptr);

    writeBytes(dir / ScanRecordsFile, "{\"version\": 1, \"scans\": [{\"series\": 7}]}");
    EXPECT_TRUE(ReadScanRecords(dir).empty());
}

// An archive's series keeps each scan in its observation's record: opening or refitting one
// is a change to save but no step (undoing a group leaves the scan and its record), saving
// writes it into the archive, and opening the archive again lays the scan back with its
// fit, but not once the image has changed. Saved to .zor, the question names the scans.
TEST_F(ScanCommands, AnArchivesObservationKeepsItsScanInTheRecord) {
    ProbeWindow* w = newWindow();
    w->currentObservation->diskRadius = Real48(12.5);
    const std::string archive = (dir / "kresby.mgdb").string();
    answerSpot("30", "5", "1", "2", "0");
    frame->command(CM_ADDSPOT);
    ui.onSaveFile(archive);
    frame->command(CM_SAVEAS);
    ASSERT_FALSE(w->modified());

    ui.onOpenFile(writeScan());
    frame->command(CM_SCAN);
    ASSERT_NE(w->shownScan(), nullptr);
    ASSERT_TRUE(w->currentObservation->details->scan);
    EXPECT_EQ(w->currentObservation->details->scan->path, (dir / "drawing.png").string());
    EXPECT_EQ(w->currentObservation->details->scan->sha256.size(), 64u);
    EXPECT_TRUE(w->modified());
    frame->command(CM_UNDO);
    EXPECT_EQ(w->currentObservation->spotCount, 0) << "the step undone is the group's";
    EXPECT_TRUE(w->currentObservation->details->scan) << "the scan stays, and so does its record";
    frame->command(CM_REDO);
    frame->command(CM_SCANMIRROR);
    ASSERT_TRUE(w->currentObservation->details->scan);
    EXPECT_TRUE(w->currentObservation->details->scan->mirrored);
    const ScanReference saved = *w->currentObservation->details->scan;
    const std::size_t proposals = w->shownScan()->groups().size();
    frame->command(CM_SAVE);
    EXPECT_FALSE(w->modified());
    ASSERT_TRUE(w->closeWindow());

    DrawingWindow* again = OpenDataFilePath(*frame, observers, archive);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->shownScan(), nullptr);
    EXPECT_TRUE(again->currentObservation->details->scan == saved) << "bit for bit";
    EXPECT_TRUE(again->shownScan()->digitised().frame.mirrored);
    EXPECT_EQ(again->shownScan()->groups().size(), proposals);
    EXPECT_EQ(again->currentObservation->spotCount, 1);
    EXPECT_FALSE(again->modified()) << "laid back, nothing changed";
    ASSERT_TRUE(again->closeWindow());

    cv::Mat changed = cv::imread((dir / "drawing.png").string(), cv::IMREAD_GRAYSCALE);
    changed.at<std::uint8_t>(0, 0) ^= 1;
    cv::imwrite((dir / "drawing.png").string(), changed);
    DrawingWindow* third = OpenDataFilePath(*frame, observers, archive);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->shownScan(), nullptr);
    EXPECT_EQ(frame->status,
              "Sken " + (dir / "drawing.png").string() + " se od usazení změnil; pod kresbu se nevrací.");
    EXPECT_TRUE(third->currentObservation->details->scan) << "the record is kept";
    EXPECT_FALSE(third->modified());

    // Saved to .zor, the scan not shown goes into the folder's records: nothing to ask.
    ui.onSaveFile((dir / "kresby.zor").string());
    frame->command(CM_SAVEAS);
    EXPECT_FALSE(third->modified());
    const Observation& o3 = *third->currentObservation;
    const std::vector<ScanRecord> records = ReadScanRecords(dir);
    const ScanRecord* r =
        FindScanRecord(records, "kresby.zor",
                       ScanRecordMinute(o3.date.year, o3.date.month, o3.date.day, o3.time.hour, o3.time.minute));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->image, "drawing.png");
    EXPECT_EQ(r->sha256, saved.sha256);
    EXPECT_TRUE(ui.allConsumed());
    EXPECT_TRUE(ui.unexpected().empty());
}

// A scan laid back under its observation proposes only what was not taken from it.
TEST_F(ScanCommands, GroupsTakenFromTheScanAreNotProposedWhenItIsLaidBack) {
    ProbeWindow* w = newWindow();
    w->currentObservation->diskRadius = Real48(12.5);
    const std::string archive = (dir / "kresby.mgdb").string();
    ui.onSaveFile(archive);
    frame->command(CM_SAVEAS);
    ui.onOpenFile(writeScan());
    frame->command(CM_SCAN);
    ASSERT_NE(w->shownScan(), nullptr);
    ASSERT_EQ(w->shownScan()->groups().size(), 3u);
    Click(*w, At(*w, 11, 20));
    frame->command(CM_SCANACCEPT);
    ASSERT_EQ(w->currentObservation->spotCount, 1);
    frame->command(CM_SAVE);
    ASSERT_TRUE(w->closeWindow());

    DrawingWindow* again = OpenDataFilePath(*frame, observers, archive);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->shownScan(), nullptr);
    EXPECT_EQ(again->currentObservation->spotCount, 1);
    EXPECT_EQ(again->shownScan()->groups().size(), 2u);
    EXPECT_FALSE(again->modified());
    EXPECT_TRUE(ui.allConsumed());
}

// A series without a file keeps its scans with the window; saved as an archive, it takes them
// into the records it writes.
TEST_F(ScanCommands, ASeriesSavedAsAnArchiveTakesItsScans) {
    ProbeWindow* w = openScan();
    EXPECT_FALSE(w->currentObservation->details->scan) << "no file: the window keeps it";
    const std::string archive = (dir / "nova.mgdb").string();
    ui.onSaveFile(archive);
    frame->command(CM_SAVEAS);
    EXPECT_FALSE(w->modified());
    std::string error;
    auto a = Archive::open(archive, Archive::Mode::Existing, error);
    ASSERT_TRUE(a) << error;
    Series series;
    Observation* o = a->readLast(series, error);
    ASSERT_NE(o, nullptr) << error;
    ASSERT_TRUE(o->details->scan);
    EXPECT_EQ(o->details->scan->path, (dir / "drawing.png").string());
    EXPECT_TRUE(o->details->scan == w->currentObservation->details->scan);
    Observation::destroy(o);
}

TEST_F(ScanCommands, AFileThatIsNoDrawingIsSaidAndNothingIsShown) {
    ProbeWindow* w = newWindow();
    const std::string blank = (dir / "blank.png").string();
    cv::imwrite(blank, cv::Mat(300, 300, CV_8U, cv::Scalar(240)));
    ui.onOpenFile(blank);
    ui.onMessageBox(fw::IDOK);
    frame->command(CM_SCAN);
    EXPECT_EQ(w->shownScan(), nullptr);
    const auto& calls = ui.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_NE(calls.back().text.find(blank), std::string::npos);
    EXPECT_TRUE(ui.allConsumed());
}

// The scan's groups go as far as the series keeps groups: beyond the twentieth in a series
// not yet saved (or an archive's), not in a .zor file's, where the rest stay proposed and
// the observer is told why.
TEST_F(ScanCommands, TheScansGroupsGoAsFarAsTheSeriesKeepsGroups) {
    for (const bool zor : {false, true}) {
        SCOPED_TRACE(zor ? "zor" : "unsaved");
        ProbeWindow* w = newWindow();
        Observation& o = *w->currentObservation;
        o.diskRadius = Real48(12.5);
        for (int i = 1; i <= MaxSpots; ++i) {
            Spot s;
            s.number = static_cast<std::uint16_t>(i);
            s.positionAngle = Real48(0.01L * i);
            s.distance = Real48(0.5L);
            ASSERT_TRUE(o.appendGroup(s));
        }
        if (zor) {
            ui.onSaveFile((dir / "den.zor").string());
            frame->command(CM_SAVEAS);
            ASSERT_FALSE(w->modified());
        }
        ui.onOpenFile(writeScan());
        frame->command(CM_SCAN);
        ASSERT_NE(w->shownScan(), nullptr);
        ASSERT_EQ(w->shownScan()->groups().size(), 3u);
        if (zor) ui.onMessageBox(fw::IDOK);
        frame->command(CM_SCANGROUPS);
        if (zor) {
            EXPECT_EQ(o.spotCount, MaxSpots);
            EXPECT_EQ(w->shownScan()->groups().size(), 3u);
            ASSERT_FALSE(ui.calls().empty());
            EXPECT_EQ(ui.calls().back().text, texts::ZorGroupLimitText);
        } else {
            ASSERT_EQ(o.spotCount, MaxSpots + 3);
            EXPECT_TRUE(w->shownScan()->groups().empty());
            // Numbered on from the last group, each with its spots and its area.
            EXPECT_EQ(o.spot(MaxSpots + 1).number, MaxSpots + 1);
            EXPECT_EQ(o.spot(MaxSpots + 3).number, MaxSpots + 3);
            for (int i = MaxSpots + 1; i <= o.spotCount; ++i) {
                EXPECT_GE(o.spot(i).groupSpots, 1);
                EXPECT_TRUE(o.spot(i).details->areaMm2.has_value());
            }
            frame->command(CM_UNDO);
            EXPECT_EQ(o.spotCount, MaxSpots);
        }
        EXPECT_TRUE(ui.unexpected().empty());
    }
}

}  // namespace
}  // namespace mg::testing
