#include "data/observers.h"

#include <gtest/gtest.h>

#include "tests/data/zorfile_test_support.h"

namespace mg {
namespace {

using Names = std::vector<std::string>;

// Characters 2 to 4, "/", characters 8 up to but not including the last one; 19 at most.
TEST(ObserverEntry, LineMechanics) {
    struct Row {
        const char* name;
        std::string line;
        std::string entry;
    };
    const Row rows[] = {
        {"code and name between ignored characters", "#017   ABCDEFG;", "017/ABCDEFG"},
        {"empty line", "", "/"},
        {"one character", "x", "/"},
        {"three characters", "x12", "12/"},
        {"five characters", "a123b", "123/"},
        {"eight characters", "12345678", "234/"},
        {"nine characters", "123456789", "234/8"},
        {"entry of 25 characters cut to 19", "x001   abcdefghijklmnopqrstu!", "001/abcdefghijklmno"},
        {"entry of exactly 19", "x001   abcdefghijklmno!", "001/abcdefghijklmno"},
        {"Czech letters in code page 1250", "\"002   Nov\xE1k\xF8\"", "002/Nov\xE1k\xF8"},
        {"line longer than 255", "x003   " + std::string(400, 'z'), "003/" + std::string(15, 'z')},
    };
    for (const Row& r : rows) EXPECT_EQ(ObserverEntryFromLine(r.line), r.entry) << r.name;
}

TEST(ObserverListText, LinesInFileOrderWithEitherLineEnd) {
    struct Row {
        const char* name;
        std::string text;
        Names names;
    };
    const Row rows[] = {
        {"empty file", "", {"unknow"}},
        {"three lines, CR LF",
         "#001   Adam;\r\n#002   Bara;\r\n#003   Cyril;\r\n",
         {"unknow", "001/Adam", "002/Bara", "003/Cyril"}},
        {"three lines, LF",
         "#001   Adam;\n#002   Bara;\n#003   Cyril;\n",
         {"unknow", "001/Adam", "002/Bara", "003/Cyril"}},
        {"last line without its end", "#001   Adam;\r\n#002   Bara;", {"unknow", "001/Adam", "002/Bara"}},
        {"one empty line", "\r\n", {"unknow", "/"}},
        {"empty lines between", "#001   Adam;\n\n\n", {"unknow", "001/Adam", "/", "/"}},
        {"a CR inside a line stays a character", "#00\r   Adam;\n", {"unknow", "00\r/Adam"}},
        {"Ctrl+Z ends the text", "#001   Adam;\r\n\x1A", {"unknow", "001/Adam"}},
        {"the rest of a line beyond 255 characters is skipped, not a line of its own",
         "#001   " + std::string(300, 'z') + "\r\n#002   Bara;\r\n",
         {"unknow", "001/" + std::string(15, 'z'), "002/Bara"}},
    };
    for (const Row& r : rows) EXPECT_EQ(ObserverListFromText(r.text).names, r.names) << r.name;
}

TEST(ObserverListText, AtMost255NamesFromTheFile) {
    std::string text;
    for (int i = 1; i <= 300; ++i) text += "#" + std::to_string(1000 + i) + "  N" + std::to_string(i) + ";\r\n";
    const Names names = ObserverListFromText(text).names;
    ASSERT_EQ(names.size(), 256u);
    EXPECT_EQ(names[0], "unknow");
    EXPECT_EQ(names[1], "100/N1");
    EXPECT_EQ(names[255], "125/N255");
}

TEST(ObserverListFile, MissingFileIsNoError) {
    TempDir dir;
    const ObserverListLoad load = LoadObserverList(dir.path() / "obsrvs.dat");
    EXPECT_EQ(load.list.names, Names{"unknow"});
    EXPECT_EQ(load.error, "");
}

TEST(ObserverListFile, ReadsTheFile) {
    TempDir dir;
    WriteFileBytes(dir.path() / "obsrvs.dat", "#001   Adam;\r\n#002   Bara;\r\n");
    const ObserverListLoad load = LoadObserverList(dir.path() / "obsrvs.dat");
    EXPECT_EQ(load.list.names, (Names{"unknow", "001/Adam", "002/Bara"}));
    EXPECT_EQ(load.error, "");
}

// A file that is there but cannot be read does not stop the program.
TEST(ObserverListFile, UnreadableFileGivesUnknowAloneAndTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "obsrvs.dat");
    const ObserverListLoad load = LoadObserverList(dir.path() / "obsrvs.dat");
    EXPECT_EQ(load.list.names, Names{"unknow"});
    EXPECT_NE(load.error, "");
}

}  // namespace
}  // namespace mg
