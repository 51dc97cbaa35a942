// maculograf-cli speaks English whatever the locale, and what it writes does not depend on
// the locale: the program's translation belongs to the window program only.
#include <sys/wait.h>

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

CliRun Cli(const std::string& locale, const std::string& args, const fs::path& dir) {
    return RunCli(args, dir, "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" + locale);
}

bool Ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

TEST(CliLocale, TheSameOutputAndEnglishMessagesUnderACzechAndAnEnglishLocale) {
    const fs::path dir = fs::temp_directory_path() / ("mg_cli_locale_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        mg::Series s;
        mg::Observation* o = mg::Observation::create(s, nullptr);
        mg::ClockTime t;
        t.hour = 13;
        t.minute = 30;
        o->setHeader(mg::CalendarDate{15, 2024, 2}, t, mg::Real48(10.0L), 2, 3);
        mg::ComputeObservationGeometry(*o);
        o->addSpot(mg::Real48(45.0L), mg::Real48(5.0L), 1, 3, 1);
        ASSERT_TRUE(mg::writeSeries(dir / "den.zor", *o).ok);
        mg::Observation::destroySeries(o);
    }
    const std::string file = "'" + (dir / "den.zor").string() + "'";
    struct Row {
        const char* name;
        std::string args;
        fs::path written;  // compared as well, when given
    };
    const Row rows[] = {
        {"show", "show " + file, {}},
        {"show --json", "show " + file + " --json", {}},
        {"render", "render " + file + " --out '" + (dir / "d.png").string() + "'", dir / "d.png"},
        {"a missing file", "show '" + (dir / "chybi.zor").string() + "'", {}},
        {"an unknown zone", "ephemeris 2024-03-15 13:30 --zone CET", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const CliRun czech = Cli("cs_CZ.UTF-8", r.args, dir);
        const std::string czechFile = r.written.empty() ? "" : ReadAll(r.written);
        const CliRun english = Cli("en_GB.UTF-8", r.args, dir);
        EXPECT_EQ(czech.exitCode, english.exitCode);
        EXPECT_EQ(czech.out, english.out);
        EXPECT_EQ(czech.err, english.err);
        EXPECT_TRUE(Ascii(english.err) || english.err.find("SEČ") != std::string::npos) << english.err;
        if (!r.written.empty()) {
            EXPECT_FALSE(czechFile.empty());
            EXPECT_EQ(czechFile, ReadAll(r.written));
        }
    }
    fs::remove_all(dir);
}

}  // namespace
