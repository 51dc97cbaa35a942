#include "shell/places.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace mg {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object (nullptr: unset), then puts
// back what was there.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvironmentValue() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserConfigFolder, FollowsTheXdgVariableOrHome) {
    struct Row {
        const char* name;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const Row rows[] = {
        {"XDG_CONFIG_HOME set", "/x/conf", "/home/a", "/x/conf/maculograf"},
        {"XDG_CONFIG_HOME unset", nullptr, "/home/a", "/home/a/.config/maculograf"},
        {"XDG_CONFIG_HOME empty", "", "/home/a", "/home/a/.config/maculograf"},
        {"XDG_CONFIG_HOME relative is ignored", "conf", "/home/a", "/home/a/.config/maculograf"},
        {"neither", nullptr, nullptr, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnvironmentValue xdg("XDG_CONFIG_HOME", r.xdg);
        EnvironmentValue home("HOME", r.home);
        EXPECT_EQ(UserConfigFolder(), r.expected);
    }
}

TEST(ObserversFileCandidates, UserThenBesideTheProgramThenInstalled) {
    const auto candidates = ObserversFileCandidates("/home/a/.config/maculograf", "/opt/mg/bin/maculograf");
    const std::vector<fs::path> expected = {"/home/a/.config/maculograf/obsrvs.dat", "/opt/mg/bin/obsrvs.dat",
                                            "/opt/mg/share/maculograf/obsrvs.dat"};
    EXPECT_EQ(candidates, expected);
    // Without a configuration folder the user's place is left out, not made relative.
    EXPECT_EQ(ObserversFileCandidates("", "/opt/mg/bin/maculograf"),
              std::vector<fs::path>(expected.begin() + 1, expected.end()));
}

class TempTree {
public:
    TempTree() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("maculograf-places-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
    }
    ~TempTree() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// The first place that has a list wins; a folder where the user's list should be is a
// list that cannot be read (reported), not a reason to take another.
TEST(ObserversFileSearch, FirstPlaceThatHasAListWins) {
    enum Kind { None, File, Folder };
    struct Row {
        const char* name;
        Kind user, beside, installed;
        int expected;  // index into the candidates; -1: none
    };
    const Row rows[] = {
        {"all three", File, File, File, 0},
        {"beside the program and installed", None, File, File, 1},
        {"installed only", None, None, File, 2},
        {"none", None, None, None, -1},
        {"a folder in the user's place", Folder, File, File, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempTree tree;
        const fs::path config = tree.root() / "config" / "maculograf";
        const fs::path exe = tree.root() / "prefix" / "bin" / "maculograf";
        const auto candidates = ObserversFileCandidates(config, exe);
        ASSERT_EQ(candidates.size(), 3u);
        const Kind kinds[] = {r.user, r.beside, r.installed};
        for (std::size_t i = 0; i < 3; ++i) {
            fs::create_directories(candidates[i].parent_path());
            if (kinds[i] == File) std::ofstream(candidates[i]) << "#001   Adam;\n";
            if (kinds[i] == Folder) fs::create_directory(candidates[i]);
        }
        const std::optional<fs::path> found = FirstExisting(candidates);
        if (r.expected < 0) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, candidates[static_cast<std::size_t>(r.expected)]);
        }
    }
}

}  // namespace
}  // namespace mg
