// The commands of a drawing window: spots, header, yearbook values, evaluation,
// observations and the close question.
#include "resources/commands.h"
#include "data/observation_geometry.h"
#include "data/zorfile.h"
#include "drawing/texts.h"
#include "geometry/ephemeris.h"
#include "geometry/evaluation.h"
#include "resources/controls.h"
#include "shell/dialogs/almanacvaluesdialog.h"
#include "tests/drawing/drawing_fixture.h"

namespace mg::testing {
namespace {

// Runs the menu commands of a drawing window against scripted dialogs and message boxes and checks
// what they leave behind: the observation, the selection, the menu, the kind of repaint and the
// modified flag. A test queues its answers on ui first, because the dialog opens while the command
// is still running. The modified flag is cleared after the setup, so that what it says at the end
// is the work of the command alone. Series are compared as lists of labels, the number of each
// observation's first spot, which MakeSeries assigns and Show looks up. The parameterized fixtures
// derive from CommandsTest and run one body over a table of cases.
constexpr std::uint16_t SpotCommands[] = {CM_EDITSPOT, CM_DELETESPOT, CM_NEXTSPOT, CM_PREVSPOT};

class CommandsTest : public DrawingTest {
protected:
    // Returns true when all four commands are on. A mixed menu is a failure of its own: with one
    // command on and three off, both all and none end up false, the expectation fails and the
    // caller gets false. A plain false without that failure therefore means that all four are off.
    bool spotCommandsEnabled() const {
        bool all = true, none = true;
        for (std::uint16_t c : SpotCommands) {
            all = all && frame->isMenuItemEnabled(c);
            none = none && !frame->isMenuItemEnabled(c);
        }
        EXPECT_TRUE(all || none) << "the four spot commands go together";
        return all;
    }
};

// ---- add spot ----

// A series of a .zor file keeps 20 groups an observation: Insert says so and changes nothing.
TEST_F(CommandsTest, InsertWithTwentySpotsOfAZorFileOnlySaysWhy) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 20);
    // The name alone makes this a .zor series for the command; the test writes no such file.
    w->setShownFile((dir / "den.zor").string());
    // Neither the first spot nor the last, so a selection moved to either end would show in the
    // check below.
    w->selectedSpot = 4;
    w->series().modified = false;
    ui.onMessageBox(fw::IDOK);
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_ADDSPOT); }), Repaint::None);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].text, texts::ZorGroupLimitText);
    EXPECT_EQ(w->selectedSpot, 4);
    EXPECT_FALSE(w->modified());
}

// The selection starts on 1 and must end on 3: a cancelled Insert still moves it to the last spot.
// That is why a repaint is expected although nothing was added, and why the modified flag must
// stay clear, the selection being no part of what is saved.
TEST_F(CommandsTest, InsertOffersTheNextNumberAndCancelSelectsTheLastSpot) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 3);
    w->selectedSpot = 1;
    w->series().modified = false;
    std::vector<std::string> offered;
    ui.onDialog("SOURADNICE", [&](fw::Dialog& d) {
        // Controls 103 to 107 are the five fields in the order answerSpot fills them: angle,
        // distance, number, spots in the group and the last field. With spots 1 to 3 in place the
        // number offered is 4. The texts are read before Cancel ends the dialog.
        for (int id = 103; id <= 107; ++id) offered.push_back(d.itemText(id));
        d.pressButton(ctl::Cancel);
    });
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_ADDSPOT); }), Repaint::Erased);
    // A group has at least one spot: the count the dialog would take.
    EXPECT_EQ(offered, (std::vector<std::string>{"0.0", "0.0", "4", "1", "0"}));
    EXPECT_EQ(w->currentObservation->spotCount, 3);
    EXPECT_EQ(w->selectedSpot, 3);
    EXPECT_FALSE(w->modified());
}

TEST_F(CommandsTest, InsertOnAnEmptyObservationAddsSelectsAndEnables) {
    ProbeWindow* w = newWindow();
    // Only one command is switched off by hand. The helper in the next line fails on a mixed menu,
    // so the other three must be off already for a window without spots.
    frame->enableMenuItem(CM_EDITSPOT, false);
    ASSERT_FALSE(spotCommandsEnabled());
    w->series().modified = false;
    answerSpot("120", "6.25", "7", "3", "1");
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_ADDSPOT); }), Repaint::Erased);
    ASSERT_EQ(w->currentObservation->spotCount, 1);
    const Spot& s = w->currentObservation->spot(1);
    // The dialog takes degrees and centimetres, the spot keeps radians and a fraction of the disk
    // radius: 120 degrees become 2.0944, and 6.25 on the default radius of 12.5 becomes 0.5. The
    // tolerance leaves room for the rounding to Real48.
    EXPECT_NEAR(static_cast<double>(s.positionAngle.value()), static_cast<double>(120.0L * Pi / 180.0L), 1e-11);
    EXPECT_NEAR(static_cast<double>(s.distance.value()), 0.5, 1e-11);
    EXPECT_EQ(s.number, 7);
    EXPECT_EQ(w->selectedSpot, 1);
    EXPECT_TRUE(spotCommandsEnabled());
    EXPECT_TRUE(w->modified());
}

// ---- delete spot ----

struct DeleteCase {
    const char* name;
    // The selection counts from 1, and 0 means that no spot is selected.
    int spots, selected;
    bool yes;
    int spotsAfter, selectedAfter, numberAtSelection;  // numberAtSelection 0: none
    bool enabledAfter;
};

class DeleteSpot : public CommandsTest, public ::testing::WithParamInterface<DeleteCase> {};

// The spots behind the deleted one move down a slot while the selection stays where it is, unless
// it would then point past the end. Deleting the second of three leaves 2 selected, now the spot
// numbered 3; deleting the third moves the selection to 2; deleting the only one leaves 0 and
// turns the spot commands off.
TEST_P(DeleteSpot, KeepsTheSelectionInRangeAndRepaintsWithErasing) {
    const DeleteCase c = GetParam();
    ProbeWindow* w = newWindow();
    addSpots(*w, c.spots);
    // Sent once the spots are in, because the last checks read the menu: in the row answered Ne
    // nothing is deleted, and the spot commands must still be found enabled.
    w->sendMessage(fw::WM_MDIACTIVATE, 1, 0);
    w->selectedSpot = static_cast<std::uint8_t>(c.selected);
    w->series().modified = false;
    // Button 1 confirms and button 2 declines. The repaint expected next is the same for both
    // answers; the modified flag is what tells them apart.
    ui.onDialog("DELETE", [&](fw::Dialog& d) { d.pressButton(c.yes ? 1 : 2); });
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_DELETESPOT); }), Repaint::Erased);
    EXPECT_EQ(w->currentObservation->spotCount, c.spotsAfter);
    EXPECT_EQ(w->selectedSpot, c.selectedAfter);
    if (c.numberAtSelection != 0) {
        EXPECT_EQ(w->currentObservation->spot(c.selectedAfter).number, c.numberAtSelection);
    }
    EXPECT_EQ(spotCommandsEnabled(), c.enabledAfter);
    EXPECT_EQ(w->modified(), c.yes);
    EXPECT_TRUE(ui.unexpected().empty());
}

// The last argument names each test after its row. GoogleTest needs such names to be unique and
// made of letters, digits and underscores, so a new row must not have spaces in its name.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteSpot,
                         ::testing::Values(DeleteCase{"SecondOfThree", 3, 2, true, 2, 2, 3, true},
                                           DeleteCase{"ThirdOfThree", 3, 3, true, 2, 2, 2, true},
                                           DeleteCase{"TheOnlyOne", 1, 1, true, 0, 0, 0, false},
                                           DeleteCase{"AnsweredNe", 3, 2, false, 3, 2, 2, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandsTest, SpotCommandsWithoutASelectionDoNothing) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 3);
    w->series().modified = false;
    // Both ends of the invalid range for three spots: 0 is no selection and 4 is one past the
    // last. The commands must return before opening a dialog, which the empty list of calls
    // confirms.
    for (std::uint8_t selected : std::initializer_list<std::uint8_t>{0, 4}) {
        w->selectedSpot = selected;
        for (std::uint16_t command : std::initializer_list<std::uint16_t>{CM_EDITSPOT, CM_DELETESPOT})
            EXPECT_EQ(repaintOf(*w, [&] { frame->command(command); }), Repaint::None) << command;
    }
    EXPECT_TRUE(ui.calls().empty());
    EXPECT_FALSE(w->modified());
}

// The second spot is edited and the first one checked as well, so a command that wrote to the
// wrong slot would be noticed.
TEST_F(CommandsTest, EditValuesChangesTheSelectedSpotAndRepaintsWithErasing) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 2);
    w->selectedSpot = 2;
    answerSpot("200", "3", "9", "2", "0");
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_EDITSPOT); }), Repaint::Erased);
    EXPECT_EQ(w->currentObservation->spot(2).number, 9);
    EXPECT_EQ(w->currentObservation->spot(1).number, 1);
}

TEST_F(CommandsTest, DistancesGoThroughTheObservationsOwnRadius) {
    ProbeWindow* w = newWindow();
    Observation& o = *w->currentObservation;
    // A radius other than the default 12.5 tells the two apart: the fraction 0.25 reads 2.0 cm on
    // this disk but would read 3.125 with the default.
    o.diskRadius = Real48(8);
    o.addSpot(Real48(30), Real48(0.25L), 1, 1, 0);
    w->selectedSpot = 1;

    std::string shown;
    ui.onDialog("SOURADNICE", [&](fw::Dialog& d) {
        shown = d.itemText(ctl::spot::DistanceEdit);
        d.setItemText(ctl::spot::DistanceEdit, "3");
        d.pressButton(ctl::Ok);
    });
    frame->command(CM_EDITSPOT);
    EXPECT_EQ(shown, "2.0") << "0.25 of an 8 cm radius";
    // Typed 3 on a radius of 8 gives 0.375, which binary holds exactly, so the values can be
    // compared without a tolerance.
    EXPECT_EQ(o.spot(1).distance, Real48(3.0L / 8.0L));

    // A distance beyond this radius (though within the default 12.5 cm) is refused.
    ui.onDialog("SOURADNICE", [&](fw::Dialog& d) {
        d.setItemText(ctl::spot::DistanceEdit, "9");
        d.setItemText(ctl::spot::GroupEdit, "1");
        d.pressButton(ctl::Ok);
        // The refused OK must leave the dialog open, and the same dialog then takes 7. A failed
        // ASSERT here returns from the lambda only; the rest of the test would still run.
        ASSERT_FALSE(d.ended());
        d.setItemText(ctl::spot::DistanceEdit, "7");
        d.pressButton(ctl::Ok);
    });
    frame->command(CM_ADDSPOT);
    ASSERT_EQ(o.spotCount, 2);
    EXPECT_EQ(o.spot(2).distance, Real48(7.0L / 8.0L)) << "stored as a fraction, rounded once";
}

// ---- next and previous spot ----

struct StepCase {
    const char* name;
    int spots, selected;
    std::uint16_t command;
    int selectedAfter;
};

class StepSpot : public CommandsTest, public ::testing::WithParamInterface<StepCase> {};

// A selection outside 1 to the spot count, whether 0 or too large, is treated as none: Next then
// starts at the first spot and Previous at the last, so with three spots 7 goes to 1 and 9 goes to
// 3. Inside the range both wrap at the ends. A step redraws without erasing, and an observation
// without spots is not repainted at all.
TEST_P(StepSpot, WrapsAroundAndStartsFromAnEnd) {
    const StepCase c = GetParam();
    ProbeWindow* w = newWindow();
    addSpots(*w, c.spots);
    w->selectedSpot = static_cast<std::uint8_t>(c.selected);
    const Repaint r = repaintOf(*w, [&] { frame->command(c.command); });
    EXPECT_EQ(w->selectedSpot, c.selectedAfter);
    EXPECT_EQ(r, c.spots == 0 ? Repaint::None : Repaint::Drawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepSpot,
                         ::testing::Values(StepCase{"TabOnLast", 3, 3, CM_NEXTSPOT, 1},
                                           StepCase{"TabInside", 3, 1, CM_NEXTSPOT, 2},
                                           StepCase{"TabWithoutSelection", 3, 0, CM_NEXTSPOT, 1},
                                           StepCase{"TabAboveSpotCount", 3, 7, CM_NEXTSPOT, 1},
                                           StepCase{"ShiftTabOnFirst", 3, 1, CM_PREVSPOT, 3},
                                           StepCase{"ShiftTabInside", 3, 3, CM_PREVSPOT, 2},
                                           StepCase{"ShiftTabWithoutSelection", 3, 0, CM_PREVSPOT, 3},
                                           StepCase{"ShiftTabAboveSpotCount", 3, 9, CM_PREVSPOT, 3},
                                           StepCase{"TabWithoutSpots", 0, 0, CM_NEXTSPOT, 0},
                                           StepCase{"ShiftTabWithoutSpots", 0, 0, CM_PREVSPOT, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- header, yearbook values, evaluation ----

TEST_F(CommandsTest, HeaderDialogSetsTheDateAndComputesTheGeometry) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 2);
    w->series().modified = false;
    ui.onDialog("DATUM", [](fw::Dialog& d) {
        d.setItemText(ctl::header::DayEdit, "15");
        // The month list counts from 0, as the month in CalendarDate does, whose fields run day,
        // year, month: 15 June 2024 is {15, 2024, 5}.
        d.setCurSel(ctl::header::MonthList, 5);  // June
        d.setItemText(ctl::header::YearEdit, "2024");
        d.setItemText(ctl::header::HourEdit, "10");
        d.setItemText(ctl::header::MinuteEdit, "30");
        d.setCurSel(ctl::header::ZoneList, 0);  // UT
        d.setItemText(ctl::header::ObserverBox, "Novák/Jan");
        d.pressButton(ctl::Ok);
    });
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_HEADER); }), Repaint::Erased);
    Observation& o = *w->currentObservation;
    EXPECT_EQ(o.date, (CalendarDate{15, 2024, 5}));
    EXPECT_EQ(o.time.hour, 10);
    EXPECT_EQ(o.time.minute, 30);
    EXPECT_EQ(o.observerName(), "Nov\xE1k/Jan") << "kept in code page 1250";
    EXPECT_TRUE(w->modified());

    // The geometry is that of the new date, spots included (independent computation).
    Observation& copy = *Observation::create(w->series(), nullptr);
    // The copy is created with no predecessor, so it does not join the window's chain, and it
    // takes its header from the observation under test. Its one spot has to lie where addSpots
    // puts the first one, or the latitudes compared below would differ.
    copy.setHeader(o.date, o.time, o.diskRadius, o.seeing, o.imageQuality);
    copy.addSpot(Real48(10), Real48(0.04L), 1, 1, 0);
    ComputeObservationGeometry(copy);
    EXPECT_EQ(o.julianDate, copy.julianDate);
    // Without this line two geometries that were both left at zero would pass as equal.
    EXPECT_NE(o.julianDate, 0.0);
    EXPECT_EQ(o.rotationNumber, copy.rotationNumber);
    EXPECT_EQ(o.spot(1).latitude, copy.spot(1).latitude);
    // The copy hangs on no chain that would be destroyed with the window, so the test releases it
    // itself.
    Observation::destroy(&copy);

    cancelDialog("DATUM");
    w->series().modified = false;
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_HEADER); }), Repaint::Erased);
    EXPECT_FALSE(w->modified());
}

// OK writes the observer's name before it refuses the day, and the Cancel that follows does not
// take the name back. The command must therefore notice the change on the cancelled path too,
// where it would otherwise report nothing to save.
TEST_F(CommandsTest, ObserverNameKeptByARefusedOkCountsAsAChange) {
    ProbeWindow* w = newWindow();
    w->series().modified = false;
    ui.onDialog("DATUM", [](fw::Dialog& d) {
        d.setItemText(ctl::header::ObserverBox, "Novák/Jan");
        d.setItemText(ctl::header::DayEdit, "x");  // the day is refused, the name is already written
        d.pressButton(ctl::Ok);
        ASSERT_FALSE(d.ended());
        d.pressButton(ctl::Cancel);
    });
    frame->command(CM_HEADER);
    EXPECT_EQ(w->currentObservation->observerName(), "Nov\xE1k/Jan");
    EXPECT_TRUE(w->modified()) << "the changed name must not be lost without a question";
}

TEST_F(CommandsTest, AlmanacValuesAreAppliedAndCountAsAChange) {
    ProbeWindow* w = newWindow();
    w->series().modified = false;
    const SolarAngles day{0.02, -0.3, 1.5}, next{0.021, -0.29, 1.27};
    ui.onDialog("ITER", [&](fw::Dialog& d) {
        // The values are put straight into the dialog object, past its text fields, and must be
        // there before endDialog hands control back to the command. A cast to a reference throws
        // if another kind of dialog was opened under this name.
        auto& dialog = dynamic_cast<AlmanacValuesDialog&>(d);
        dialog.dayStart = day;
        dialog.nextDayStart = next;
        d.endDialog(1);
    });
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_ALMANACVALUES); }), Repaint::Erased);
    EXPECT_EQ(w->currentObservation->anglesDayStart, day);
    EXPECT_EQ(w->currentObservation->anglesNextDayStart, next);
    EXPECT_TRUE(w->modified()) << "the yearbook values are saved with the observation";

    // Second round: a cancelled dialog repaints just the same but must leave the flag clear.
    w->series().modified = false;
    cancelDialog("ITER");
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_ALMANACVALUES); }), Repaint::Erased);
    EXPECT_FALSE(w->modified());
}

TEST_F(CommandsTest, EvaluationShowsTheReportAndChangesNothing) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 3);
    w->series().modified = false;
    ui.onMessageBox(fw::IDOK);
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_EVALUATE); }), Repaint::None);
    ASSERT_EQ(ui.calls().size(), 1u);
    const auto& box = ui.calls()[0];
    EXPECT_EQ(box.kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_EQ(box.caption, "Vyhodnocení kresby");
    EXPECT_EQ(box.buttons, fw::MessageButtons::Ok);
    EXPECT_EQ(box.owner, w);
    // The report separates its lines with carriage returns and the message box is expected to show
    // newlines, so the expected text is converted character for character before the comparison.
    std::string expected = FormatEvaluationReport(EvaluateDrawing(*w->currentObservation));
    for (char& ch : expected)
        if (ch == '\r') ch = '\n';
    EXPECT_EQ(box.text, expected);
    // The expected text comes from the same formatter as the shown one, so an empty report would
    // match itself. The four line breaks are checked apart from it.
    EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\n'), 4);
    EXPECT_FALSE(w->modified());
}

// ---- observations ----

// The series as the numbers of the first spot of each observation, from the head.
std::vector<int> SeriesLabels(const DrawingWindow& w) {
    std::vector<int> labels;
    for (const Observation* o = w.firstObservation; o != nullptr; o = o->next)
        labels.push_back(o->spotCount > 0 ? o->spot(1).number : 0);
    return labels;
}
// The label 0 stands for an observation without spots, which is how a newly added one shows up in
// the lists. The labels given by MakeSeries start at 1, so the two cannot be confused.
int Label(const Observation* o) { return o->spotCount > 0 ? o->spot(1).number : 0; }

// A series of observations labelled 1..n by the number of their only spot, the last current.
void MakeSeries(DrawingWindow& w, int n) {
    // Expects the window's first observation to be still empty: a spot already there would stay
    // spot 1 and give the label instead. The later observations are each created behind the
    // previous one, so n = 3 gives 1, 2, 3 and n = 1 skips the loop. The label is cast to 8 bits,
    // which limits n to 255.
    w.currentObservation->addSpot(Real48(5), Real48(0.1L), 1, 1, 0);
    Observation* last = w.currentObservation;
    for (int i = 2; i <= n; ++i) {
        last = Observation::create(w.series(), last);
        last->addSpot(Real48(5), Real48(0.1L), static_cast<std::uint8_t>(i), 1, 0);
    }
    // Assigned directly, not through showObservation, so the window is not told of the change. The
    // tests call Show afterwards to bring one observation up properly.
    w.currentObservation = last;
}

// Makes the observation labelled `label` current, as the list or the keys would.
void Show(DrawingWindow& w, int label) {
    Observation* o = w.firstObservation;
    while (o != nullptr && Label(o) != label) o = o->next;
    // Stops a search for an unknown label before a null pointer reaches showObservation. It leaves
    // only this helper; the calling test goes on with the failure recorded.
    ASSERT_NE(o, nullptr);
    w.showObservation(o);
}

TEST_F(CommandsTest, ObservationCommandsAreEnabledWhileADrawingWindowIsActive) {
    const std::uint16_t series[] = {CM_NEWOBSERVATION, CM_DELETEOBSERVATION, CM_PREVOBSERVATION, CM_NEXTOBSERVATION};
    for (std::uint16_t c : series) EXPECT_FALSE(frame->isMenuItemEnabled(c)) << c;
    ProbeWindow* w = newWindow();
    for (std::uint16_t c : series) EXPECT_TRUE(frame->isMenuItemEnabled(c)) << c;
    EXPECT_EQ(frame->place, (fw::SeriesPlace{1, 1}));
    // A modified window would ask its close question here, and no answer is queued for one.
    w->series().modified = false;
    ASSERT_TRUE(w->closeWindow());
    for (std::uint16_t c : series) EXPECT_FALSE(frame->isMenuItemEnabled(c)) << c;
    EXPECT_EQ(frame->place, (fw::SeriesPlace{0, 0})) << "the status bar shows no place";
}

struct StepRow {
    const char* name;
    std::uint16_t command;
    int currentAfter;
    Repaint repaint;
};

// The rows are steps of one walk on the same window, each starting where the one before ended, so
// their order matters. Unlike the spot commands, these do not wrap: a step past either end must
// leave the window unpainted.
TEST_F(CommandsTest, StepsThroughFiveObservationsBothWaysAndStopsAtTheEnds) {
    ProbeWindow* w = newWindow();
    MakeSeries(*w, 5);
    Show(*w, 5);
    w->series().modified = false;
    w->selectedSpot = 1;
    const StepRow rows[] = {
        {"next on the last does nothing", CM_NEXTOBSERVATION, 5, Repaint::None},
        {"previous to 4", CM_PREVOBSERVATION, 4, Repaint::Erased},
        {"previous to 3", CM_PREVOBSERVATION, 3, Repaint::Erased},
        {"previous to 2", CM_PREVOBSERVATION, 2, Repaint::Erased},
        {"previous to the first", CM_PREVOBSERVATION, 1, Repaint::Erased},
        {"previous on the first does nothing", CM_PREVOBSERVATION, 1, Repaint::None},
        {"next to 2", CM_NEXTOBSERVATION, 2, Repaint::Erased},
        {"next to 3", CM_NEXTOBSERVATION, 3, Repaint::Erased},
        {"next to 4", CM_NEXTOBSERVATION, 4, Repaint::Erased},
        {"next to the last", CM_NEXTOBSERVATION, 5, Repaint::Erased},
    };
    for (const StepRow& r : rows) {
        // These row names are only printed with a failure and may hold spaces, unlike the names of
        // the parameterized cases.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(repaintOf(*w, [&] { frame->command(r.command); }), r.repaint);
        EXPECT_EQ(Label(w->currentObservation), r.currentAfter);
        EXPECT_EQ(frame->place, (fw::SeriesPlace{static_cast<std::uint32_t>(r.currentAfter), 5}));
        EXPECT_EQ(SeriesLabels(*w), (std::vector<int>{1, 2, 3, 4, 5})) << "stepping leaves the series";
        EXPECT_FALSE(w->modified()) << "stepping changes nothing that is saved";
        // The spot selected before the loop survives the first row, which does not move; from the
        // first real step on the selection must be 0.
        if (r.repaint != Repaint::None) {
            EXPECT_EQ(w->selectedSpot, 0) << "a spot of another day is not selected";
        }
    }
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(CommandsTest, StepsFollowTheSpotsOfTheObservationShown) {
    ProbeWindow* w = newWindow();
    MakeSeries(*w, 2);                                        // both with one spot
    // MakeSeries leaves the last observation current, so the new one is linked at the end, behind
    // number 2.
    Observation::create(w->series(), w->currentObservation);  // a third without spots
    Show(*w, 2);
    ASSERT_TRUE(spotCommandsEnabled());
    frame->command(CM_NEXTOBSERVATION);
    EXPECT_EQ(w->currentObservation->spotCount, 0);
    EXPECT_FALSE(spotCommandsEnabled());
    frame->command(CM_PREVOBSERVATION);
    EXPECT_TRUE(spotCommandsEnabled());
}

TEST_F(CommandsTest, NewObservationIsAppendedStampedCurrentAndSavedInItsPlace) {
    // Five minutes past midnight at the turn of a year makes a wrong zone visible: taken for
    // Central European Time, the instant would be 23:05 UT on 31 December 2023, with another day,
    // month and year. The Julian date expected below is the midnight value 2460310.5 plus 5/1440
    // of a day.
    FixedClock late{{{1, 2024, 0}, 0, 5}};  // 1 January 2024, 0:05 UT
    ProbeWindow* w = newWindow(late);
    MakeSeries(*w, 5);
    // The second of five is shown so that appending differs from inserting behind the current one,
    // which would give 1, 2, 0, 3, 4, 5.
    Show(*w, 2);
    w->series().modified = false;
    w->selectedSpot = 1;
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_NEWOBSERVATION); }), Repaint::Erased);
    EXPECT_EQ(SeriesLabels(*w), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(w->currentObservation->next, nullptr) << "the new one is the last and current";
    EXPECT_EQ(w->currentObservation->prev, w->firstObservation->next->next->next->next);
    EXPECT_EQ(w->currentObservation->date, (CalendarDate{1, 2024, 0}));
    EXPECT_EQ(w->currentObservation->time, (ClockTime{0, 5, 0, 0})) << "UT, the day not moved";
    // The orientation of its instant (maculograf-cli ephemeris 2024-01-01 00:05).
    EXPECT_NEAR(w->currentObservation->julianDate, 2460310.5034722, 1e-6);
    EXPECT_EQ(w->currentObservation->rotationNumber, 2279);
    EXPECT_EQ(w->selectedSpot, 0);
    EXPECT_FALSE(spotCommandsEnabled());
    EXPECT_EQ(frame->place, (fw::SeriesPlace{6, 6}));
    EXPECT_TRUE(w->modified()) << "the new observation is written with the series";

    const std::filesystem::path file = dir / "mesic.zor";
    // The window has no file yet, so Save asks for a path and the answer has to be waiting.
    ui.onSaveFile(file.string());
    frame->command(CM_SAVE);
    ASSERT_FALSE(w->modified());
    Series read;
    const SeriesRead r = readSeries(file, read);
    ASSERT_EQ(r.status, ReadStatus::Whole);
    std::vector<int> labels;
    for (const Observation* o = r.first; o != nullptr; o = o->next) labels.push_back(Label(o));
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 3, 4, 5, 0})) << "the file keeps the order of the series";
    EXPECT_EQ(r.current->date, (CalendarDate{1, 2024, 0}));
    // The series read back belongs to the test and is not part of the window, so it is destroyed
    // here.
    Observation::destroySeries(r.first);
}

TEST_F(CommandsTest, TheDefaultTimeIsTheClocksUtAndTheHeaderDialogOffersItAsUt) {
    // 9:07 is 547 minutes into the day, or 0.3798611 of it, which added to the midnight value
    // 2460765.5 gives the Julian date expected below.
    ProbeWindow* w = newWindow();  // the fixture's clock: 31 March 2025, 9:07 UT
    EXPECT_EQ(w->currentObservation->date, (CalendarDate{31, 2025, 2}));
    EXPECT_EQ(w->currentObservation->time, (ClockTime{9, 7, 0, 0}));
    // Its orientation is that instant's (maculograf-cli ephemeris 2025-03-31 09:07).
    EXPECT_NEAR(w->currentObservation->julianDate, 2460765.8798611, 1e-6);
    EXPECT_EQ(w->currentObservation->rotationNumber, 2296);
    std::string hour, minute, day;
    // They start at -1 because 0 is the expected zone: if the dialog did not open, the check must
    // not pass on an untouched variable.
    int month = -1, zone = -1;
    ui.onDialog("DATUM", [&](fw::Dialog& d) {
        day = d.itemText(ctl::header::DayEdit);
        month = d.curSel(ctl::header::MonthList);
        hour = d.itemText(ctl::header::HourEdit);
        minute = d.itemText(ctl::header::MinuteEdit);
        zone = d.curSel(ctl::header::ZoneList);
        EXPECT_EQ(d.itemCount(ctl::header::ZoneList), 3) << "UT, SEČ and SELČ to type in";
        d.pressButton(ctl::Cancel);
    });
    frame->command(CM_HEADER);
    EXPECT_EQ(day, "31");
    EXPECT_EQ(month, 2);
    EXPECT_EQ(hour, "9");
    EXPECT_EQ(minute, "7");
    EXPECT_EQ(zone, 0) << "UT";
}

struct DeleteObservationCase {
    const char* name;
    int seriesLength;
    int current;  // label of the observation deleted
    // Labels left in the series after the delete, in order from the head.
    std::vector<int> seriesAfter;
    int currentAfter;  // 0: the window has closed
};

class DeleteObservation : public CommandsTest, public ::testing::WithParamInterface<DeleteObservationCase> {};

// Each case runs the command twice on the same window, first declined and then confirmed, so the
// first half also shows that declining leaves everything ready for another try.
TEST_P(DeleteObservation, AsksThenTheFollowingOneOrElseThePreviousOneBecomesCurrent) {
    const DeleteObservationCase c = GetParam();
    ProbeWindow* w = newWindow();
    MakeSeries(*w, c.seriesLength);
    Show(*w, c.current);
    Observation& gone = *w->currentObservation;
    // Fixed so that the question's text can be compared whole: month 2 counted from 0 is printed
    // as 3, and minute 5 as 05.
    gone.date = CalendarDate{15, 2024, 2};
    gone.time = ClockTime{13, 5, 0, 0};
    w->series().modified = false;

    // "Ne" first: nothing changes.
    ui.onMessageBox(fw::IDNO);
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_DELETEOBSERVATION); }), Repaint::None);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].text, "Smazat pozorování 15. 3. 2024 13:05 UT?");
    EXPECT_EQ(ui.calls()[0].caption, "Smazání pozorování");
    EXPECT_EQ(ui.calls()[0].buttons, fw::MessageButtons::YesNo);
    EXPECT_EQ(ui.calls()[0].owner, w);
    EXPECT_EQ(Label(w->currentObservation), c.current);
    EXPECT_EQ(static_cast<int>(w->seriesPlace().count), c.seriesLength);
    EXPECT_FALSE(w->modified());

    ui.onMessageBox(fw::IDYES);
    // Deleting the only observation closes the window, so w must not be touched after the command.
    // This branch therefore runs it without repaintOf and returns before the checks that read the
    // window.
    if (c.currentAfter == 0) {
        frame->command(CM_DELETEOBSERVATION);
        EXPECT_TRUE(frame->mdiChildren().empty()) << "the last observation takes its window with it";
        EXPECT_EQ(ui.calls().size(), 2u) << "no close question after the delete question";
        EXPECT_EQ(frame->counts, (std::vector<std::uint32_t>{1, 2}));
        EXPECT_EQ(frame->place, (fw::SeriesPlace{0, 0}));
        return;
    }
    EXPECT_EQ(repaintOf(*w, [&] { frame->command(CM_DELETEOBSERVATION); }), Repaint::Erased);
    EXPECT_EQ(SeriesLabels(*w), c.seriesAfter);
    EXPECT_EQ(Label(w->currentObservation), c.currentAfter);
    // The place is worked out from the expected list, counting from 1: after the middle one of
    // three is deleted the list is 1, 3 with 3 current, so the place is 2 of 2.
    const auto at = std::find(c.seriesAfter.begin(), c.seriesAfter.end(), c.currentAfter);
    EXPECT_EQ(frame->place, (fw::SeriesPlace{static_cast<std::uint32_t>(at - c.seriesAfter.begin() + 1),
                                             static_cast<std::uint32_t>(c.seriesAfter.size())}));
    EXPECT_TRUE(w->modified());
    EXPECT_NE(w->caption().find("*"), std::string::npos) << "the caption marks the change";
    EXPECT_TRUE(ui.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteObservation,
                         ::testing::Values(DeleteObservationCase{"First", 3, 1, {2, 3}, 2},
                                           DeleteObservationCase{"Middle", 3, 2, {1, 3}, 3},
                                           DeleteObservationCase{"Last", 3, 3, {1, 2}, 2},
                                           DeleteObservationCase{"Only", 1, 1, {}, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- the close question ----

struct CloseCase {
    const char* name;
    int answer;
    bool saveDialogAnswers;  // for Yes: a path is chosen, or the dialog is cancelled
    bool closes;
    bool fileWritten;
};

class CloseQuestion : public CommandsTest, public ::testing::WithParamInterface<CloseCase> {};

// The window closes on No, and on Yes once the save went through. Cancel, or a save dialog that
// was cancelled, keeps it open with its changes still marked as unsaved.
TEST_P(CloseQuestion, AsksAboutThisWindowsChanges) {
    const CloseCase c = GetParam();
    ProbeWindow* w = newWindow();
    addSpots(*w, 1);
    const std::filesystem::path file = dir / "kresba.zor";
    ui.onMessageBox(c.answer);
    // The save dialog is scripted for Yes alone, because an answer left over would fail the
    // allConsumed check at the end. An empty optional stands for a dialog that was cancelled.
    if (c.answer == fw::IDYES)
        ui.onSaveFile(c.saveDialogAnswers ? std::optional<std::string>(file.string()) : std::nullopt);

    ASSERT_EQ(w->closeWindow(), c.closes);
    ASSERT_GE(ui.calls().size(), 1u);
    const auto& question = ui.calls()[0];
    EXPECT_EQ(question.text, "Data v okně „Bez názvu 1“ nejsou uložena. Chcete je uložit?");
    EXPECT_EQ(question.caption, "Uložit změny?");
    EXPECT_EQ(question.buttons, fw::MessageButtons::YesNoCancel);
    EXPECT_EQ(question.owner, w);
    EXPECT_EQ(frame->mdiChildren().size(), c.closes ? 0u : 1u);
    // The flag can be read only while the window exists, so the closed cases skip it.
    if (!c.closes) {
        EXPECT_TRUE(w->modified());
    }
    EXPECT_EQ(std::filesystem::exists(file), c.fileWritten);
    EXPECT_TRUE(ui.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseQuestion,
                         ::testing::Values(CloseCase{"YesAndSaved", fw::IDYES, true, true, true},
                                           CloseCase{"YesAndSaveCancelled", fw::IDYES, false, false, false},
                                           CloseCase{"No", fw::IDNO, false, true, false},
                                           CloseCase{"Cancel", fw::IDCANCEL, false, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// No answer is queued, so the empty list of calls shows that the window closed without putting the
// question.
TEST_F(CommandsTest, UnchangedWindowClosesWithoutAsking) {
    ProbeWindow* w = newWindow();
    w->series().modified = false;
    EXPECT_TRUE(w->closeWindow());
    EXPECT_TRUE(ui.calls().empty());
}

}  // namespace
}  // namespace mg::testing
