// maculograf-cli import, export, and show, report, plot and render taking an archive.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

#include "data/archive.h"
#include "data/zorfile.h"
#include "tests/cli/clirun.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

class CliArchive : public ::testing::Test {
protected:
    CliArchive() {
        dir_ = fs::temp_directory_path() / ("maculograf-cli-archive-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    ~CliArchive() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    test::CliRun run(const std::string& args) { return test::RunCli(args, dir_); }
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    std::string path(const std::string& name) { return "'" + (dir_ / name).string() + "'"; }

    // An archive of one drawing of 3 May 2024 10:00 UT with two groups, the first of them
    // classified and measured, and a count-only day on 4 May.
    void writeArchive() {
        Series series;
        Observation* o = Observation::create(series, nullptr);
        o->date = CalendarDate{3, 2024, 4};
        o->time = ClockTime{10, 0, 0, 0};
        o->details.edit().transparency = 2;
        o->details.edit().instrument = Instrument{"Meniscas", 180.0, std::nullopt, ObservingMethod::Projection};
        Spot s;
        s.number = 1;
        s.distance = Real48(0.0L);
        s.groupSpots = 4;
        s.details = {ZurichClass::D, McIntoshClass::parse("Dao"), 2, 10.0, 13664};
        o->appendGroup(s);
        s.number = 2;
        s.details = GroupDetails{};
        o->appendGroup(s);
        Observation* c = Observation::create(series, o);
        c->date = CalendarDate{4, 2024, 4};
        c->details.edit().kind = ObservationKind::CountOnly;
        c->details.edit().counts = DayCounts{2, 7, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        std::string error;
        auto a = Archive::open(dir_ / "a.mgdb", Archive::Mode::CreateIfMissing, error);
        ASSERT_TRUE(a) << error;
        ASSERT_TRUE(a->replaceAll(o, error)) << error;
        Observation::destroySeries(o);
    }
    fs::path dir_;
};

TEST_F(CliArchive, ShowJsonNamesTheNewFieldsNullWhereNotRecorded) {
    writeArchive();
    const test::CliRun r = run("show " + path("a.mgdb") + " --json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    const auto& o = j["observations"][0];
    EXPECT_EQ(o["transparency"], 2);
    EXPECT_EQ(o["instrument"]["aperture_mm"], 180.0);
    EXPECT_TRUE(o["instrument"]["focal_length_mm"].is_null());
    EXPECT_EQ(o["instrument"]["method"], "projection");
    EXPECT_TRUE(o["image_diameter_cm"].is_null());
    EXPECT_TRUE(o["facular_fields"].is_null());
    EXPECT_TRUE(o["comment"].is_null());
    EXPECT_TRUE(o.contains("scan") && o["scan"].is_null());
    const auto& g = o["spots"][0];
    EXPECT_EQ(g["zurich_class"], "D");
    EXPECT_EQ(g["mcintosh_class"], "Dao");
    EXPECT_EQ(g["penumbrae"], 2);
    EXPECT_EQ(g["region"], 13664);
    EXPECT_NEAR(g["area_pl"].get<double>(), 203.718, 1e-3);  // 10 mm^2 on a disk of 12.5 cm
    EXPECT_NEAR(g["area_pk"].get<double>(), 101.859, 1e-3);  // at the centre
    EXPECT_TRUE(o["spots"][1]["zurich_class"].is_null());
    EXPECT_TRUE(o["spots"][1]["area_pl"].is_null());
    EXPECT_EQ(o["date"], "2024-05-03");  // the .zor key names stay
    EXPECT_EQ(j["observations"][1]["kind"], "counts");
    EXPECT_EQ(j["observations"][1]["evaluation"]["r"], 27);
}

TEST_F(CliArchive, ImportExportRoundTripAndRange) {
    const fs::path zor = write("m.zor", test::ReadAll(MACULOGRAF_CORPUS_EXAMPLE_FILE));
    const fs::path csv = write("c.csv", "date;g;f\n2001-03-14;1;2\n2001-03-16;2;3\n");
    test::CliRun r = run("import " + path("m.zor") + " " + path("c.csv") + " --into " + path("new.mgdb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("3 observations imported from 2 files"), std::string::npos) << r.out;

    r = run("export " + path("new.mgdb") + " --out " + path("back.zor") + " --from 2001-03-15 --to 2001-03-15");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::ReadAll(dir_ / "back.zor"), test::ReadAll(zor));
    EXPECT_EQ(r.err, "");  // nothing left behind in that range

    r = run("export " + path("new.mgdb") + " --out " + path("all.zor"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "maculograf-cli: A .zor file will not keep: 2 count-only observations.\n");

    r = run("export " + path("new.mgdb") + " --out " + path("x.zor") + " --from 2001-02-30");
    EXPECT_EQ(r.exitCode, 2);
}

TEST_F(CliArchive, AFailedImportNamesTheRowAndAddsNothing) {
    writeArchive();
    write("bad.csv", "date,g,f\n2024-05-01,1,2\n2024-13-01,1,2\n");
    write("nof.csv", "date,g\n2024-05-01,1\n");
    const test::CliRun r = run("import " + path("bad.csv") + " " + path("nof.csv") + " --into " + path("a.mgdb"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("bad.csv:3: bad date \"2024-13-01\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nof.csv:1: missing column f"), std::string::npos) << r.err;
    std::string error;
    auto a = Archive::open(dir_ / "a.mgdb", Archive::Mode::Existing, error);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->count(), 2);
}

TEST_F(CliArchive, ReportPlotAndRenderTakeAnArchive) {
    writeArchive();
    test::CliRun r = run("report " + path("a.mgdb") + " --month 2024-05");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Observed days: 2"), std::string::npos) << r.out;
    r = run("plot " + path("a.mgdb") + " --kind r --out " + path("r.png") + " --from 2024-05 --to 2024-05");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(fs::file_size(dir_ / "r.png"), 0u);
    r = run("render " + path("a.mgdb") + " --out " + path("d.png"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(fs::file_size(dir_ / "d.png"), 0u);
}

}  // namespace
}  // namespace mg
