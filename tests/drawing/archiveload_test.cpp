// An archive opened in a drawing window: its last observation at once, the rest read on a
// thread and put in front of it; meanwhile nothing changes or saves half a series.
#include <algorithm>
#include <map>

#include "app/drawingwindowmaker.h"
#include "data/archive.h"
#include "data/sqlite.h"
#include "drawing/filecommands.h"
#include "drawing/texts.h"
#include "resources/commands.h"
#include "resources/controls.h"
#include "tests/drawing/drawing_fixture.h"

namespace mg::testing {
namespace {

class ArchiveLoadTest : public DrawingTest {
protected:
    // An archive of n observations, one a day, labelled 1..n by their comments;
    // `swapped` puts the k-th observation a year later, out of the order of instants.
    std::filesystem::path makeArchive(const std::string& name, int n, int swapped = 0) {
        Series series;
        Observation* first = nullptr;
        Observation* last = nullptr;
        CalendarDate date{1, 2001, 0};
        for (int i = 1; i <= n; ++i) {
            last = Observation::create(series, last);
            if (first == nullptr) first = last;
            last->date = date;
            NextDay(date);
            if (i == swapped) last->date.year = 2030;
            last->time = ClockTime{9, static_cast<std::int16_t>(i % 60), 0, 0};
            for (int k = 1; k <= 2; ++k)
                last->addSpot(Real48(20.0L * k + i % 7), Real48(0.1L * k), static_cast<std::uint8_t>(k), 2, 1);
            last->details.edit().comment = "den " + std::to_string(i);
        }
        const std::filesystem::path file = dir / name;
        std::string error;
        auto a = Archive::open(file, Archive::Mode::CreateIfMissing, error);
        EXPECT_TRUE(a && a->replaceAll(first, error)) << error;
        Observation::destroySeries(first);
        return file;
    }
    DrawingWindow* open(const std::filesystem::path& file) {
        return OpenDataFilePath(*frame, observers, file.string());
    }
    static int Label(const Observation& o) { return std::stoi(o.details->comment.substr(4)); }
    static std::vector<int> Labels(const DrawingWindow& w) {
        std::vector<int> labels;
        for (const Observation* o = w.firstObservation; o != nullptr; o = o->next) labels.push_back(Label(*o));
        return labels;
    }
    static std::vector<int> OneTo(int n) {
        std::vector<int> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
        return v;
    }
    int loadingWaits() const {
        return static_cast<int>(std::count_if(ui.progressRuns().begin(), ui.progressRuns().end(), [](const auto& r) {
            return r.text.rfind("Načítám pozorování archivu", 0) == 0;
        }));
    }
};

// The series spliced in front of the last observation is the series read whole: the same
// observations in the same order, each bit for bit (its geometry included), linked both ways.
TEST_F(ArchiveLoadTest, TheRestComesInFrontOfTheLastAsTheWholeReadingGivesIt) {
    const std::filesystem::path file = makeArchive("rada.mgdb", 700);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->loading());
    EXPECT_EQ(Label(*w->currentObservation), 700) << "the last observation at once";
    EXPECT_EQ(w->firstObservation, w->currentObservation);
    EXPECT_EQ(w->seriesPlace(), (fw::SeriesPlace{700, 700})) << "its place among all of them";

    ASSERT_TRUE(w->wholeSeries());
    EXPECT_FALSE(w->loading());
    EXPECT_EQ(Labels(*w), OneTo(700));
    Series whole;
    std::string error;
    auto a = Archive::open(file, Archive::Mode::Existing, error);
    Observation* expected = a->read({}, whole, error);
    const Observation* prev = nullptr;
    const Observation* o = w->firstObservation;
    for (const Observation* e = expected; e != nullptr; e = e->next, prev = o, o = o->next) {
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->sameContent(*e)) << o->details->comment;
        EXPECT_EQ(o->prev, prev);
        EXPECT_EQ(o->series, &w->series());
    }
    EXPECT_EQ(o, nullptr);
    Observation::destroySeries(expected);
    EXPECT_EQ(Label(*w->currentObservation), 700) << "still shown";
    EXPECT_EQ(w->seriesPlace(), (fw::SeriesPlace{700, 700}));
    EXPECT_FALSE(w->modified());
    QApplication::processEvents();  // the thread's word: nothing more to do
    EXPECT_TRUE(ui.calls().empty()) << "in order: no question";
}

// While the rest is read, the commands that change the series or need all of it are greyed;
// run from code they wait for it (a cancelled wait runs nothing), and the viewing ones stay.
TEST_F(ArchiveLoadTest, WhileTheRestIsReadTheSeriesCommandsAreGreyedOrWait) {
    DrawingWindow* w = open(makeArchive("rada.mgdb", 300));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->loading()) << "the word is heard only by the event loop";
    EXPECT_EQ(frame->status, "Čtu další pozorování archivu…");
    frame->updateCommands();
    for (std::uint16_t command :
         {CM_SAVE, CM_SAVEAS, CM_SORTBYDATE, CM_DELETEOBSERVATION, CM_NEWOBSERVATION, CM_PREVOBSERVATION,
          CM_NEXTOBSERVATION, CM_EDITSPOT, CM_ADDSPOT, CM_DELETESPOT, CM_HEADER, CM_UNDO})
        EXPECT_FALSE(frame->isMenuItemEnabled(command)) << command;
    for (std::uint16_t command : {CM_NEXTSPOT, CM_GRID, CM_PREVIOUSGROUPS, CM_EVALUATE, CM_PRINTPDF})
        EXPECT_TRUE(frame->isMenuItemEnabled(command)) << command;

    ui.cancelProgressAt(0);
    EXPECT_TRUE(w->runCommand(CM_PREVOBSERVATION));
    EXPECT_EQ(Label(*w->currentObservation), 300) << "the wait was cancelled: nothing moved";
    EXPECT_TRUE(w->loading());

    EXPECT_TRUE(w->runCommand(CM_PREVOBSERVATION));
    EXPECT_EQ(loadingWaits(), 2);
    EXPECT_FALSE(w->loading());
    EXPECT_EQ(frame->status, "") << "the word goes with the reading";
    EXPECT_EQ(Label(*w->currentObservation), 299);
    EXPECT_EQ(frame->place, (fw::SeriesPlace{299, 300}));
    frame->updateCommands();
    EXPECT_TRUE(frame->isMenuItemEnabled(CM_SAVE));
    EXPECT_TRUE(frame->isMenuItemEnabled(CM_PREVOBSERVATION));
}

// The right button on the selected group edits it as Zadej hodnoty does: it waits for the
// rest first (a cancelled wait opens nothing), and the edit's undo keeps the whole series.
TEST_F(ArchiveLoadTest, TheRightButtonsEditWaitsForTheRestAsTheCommandDoes) {
    DrawingWindow* w = open(makeArchive("rada.mgdb", 300));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->loading());
    w->selectedSpot = 1;
    const auto cell = fw::MakeLParam(w->layout.columnWidth + 7, w->clientRect().height() - 10);
    int opened = 0;
    ui.onDialog("SOURADNICE", [&](fw::Dialog& d) {
        ++opened;
        d.setItemText(ctl::spot::GroupEdit, "5");
        d.pressButton(ctl::Ok);
    });
    ui.cancelProgressAt(0);
    w->sendMessage(fw::WM_RBUTTONUP, 0, cell);
    EXPECT_EQ(opened, 0) << "the wait was cancelled: no dialog";
    EXPECT_TRUE(w->loading());
    EXPECT_FALSE(w->modified());

    w->sendMessage(fw::WM_RBUTTONUP, 0, cell);
    EXPECT_EQ(loadingWaits(), 2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w->loading());
    EXPECT_EQ(w->currentObservation->spot(1).groupSpots, 5);
    EXPECT_EQ(Labels(*w), OneTo(300));
    EXPECT_TRUE(w->runCommand(CM_UNDO));
    EXPECT_EQ(w->currentObservation->spot(1).groupSpots, 2);
    EXPECT_EQ(Labels(*w), OneTo(300));
}

// The close question's save and the reports' series never see half a series: saving waits
// for the rest and writes all of it; the open series are whole.
TEST_F(ArchiveLoadTest, SavingAndTheReportsTakeTheWholeSeries) {
    const std::filesystem::path file = makeArchive("rada.mgdb", 400);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    DrawingWindowMaker drawings;
    const std::vector<reports::SeriesSource> sources = drawings.openSeries(*frame);
    ASSERT_EQ(sources.size(), 1u);
    int count = 0;
    for (const Observation* o = sources[0].first; o != nullptr; o = o->next) ++count;
    EXPECT_EQ(count, 400);
    EXPECT_FALSE(w->loading());

    DrawingWindow* again = open(makeArchive("druha.mgdb", 250));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->loading());
    EXPECT_TRUE(again->runCommand(CM_SAVE));
    EXPECT_FALSE(again->loading());
    std::string error;
    auto a = Archive::open(dir / "druha.mgdb", Archive::Mode::Existing, error);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->count(), 250) << "all of it, not the last observation alone";
}

// An archive out of the order of instants: the question comes once the rest is in, and Yes
// sorts the whole series.
TEST_F(ArchiveLoadTest, TheOrderIsAskedAboutWhenTheRestIsIn) {
    DrawingWindow* w = open(makeArchive("rada.mgdb", 50, 20));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ui.calls().empty()) << "nothing asked at opening";
    ASSERT_TRUE(w->wholeSeries());
    ui.onMessageBox(fw::IDYES);
    QApplication::processEvents();
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].caption, texts::SortOfferCaption);
    std::vector<int> sorted = OneTo(50);
    sorted.erase(sorted.begin() + 19);
    sorted.push_back(20);
    EXPECT_EQ(Labels(*w), sorted);
    QApplication::processEvents();
    EXPECT_EQ(ui.calls().size(), 1u) << "asked once";
}

// A reading that fails after the last observation was shown: told, and the window, which
// holds that one alone, goes without saving anything.
TEST_F(ArchiveLoadTest, AFailedReadingIsToldAndClosesTheWindow) {
    const std::filesystem::path file = makeArchive("rada.mgdb", 30);
    {
        std::string error;
        auto a = Archive::open(file, Archive::Mode::Existing, error);
        ASSERT_TRUE(a->db().exec("DELETE FROM spot_group WHERE observation_id = 10 AND slot = 1"));
    }
    const std::string before = readBytes(file);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->wholeSeries());
    frame->updateCommands();
    EXPECT_FALSE(frame->isMenuItemEnabled(CM_SAVE));
    w->runCommand(CM_SAVE);  // refused: the window holds one observation of the 30
    ui.onMessageBox(fw::IDOK);
    QApplication::processEvents();
    ASSERT_FALSE(ui.calls().empty());
    EXPECT_NE(ui.calls().back().text.find("damaged archive: observation 10"), std::string::npos)
        << ui.calls().back().text;
    EXPECT_TRUE(frame->mdiChildren().empty());
    EXPECT_EQ(readBytes(file), before);
}

// Closing the window, or the whole frame, while the rest is read stops the reading.
TEST_F(ArchiveLoadTest, ClosingWhileReadingStopsIt) {
    const std::filesystem::path file = makeArchive("rada.mgdb", 5000);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->loading());
    EXPECT_TRUE(w->closeWindow()) << "nothing to ask about";
    QApplication::processEvents();
    EXPECT_TRUE(frame->mdiChildren().empty());
    ASSERT_NE(open(file), nullptr);
    ASSERT_NE(open(makeArchive("druha.mgdb", 5000)), nullptr);
    frame.reset();
    QApplication::processEvents();
}

// Saved into the archive it came from, the series writes only what changed: the
// observations left alone keep their rows; one deleted and brought back by Zpět is written
// anew, and the archive is the series each time.
TEST_F(ArchiveLoadTest, SavingIntoItsArchiveKeepsTheRowsOfWhatDidNotChange) {
    const std::filesystem::path file = makeArchive("rada.mgdb", 60);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->wholeSeries());
    QApplication::processEvents();
    const auto rows = [&file] {
        std::map<int, std::int64_t> r;
        std::string error;
        auto a = Archive::open(file, Archive::Mode::Existing, error);
        sql::Statement s = a->db().prepare("SELECT id, comment FROM observation");
        while (s.step()) r[std::stoi(s.text(1).substr(4))] = s.integer(0);
        return r;
    };
    const std::map<int, std::int64_t> before = rows();
    for (int i = 0; i < 30; ++i) w->runCommand(CM_PREVOBSERVATION);
    ASSERT_EQ(Label(*w->currentObservation), 30);
    ui.onMessageBox(fw::IDYES);
    w->runCommand(CM_DELETEOBSERVATION);
    w->runCommand(CM_SAVE);
    std::map<int, std::int64_t> expected = before;
    expected.erase(30);
    EXPECT_EQ(rows(), expected);

    w->runCommand(CM_UNDO);
    w->runCommand(CM_SAVE);
    const std::map<int, std::int64_t> after = rows();
    EXPECT_EQ(after.size(), 60u);
    for (const auto& [label, row] : before)
        if (label != 30) {
            EXPECT_EQ(after.at(label), row) << label;
        }
    Series whole;
    std::string error;
    auto a = Archive::open(file, Archive::Mode::Existing, error);
    Observation* back = a->read({}, whole, error);
    const Observation* o = w->firstObservation;
    for (const Observation* b = back; b != nullptr; b = b->next, o = o->next) {
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(Label(*b), Label(*o));
    }
    EXPECT_EQ(o, nullptr);
    Observation::destroySeries(back);
    EXPECT_TRUE(ui.unexpected().empty());
}

}  // namespace
}  // namespace mg::testing
