#include "shell/startarguments.h"

#include <gtest/gtest.h>

#include "maculograf/version.h"

namespace mg {
namespace {

using Action = StartArguments::Action;
using Args = std::vector<std::string>;

TEST(StartArguments, FilesHelpVersionAndUnknownOptions) {
    struct Row {
        const char* name;
        Args args;
        Action action;
        Args files;
        std::string refused;
    };
    const Row rows[] = {
        {"nothing", {}, Action::Run, {}, ""},
        {"files in the order given", {"b.zor", "a.zor", "b.zor"}, Action::Run, {"b.zor", "a.zor", "b.zor"}, ""},
        {"after -- a hyphen is a file", {"--", "-x.zor", "--help"}, Action::Run, {"-x.zor", "--help"}, ""},
        {"a lone hyphen is a file", {"-"}, Action::Run, {"-"}, ""},
        {"help among files", {"a.zor", "--help"}, Action::Help, {"a.zor"}, ""},
        {"short help", {"-h"}, Action::Help, {}, ""},
        {"version", {"--version"}, Action::Version, {}, ""},
        {"short version", {"-v"}, Action::Version, {}, ""},
        {"help wins over version", {"--version", "--help"}, Action::Help, {}, ""},
        {"version wins over an unknown option", {"--bogus", "-v"}, Action::Version, {}, "--bogus"},
        {"the first unknown option is named", {"a.zor", "-q", "--r"}, Action::Refuse, {"a.zor"}, "-q"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const StartArguments a = ParseStartArguments(r.args);
        EXPECT_EQ(a.action, r.action);
        EXPECT_EQ(a.files, r.files);
        EXPECT_EQ(a.refused, r.refused);
    }
}

TEST(StartArguments, TextsNameTheProgramAndItsVersion) {
    EXPECT_EQ(StartVersionText(), "maculograf " + std::string(Version) + "\n");
    EXPECT_NE(StartHelpText().find("--version"), std::string::npos);
    EXPECT_EQ(StartRefusalText("-q").find("maculograf: the option -q is unknown"), 0u);
}

}  // namespace
}  // namespace mg
