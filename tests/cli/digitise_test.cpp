// maculograf-cli digitise, run as a program on scans that the test makes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <opencv2/imgcodecs.hpp>

#include "data/zorfile.h"
#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "tests/cli/clirun.h"
#include "tests/support/scanmaker.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

// The SHA-256 of a file as coreutils' sha256sum gives it.
std::string Sha256Sum(const fs::path& file) {
    const test::ShellRun r = test::RunShell("sha256sum '" + file.string() + "'");
    return r.out.substr(0, r.out.find(' '));
}

class CliDigitise : public ::testing::Test {
protected:
    CliDigitise() {
        dir_ = fs::temp_directory_path() / ("maculograf-cli-digitise-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        recipe_.dpi = 150;
        recipe_.rotationDeg = 20;
        recipe_.jpegQuality = 85;
        recipe_.noise = 3;
        recipe_.angles = SolarEphemeris(JulianDate({15, 2024, 3}, 13 * 60));
        // Two groups: a pair near the centre, one spot towards the western limb.
        recipe_.spots = {{10, 20, 3}, {14, 22, 1.5}, {-80, -50, 2}};
    }
    ~CliDigitise() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path write(const std::string& name, const cv::Mat& image) {
        const fs::path p = dir_ / name;
        cv::imwrite(p.string(), image);
        return p;
    }
    test::CliRun run(const std::string& args) { return test::RunCli(args, dir_); }
    static std::string Instant() { return " --date 2024-04-15 --time 13:00 --radius 12.5"; }

    fs::path dir_;
    test::ScanRecipe recipe_;
};

TEST_F(CliDigitise, JsonGivesTheLimbNorthAndGroupsAndIntoAppendsThem) {
    const fs::path scan = write("drawing.jpg", test::MakeScan(recipe_));
    const fs::path zor = dir_ / "april.zor";
    const test::CliRun r =
        run("digitise '" + scan.string() + "'" + Instant() + " --json --into '" + zor.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    const cv::Point2d c = test::ImageOf(recipe_, 0, 0);
    EXPECT_NEAR(j["limb"]["x"].get<double>(), c.x, 1.0);
    EXPECT_NEAR(j["limb"]["y"].get<double>(), c.y, 1.0);
    EXPECT_NEAR(j["limb"]["r"].get<double>(), test::RadiusInImage(recipe_), 1.0);
    EXPECT_NEAR(j["north"].get<double>(), 20.0, 0.3);
    ASSERT_EQ(j["groups"].size(), 2u);
    EXPECT_EQ(j["groups"][0]["spots"], 2);  // north to south: the pair first
    EXPECT_EQ(j["groups"][1]["spots"], 1);
    // The pair's area-weighted centre, on the protocol (x east, y north, centimetres).
    const double x = (9 * 10 + 2.25 * 14) / 11.25 / 10, y = (9 * 20 + 2.25 * 22) / 11.25 / 10;
    EXPECT_NEAR(j["groups"][0]["vz"].get<double>(), std::hypot(x, y), 0.02);
    EXPECT_NEAR(j["groups"][0]["q"].get<double>(), std::atan2(x, y) * 180 / std::numbers::pi, 0.3);

    // Appended: one observation of two groups; a second run appends a second.
    ASSERT_EQ(run("digitise '" + scan.string() + "'" + Instant() + " --into '" + zor.string() + "'").exitCode, 0);
    Series series;
    const SeriesRead read = readSeries(zor, series);
    ASSERT_EQ(read.status, ReadStatus::Whole);
    ASSERT_TRUE(read.first && read.first->next);
    EXPECT_EQ(read.first->next->spotCount, 2);
    EXPECT_EQ(read.first->spot(1).groupSpots, 2);
    EXPECT_NEAR(static_cast<double>(read.first->spot(1).distance.value()) * 12.5, j["groups"][0]["vz"].get<double>(),
                1e-6);
    Observation::destroySeries(read.first);
}

// An archive keeps each group's area on the drawing, and its Pl and Pk follow from it; and
// the scan: its path, SHA-256 and the fit that digitise found.
TEST_F(CliDigitise, IntoAnArchiveKeepsTheAreasAndTheScan) {
    const fs::path scan = write("drawing.png", test::MakeScan(recipe_));
    const fs::path archive = dir_ / "stanice.mgdb";
    const test::CliRun r =
        run("digitise '" + scan.string() + "'" + Instant() + " --json --into '" + archive.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto found = nlohmann::json::parse(r.out)["groups"];
    const test::CliRun shown = run("show '" + archive.string() + "' --json");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const auto spots = nlohmann::json::parse(shown.out)["observations"][0]["spots"];
    ASSERT_EQ(spots.size(), found.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_NEAR(spots[i]["area_mm2"].get<double>(), found[i]["area_mm2"].get<double>(), 1e-9);
        EXPECT_NEAR(spots[i]["q"].get<double>(), found[i]["q"].get<double>(), 1e-6);
        EXPECT_EQ(spots[i]["groupSpots"], found[i]["spots"]);
    }

    const auto fit = nlohmann::json::parse(r.out);
    const auto kept = nlohmann::json::parse(shown.out)["observations"][0]["scan"];
    ASSERT_TRUE(kept.is_object()) << shown.out;
    EXPECT_EQ(kept["path"], scan.string());
    EXPECT_EQ(kept["sha256"], Sha256Sum(scan));
    EXPECT_NEAR(kept["limb"]["x"].get<double>(), fit["limb"]["x"].get<double>(), 1e-9);
    EXPECT_NEAR(kept["limb"]["y"].get<double>(), fit["limb"]["y"].get<double>(), 1e-9);
    EXPECT_NEAR(std::sqrt(kept["limb"]["a"].get<double>() * kept["limb"]["b"].get<double>()),
                fit["limb"]["r"].get<double>(), 1e-9);
    EXPECT_NEAR(kept["north"].get<double>(), fit["north"].get<double>(), 1e-9);
    EXPECT_EQ(kept["mirror"], false);
    // Named relative to the folder the command runs in, the scan is still found by its place.
    ASSERT_EQ(test::RunCliIn(dir_, "digitise drawing.png" + Instant() + " --mirror --into stanice.mgdb").exitCode, 0);
    const auto second = nlohmann::json::parse(run("show '" + archive.string() + "' --json").out)["observations"][1];
    EXPECT_EQ(second["scan"]["path"], scan.string());
    EXPECT_EQ(second["scan"]["mirror"], true);
}

TEST_F(CliDigitise, TheLimbAndNorthGivenByHandGiveTheSameGroups) {
    const fs::path scan = write("drawing.png", test::MakeScan(recipe_));
    const cv::Point2d c = test::ImageOf(recipe_, 0, 0), n = test::ImageOf(recipe_, 0, 100),
                      s = test::ImageOf(recipe_, 0, -100);
    const test::CliRun found = run("digitise '" + scan.string() + "'" + Instant() + " --json");
    const test::CliRun given = run(
        "digitise '" + scan.string() + "'" + Instant() + " --json --limb " + std::to_string(c.x) + "," +
        std::to_string(c.y) + "," + std::to_string(test::RadiusInImage(recipe_)) + " --north " + std::to_string(n.x) +
        "," + std::to_string(n.y) + " --south " + std::to_string(s.x) + "," + std::to_string(s.y));
    ASSERT_EQ(found.exitCode, 0) << found.err;
    ASSERT_EQ(given.exitCode, 0) << given.err;
    const auto a = nlohmann::json::parse(found.out)["groups"], b = nlohmann::json::parse(given.out)["groups"];
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i]["b"].get<double>(), b[i]["b"].get<double>(), 0.1);
        EXPECT_NEAR(a[i]["l"].get<double>(), b[i]["l"].get<double>(), 0.1);
    }
    // Mirrored, east and west change places: Q goes to 360 - Q.
    const test::CliRun mirrored = run("digitise '" + scan.string() + "'" + Instant() + " --json --mirror");
    ASSERT_EQ(mirrored.exitCode, 0);
    const auto m = nlohmann::json::parse(mirrored.out)["groups"];
    EXPECT_NEAR(m[0]["q"].get<double>(), 360 - a[0]["q"].get<double>(), 1e-6);
}

TEST_F(CliDigitise, WhatIsNoDrawingEndsWithOneSentenceAndLeavesTheSeries) {
    const fs::path zor = dir_ / "kept.zor";
    {
        std::ofstream out(zor, std::ios::binary);
        out << "ZOR4 not really a series";
    }
    const std::string before = test::ReadAll(zor);
    const fs::path text = dir_ / "notes.png";
    std::ofstream(text) << "not an image\n";
    const fs::path blank = write("blank.png", cv::Mat(400, 300, CV_8U, cv::Scalar(240)));
    cv::Mat noise(600, 600, CV_8U);
    cv::randu(noise, 200, 255);
    const fs::path paper = write("paper.png", noise);
    struct Row {
        fs::path file;
        const char* says;
    } rows[] = {{text, "is not an image"},
                {blank, "is blank"},
                {paper, "No drawn limb"},
                {dir_ / "missing.png", "is not an image"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file.string());
        const test::CliRun r =
            run("digitise '" + row.file.string() + "'" + Instant() + " --into '" + zor.string() + "'");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(row.file.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_EQ(test::ReadAll(zor), before);
    }
    // Bad arguments are refused before the image is read.
    EXPECT_EQ(run("digitise '" + blank.string() + "'" + Instant() + " --limb 1,2").exitCode, 2);
    EXPECT_EQ(run("digitise '" + blank.string() + "'" + Instant() + " --north 1,2").exitCode, 2);
}

}  // namespace
}  // namespace mg
