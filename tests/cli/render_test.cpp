// maculograf-cli render: the pictures it writes and the errors it reports, run as a program.
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/cli/clirun.h"

#include "data/observation.h"
#include "data/observation_geometry.h"
#include "data/zorfile.h"

namespace {

namespace fs = std::filesystem;
using mg::test::CliRun;
using mg::test::ReadAll;
using mg::test::RunCli;

class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mg_render_cli_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        series = dir / "two.zor";
        WriteTwoObservations(series);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A series of two: 5 January 1997 with three spots, then 25 June 2001 without.
    static void WriteTwoObservations(const fs::path& file) {
        mg::Series s;
        mg::Observation* a = mg::Observation::create(s, nullptr);
        mg::ClockTime t;
        t.hour = 9;
        t.minute = 5;
        a->setHeader(mg::CalendarDate{5, 1997, 0}, t, mg::Real48(12.5L), 2, 3);
        mg::ComputeObservationGeometry(*a);
        a->addSpot(mg::Real48(30.0L), mg::Real48(0.4L), 1, 5, 2);
        a->addSpot(mg::Real48(200.0L), mg::Real48(0.7L), 2, 3, 0);
        a->addSpot(mg::Real48(300.0L), mg::Real48(0.9L), 3, 1, 0);
        mg::Observation* b = mg::Observation::create(s, a);
        t.hour = 14;
        t.minute = 35;
        b->setHeader(mg::CalendarDate{25, 2001, 5}, t, mg::Real48(12.5L), 1, 1);
        mg::ComputeObservationGeometry(*b);
        ASSERT_TRUE(mg::writeSeries(file, *a).ok);
        mg::Observation::destroySeries(a);
    }

    CliRun render(const std::string& args) const { return RunCli("render " + args, dir); }
    std::string q(const fs::path& p) const { return "'" + p.string() + "'"; }

    fs::path dir, series;
};

// Width and height from the PNG header (IHDR, big-endian at bytes 16 and 20).
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
    auto be = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
    };
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    return {be(16), be(20)};
}

TEST_F(RenderCommand, WritesAPngOfTheClientSize) {
    const fs::path out = dir / "default.png";
    const CliRun r = render(q(series) + " --out " + q(out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PngSize(ReadAll(out)), std::make_pair(464u, 440u));

    const fs::path sized = dir / "sized.PNG";
    ASSERT_EQ(render(q(series) + " --out " + q(sized) + " --size 300x200").exitCode, 0);
    EXPECT_EQ(PngSize(ReadAll(sized)), std::make_pair(300u, 200u));
}

TEST_F(RenderCommand, DefaultIsTheLastObservationAndIndexCountsFromOne) {
    const fs::path last = dir / "last.png", first = dir / "first.png", second = dir / "second.png",
                   selected = dir / "selected.png";
    ASSERT_EQ(render(q(series) + " --out " + q(last)).exitCode, 0);
    ASSERT_EQ(render(q(series) + " --out " + q(first) + " --index 1").exitCode, 0);
    ASSERT_EQ(render(q(series) + " --out " + q(second) + " --index 2").exitCode, 0);
    ASSERT_EQ(render(q(series) + " --out " + q(selected) + " --index 1 --select 2").exitCode, 0);
    EXPECT_EQ(ReadAll(last), ReadAll(second));
    EXPECT_NE(ReadAll(first), ReadAll(second));
    EXPECT_NE(ReadAll(first), ReadAll(selected));
}

TEST_F(RenderCommand, WritesOnePdfPageOfTheClientSize) {
    const fs::path out = dir / "drawing.pdf";
    const CliRun r = render(q(series) + " --out " + q(out) + " --size 600x500 --index 1");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string pdf = ReadAll(out);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    const auto box = pdf.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    const std::string mediaBox = pdf.substr(box, pdf.find(']', box) - box);  // e.g. [0 0 600.000000 500.000000
    EXPECT_NE(mediaBox.find("[0 0 600"), std::string::npos) << mediaBox;
    EXPECT_NE(mediaBox.find(" 500"), std::string::npos) << mediaBox;
    int pages = 0;
    for (auto at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 1);
    // Paper has no caption: the page carries the date and time UT, beside the observer and
    // the rotation of its legend.
    const fs::path txt = dir / "drawing.txt";
    ASSERT_EQ(std::system(("pdftotext -layout " + q(out) + " " + q(txt)).c_str()), 0);
    const std::string text = ReadAll(txt);
    EXPECT_NE(text.find("1997 9:05 UT"), std::string::npos) << text;
    EXPECT_NE(text.find("CR "), std::string::npos) << text;
    EXPECT_NE(text.find("O:"), std::string::npos) << text;
}

TEST_F(RenderCommand, RefusesWithAMessageAndExitCodeOne) {
    // A damaged copy: the first block whole, the second cut short.
    const std::string whole = ReadAll(series);
    const fs::path damaged = dir / "damaged.zor", empty = dir / "empty.zor";
    std::ofstream(damaged, std::ios::binary) << whole.substr(0, whole.size() - 10);
    std::ofstream(empty, std::ios::binary).flush();
    struct Row {
        const char* name;
        std::string args;
        const char* mentions;
    };
    const std::string out = " --out " + q(dir / "out.png");
    const Row rows[] = {
        {"missing file", q(dir / "none.zor") + out, "cannot open"},
        {"damaged file", q(damaged) + out, "damaged"},
        {"empty file", q(empty) + out, "no observation"},
        {"index 0", q(series) + out + " --index 0", "out of range"},
        {"index past the last", q(series) + out + " --index 3", "out of range"},
        {"size without height", q(series) + out + " --size 300x", "--size"},
        {"size zero", q(series) + out + " --size 0x200", "--size"},
        {"size not a number", q(series) + out + " --size wide", "--size"},
        {"size negative", q(series) + out + " --size=-5x200", "--size"},
        {"size beyond the limit", q(series) + out + " --size 6000x200", "--size"},
        {"selection beyond 255", q(series) + out + " --select 256", "--select"},
        {"unknown picture type", q(series) + " --out " + q(dir / "out.jpg"), ".png or .pdf"},
        {"folder that does not exist", q(series) + " --out " + q(dir / "no" / "out.png"), "cannot write"},
    };
    for (const Row& r : rows) {
        const CliRun run = render(r.args);
        EXPECT_EQ(run.exitCode, 1) << r.name << ": " << run.err;
        EXPECT_NE(run.err.find(r.mentions), std::string::npos) << r.name << ": " << run.err;
        EXPECT_FALSE(fs::exists(dir / "out.png")) << r.name;
    }
}

}  // namespace

namespace {

// The overlays change the picture only when asked for. Where the carried groups and the
// grid lines fall is the drawing tests' part.
TEST_F(RenderCommand, GridAndCarriedGroupsOnlyWhenAskedFor) {
    const fs::path plain = dir / "plain.png", grid = dir / "grid.png", grid15 = dir / "grid15.png",
                   first = dir / "first.png", firstPrevious = dir / "first-previous.png";
    ASSERT_EQ(render(q(series) + " --out " + q(plain)).exitCode, 0);
    ASSERT_EQ(render(q(series) + " --out " + q(grid) + " --grid").exitCode, 0);
    ASSERT_EQ(render(q(series) + " --grid 15 --out " + q(grid15)).exitCode, 0);
    EXPECT_NE(ReadAll(plain), ReadAll(grid));
    EXPECT_NE(ReadAll(grid), ReadAll(grid15));
    // The first observation has no previous one: --previous draws nothing more.
    ASSERT_EQ(render(q(series) + " --index 1 --out " + q(first)).exitCode, 0);
    ASSERT_EQ(render(q(series) + " --index 1 --previous --out " + q(firstPrevious)).exitCode, 0);
    EXPECT_EQ(ReadAll(first), ReadAll(firstPrevious));
    EXPECT_EQ(render(q(series) + " --previous --grid 30 --out " + q(dir / "both.png")).exitCode, 0);

    const CliRun bad = render(q(series) + " --out " + q(dir / "bad.png") + " --grid 91");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--grid"), std::string::npos) << bad.err;
}

}  // namespace
