#include "shell/recentfiles.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace mg {
namespace {

using Files = std::vector<std::string>;

TEST(RecentFiles, NewestFirstEachFileOnceAtMostFour) {
    const std::string cwd = std::filesystem::current_path().string();
    struct Row {
        const char* name;
        Files list;
        std::string added;
        Files expected;
    };
    const Row rows[] = {
        {"into an empty list", {}, "/d/a.zor", {"/d/a.zor"}},
        {"in front of the others", {"/d/a.zor", "/d/b.zor"}, "/d/c.zor", {"/d/c.zor", "/d/a.zor", "/d/b.zor"}},
        {"the fifth pushes out the oldest",
         {"/d/1.zor", "/d/2.zor", "/d/3.zor", "/d/4.zor"},
         "/d/5.zor",
         {"/d/5.zor", "/d/1.zor", "/d/2.zor", "/d/3.zor"}},
        {"a file already listed moves to the front",
         {"/d/1.zor", "/d/2.zor", "/d/3.zor", "/d/4.zor"},
         "/d/3.zor",
         {"/d/3.zor", "/d/1.zor", "/d/2.zor", "/d/4.zor"}},
        {"the same file named another way", {"/d/a.zor", "/d/b.zor"}, "/d/x/../b.zor", {"/d/b.zor", "/d/a.zor"}},
        {"a relative name is made absolute", {}, "rel/a.zor", {cwd + "/rel/a.zor"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WithRecentFile(r.list, r.added), r.expected);
    }
}

TEST(RecentFiles, MenuTextsAreNumberedWithAccessKeys) {
    struct Row {
        const char* name;
        std::size_t index;
        std::string path;
        std::string text;
    };
    const std::string longPath =
        "/home/pozorovatel/Kresby/2024/b\xC5\x99"
        "ezen/velmi dlouh\xC3\xBD n\xC3\xA1zev s\xC3\xA9rie.zor";
    const Row rows[] = {
        {"first", 0, "/d/a.zor", "&1 /d/a.zor"},
        {"fourth", 3, "/d/b.zor", "&4 /d/b.zor"},
        {"an ampersand shows as itself", 1, "/d/A&B.zor", "&2 /d/A&&B.zor"},
        {"a long path keeps its start and its file name", 2, longPath,
         // The first 20 characters, "…", the last 39: 60 in all (counted in characters, not bytes).
         "&3 /home/pozorovatel/Kr\xE2\x80\xA6"
         "024/b\xC5\x99"
         "ezen/velmi dlouh\xC3\xBD n\xC3\xA1zev s\xC3\xA9rie.zor"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(RecentFileMenuText(r.index, r.path), r.text);
    }
}

TEST(RecentFiles, ChangesAreTold) {
    RecentFiles files;
    int told = 0;
    files.onChange([&] { ++told; });
    files.set({"/d/1.zor", "/d/2.zor", "/d/3.zor", "/d/4.zor", "/d/5.zor"});
    EXPECT_EQ(files.files(), (Files{"/d/1.zor", "/d/2.zor", "/d/3.zor", "/d/4.zor"}));
    EXPECT_EQ(told, 0);  // as remembered: the menu is built from them anyway
    files.add("/d/9.zor");
    files.remove("/d/2.zor");
    files.remove("/d/not-there.zor");
    EXPECT_EQ(files.files(), (Files{"/d/9.zor", "/d/1.zor", "/d/3.zor"}));
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace mg
