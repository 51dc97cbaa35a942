#pragma once
// The program's own command line: data files to open, --help and --version.
#include <string>
#include <vector>

namespace mg {

struct StartArguments {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::vector<std::string> files;  // in the order given
    std::string refused;             // the first unknown option, for Refuse
};

// `args` without the program name. --help (-h) wins over --version (-v), which wins over an
// unknown option, wherever they stand before "--"; everything after "--" is a file, and a
// lone "-" is a file name too. Qt's own options must have been taken out before
// (QApplication does that), or they count as unknown.
StartArguments ParseStartArguments(const std::vector<std::string>& args);

std::string StartHelpText();     // for --help, ends with a line end
std::string StartVersionText();  // "maculograf 4.0" and a line end
std::string StartRefusalText(const std::string& option);

}  // namespace mg
