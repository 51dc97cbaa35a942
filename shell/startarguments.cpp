#include "shell/startarguments.h"

#include "maculograf/version.h"

namespace mg {

StartArguments ParseStartArguments(const std::vector<std::string>& args) {
    StartArguments result;
    bool help = false, version = false, optionsEnded = false;
    for (const std::string& a : args) {
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            result.files.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version" || a == "-v") {
            version = true;
        } else if (result.refused.empty()) {
            result.refused = a;
        }
    }
    if (help)
        result.action = StartArguments::Action::Help;
    else if (version)
        result.action = StartArguments::Action::Version;
    else if (!result.refused.empty())
        result.action = StartArguments::Action::Refuse;
    return result;
}

std::string StartHelpText() {
    return "Usage: maculograf [OPTIONS] [FILE.zor...]\n"
           "Maculograf: records and reduces hand drawings of the solar photosphere.\n"
           "Each FILE opens in a drawing window of its own.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n"
           "  --             take every argument after it as a file\n"
           "Qt's options (-platform, -display, -style, ...) are understood as well.\n";
}

std::string StartVersionText() { return "maculograf " + std::string(Version) + "\n"; }

std::string StartRefusalText(const std::string& option) {
    return "maculograf: the option " + option + " is unknown; maculograf --help lists the options.\n";
}

}  // namespace mg
