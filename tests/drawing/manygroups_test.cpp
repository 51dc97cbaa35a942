// More than twenty groups in a drawing window: inserted through the spot dialog while the
// series is kept in an archive or in no file yet, shown band by band in the table, edited,
// deleted, undone and saved; refused with one sentence where the series cannot keep them.
#include <string>

#include "data/archive.h"
#include "data/observation_geometry.h"
#include "data/zorfile.h"
#include "drawing/filecommands.h"
#include "drawing/render.h"
#include "drawing/texts.h"
#include "resources/commands.h"
#include "tests/drawing/drawing_fixture.h"

namespace mg::testing {
namespace {

using fw::MakeLParam;

class ManyGroupsTest : public DrawingTest {
protected:
    // A click of `message` on the table's column k, or on the strip above it.
    void clickCell(DrawingWindow& w, std::uint32_t message, int column) {
        w.sendMessage(message, message == fw::WM_LBUTTONDOWN ? 1 : 0,
                      MakeLParam(column * w.layout.columnWidth + TableLeft + 3, w.clientRect().height() - 10));
    }
    void clickStrip(DrawingWindow& w, int column) {
        w.sendMessage(fw::WM_LBUTTONDOWN, 1,
                      MakeLParam(column * w.layout.columnWidth + TableLeft + 3,
                                 w.clientRect().height() - TableHeight - BandLabelHeight / 2));
    }
    void insertGroup(int number) {
        answerSpot(std::to_string(10 + number), "3", std::to_string(number), "2", "1");
        frame->command(CM_ADDSPOT);
    }
    const fw::ScriptedUi::Call& lastCall() const { return ui.calls().back(); }
    static std::vector<int> Numbers(const Observation& o) {
        std::vector<int> out;
        for (int i = 1; i <= o.spotCount; ++i) out.push_back(o.spot(i).number);
        return out;
    }
    static std::vector<int> Expected(std::initializer_list<int> beyondTwenty) {
        std::vector<int> out;
        for (int i = 1; i <= 20; ++i) out.push_back(i);
        out.insert(out.end(), beyondTwenty);
        return out;
    }
};

TEST_F(ManyGroupsTest, AnArchiveSeriesTakesGroupsBeyondTwentyAndKeepsThem) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 20);
    const std::filesystem::path archive = dir / "rada.mgdb";
    ui.onSaveFile(archive.string());
    frame->command(CM_SAVEAS);
    ASSERT_TRUE(LooksLikeArchive(archive));
    EXPECT_EQ(w->groupLimit(), MaxGroups);

    for (int k = 21; k <= 25; ++k) insertGroup(k);
    Observation& o = *w->currentObservation;
    ASSERT_EQ(Numbers(o), Expected({21, 22, 23, 24, 25}));
    EXPECT_EQ(w->selectedSpot, 25);
    EXPECT_EQ(w->shownBand(), 1) << "the band of the group inserted";
    EXPECT_NEAR(static_cast<double>(o.spot(25).positionAngle.value()), static_cast<double>(35 * Pi / 180), 1e-11);
    EXPECT_NEAR(static_cast<double>(o.spot(25).distance.value()), 3 / 12.5, 1e-11);
    EXPECT_NE(o.spot(25).latitude.value(), 0) << "reduced as it was inserted";
    EXPECT_EQ(w->undoName(), "přidání skupiny 25");

    // The strip's arrows turn the bands, round; a cell of band 1 is group 20 + its column.
    clickStrip(*w, 0);
    EXPECT_EQ(w->shownBand(), 0);
    clickStrip(*w, 0);
    EXPECT_EQ(w->shownBand(), 1);
    clickStrip(*w, BandGroups);
    EXPECT_EQ(w->shownBand(), 0);
    EXPECT_EQ(w->selectedSpot, 25) << "turning a band keeps the selection";
    clickCell(*w, fw::WM_LBUTTONDOWN, 3);
    EXPECT_EQ(w->selectedSpot, 3);
    w->runCommand(CM_PREVSPOT);
    w->runCommand(CM_PREVSPOT);
    EXPECT_EQ(w->selectedSpot, 1);
    w->runCommand(CM_PREVSPOT);
    EXPECT_EQ(w->selectedSpot, 25);
    EXPECT_EQ(w->shownBand(), 1) << "the band follows a selection by key";
    clickCell(*w, fw::WM_LBUTTONDOWN, 3);
    EXPECT_EQ(w->selectedSpot, 23);

    // The right button on the selected group edits it.
    ui.onDialog("SOURADNICE", [](fw::Dialog& d) {
        d.setItemText(ctl::spot::NumberEdit, "77");
        d.pressButton(ctl::Ok);
    });
    clickCell(*w, fw::WM_RBUTTONUP, 3);
    ASSERT_EQ(Numbers(o), Expected({21, 22, 77, 24, 25}));

    clickCell(*w, fw::WM_LBUTTONDOWN, 2);
    ui.onDialog("DELETE", [](fw::Dialog& d) { d.pressButton(ctl::Ok); });
    frame->command(CM_DELETESPOT);
    EXPECT_EQ(Numbers(*w->currentObservation), Expected({21, 77, 24, 25}));
    EXPECT_EQ(w->undoName(), "smazání skupiny 22");
    ASSERT_TRUE(w->undo());
    EXPECT_EQ(Numbers(*w->currentObservation), Expected({21, 22, 77, 24, 25}));
    EXPECT_EQ(w->selectedSpot, 22);
    EXPECT_EQ(w->shownBand(), 1);
    ASSERT_TRUE(w->redo());
    EXPECT_EQ(Numbers(*w->currentObservation), Expected({21, 77, 24, 25}));
    ASSERT_TRUE(w->undo());
    ASSERT_TRUE(w->undo());  // the edit
    EXPECT_EQ(Numbers(*w->currentObservation), Expected({21, 22, 23, 24, 25}));
    ASSERT_TRUE(w->redo());

    frame->command(CM_SAVE);
    EXPECT_FALSE(w->modified());
    std::string error;
    auto reopened = Archive::open(archive, Archive::Mode::Existing, error);
    ASSERT_TRUE(reopened) << error;
    Series series;
    Observation* back = reopened->read({}, series, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(Numbers(*back), Expected({21, 22, 77, 24, 25}));
    EXPECT_EQ(back->spot(25).positionAngle, w->currentObservation->spot(25).positionAngle);
    EXPECT_EQ(back->spot(25).distance, w->currentObservation->spot(25).distance);
    EXPECT_EQ(back->spot(23).groupSpots, 2);
    Observation::destroySeries(back);

    // A save of a change to a group beyond twenty alone writes it too.
    clickCell(*w, fw::WM_LBUTTONDOWN, 4);
    ui.onDialog("SOURADNICE", [](fw::Dialog& d) {
        d.setItemText(ctl::spot::NumberEdit, "88");
        d.pressButton(ctl::Ok);
    });
    frame->command(CM_EDITSPOT);
    frame->command(CM_SAVE);
    EXPECT_FALSE(w->modified());
    Series again;
    back = reopened->read({}, again, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(Numbers(*back), Expected({21, 22, 77, 88, 25}));
    Observation::destroySeries(back);
    EXPECT_TRUE(ui.unexpected().empty());
}

// Where the series cannot keep another group, Insert says so in one sentence and opens no
// dialog: a .zor file holds 20 groups an observation, any observation at most 255.
TEST_F(ManyGroupsTest, InsertBeyondWhatTheSeriesKeepsIsRefusedInOneSentence) {
    const struct {
        const char* name;
        const char* file;  // saved there first; none for a series not yet saved
        int groups;
        std::string_view sentence;
    } rows[] = {
        {"zor", "den.zor", MaxSpots, texts::ZorGroupLimitText},
        {"unsaved", nullptr, MaxGroups, texts::GroupLimitText},
        {"archive", "den.mgdb", MaxGroups, texts::GroupLimitText},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ProbeWindow* w = newWindow();
        Observation& o = *w->currentObservation;
        for (int i = 1; i <= r.groups; ++i) {
            Spot s;
            s.number = static_cast<std::uint16_t>(i);
            s.positionAngle = Real48(0.01L * i);
            s.distance = Real48(0.5L);
            ASSERT_TRUE(o.appendGroup(s));
        }
        if (r.file) {
            ui.onSaveFile((dir / r.file).string());
            frame->command(CM_SAVEAS);
            ASSERT_FALSE(w->modified());
        }
        EXPECT_EQ(w->groupLimit(), r.groups);
        const bool modified = w->modified();
        ui.onMessageBox(fw::IDOK);
        frame->command(CM_ADDSPOT);
        EXPECT_EQ(o.spotCount, r.groups);
        EXPECT_EQ(lastCall().kind, fw::ScriptedUi::Call::MessageBox);
        EXPECT_EQ(lastCall().text, r.sentence);
        EXPECT_EQ(lastCall().caption, texts::GroupLimitCaption);
        EXPECT_EQ(w->modified(), modified);
        EXPECT_TRUE(ui.unexpected().empty());
    }
}

// A window opened from a file takes its limit from the file's kind, by content.
TEST_F(ManyGroupsTest, AnOpenedFileSetsTheLimitByItsKind) {
    Series series;
    Observation* o = Observation::create(series, nullptr);
    o->addSpot(Real48(30.0L), Real48(0.2L), 1, 1, 0);
    const std::filesystem::path zor = dir / "den.zor", archive = dir / "den-archiv";  // no extension
    ASSERT_TRUE(writeSeries(zor, *o).ok);
    std::string error;
    auto written = Archive::open(archive, Archive::Mode::CreateIfMissing, error);
    ASSERT_TRUE(written && written->replaceAll(o, error)) << error;
    Observation::destroySeries(o);
    for (const auto& [file, limit] : {std::pair{zor, MaxSpots}, {archive, MaxGroups}}) {
        DrawingWindow* w = OpenDataFilePath(*frame, observers, file.string());
        ASSERT_NE(w, nullptr) << file;
        EXPECT_EQ(w->groupLimit(), limit) << file;
    }
}

// A window shows the band of its selection; another observation starts at the first band.
TEST_F(ManyGroupsTest, TheBandShownFollowsTheSelectionAndTheObservation) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 20);
    Spot s;
    s.number = 21;
    ASSERT_TRUE(w->currentObservation->appendGroup(s));
    w->selectedSpot = 19;
    // Another band is painted on an erased table: the cells of the one before would stay.
    EXPECT_EQ(ToString(repaintOf(*w, [&] { w->runCommand(CM_NEXTSPOT); })), ToString(Repaint::Drawn));
    EXPECT_EQ(ToString(repaintOf(*w, [&] { w->runCommand(CM_NEXTSPOT); })), ToString(Repaint::Erased));
    EXPECT_EQ(w->selectedSpot, 21);
    EXPECT_EQ(w->shownBand(), 1);
    EXPECT_EQ(ToString(repaintOf(*w, [&] { clickStrip(*w, 0); })), ToString(Repaint::Erased));
    EXPECT_EQ(w->shownBand(), 0);
    clickStrip(*w, BandGroups);
    EXPECT_EQ(w->overlays().tableBand, 1);
    clickCell(*w, fw::WM_LBUTTONDOWN, 2);
    EXPECT_EQ(w->selectedSpot, 21) << "band 1 has no second group";
    w->runCommand(CM_NEXTSPOT);
    EXPECT_EQ(w->shownBand(), 0);
    w->runCommand(CM_PREVSPOT);
    EXPECT_EQ(w->shownBand(), 1);
    frame->command(CM_NEWOBSERVATION);
    clickStrip(*w, BandGroups);
    EXPECT_EQ(w->shownBand(), 0) << "one band: no strip to turn";
    frame->command(CM_PREVOBSERVATION);
    EXPECT_EQ(w->currentObservation->spotCount, 21);
    EXPECT_EQ(w->shownBand(), 0);
}

}  // namespace
}  // namespace mg::testing
