#pragma once
// Where the program finds what it keeps outside its data files: the user's configuration
// folder, and the observers list looked for in three places.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mg {

inline constexpr const char* ObserversFileName = "obsrvs.dat";

// The program's folder in the user's configuration: $XDG_CONFIG_HOME/maculograf, or
// $HOME/.config/maculograf when XDG_CONFIG_HOME is unset, empty or relative (a relative one
// is to be ignored: freedesktop.org XDG Base Directory, version 0.8). Empty when neither is known.
std::filesystem::path UserConfigFolder();

// The running executable (`argv0` when the system does not say).
std::filesystem::path ExecutablePath(const char* argv0);

// The installed data folder of a program installed as `executable`: share/maculograf
// beside the bin folder, as the install places them, so that any prefix works.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable);

// The observers list in the order it is looked for: the user's own (which the user can
// change), the one beside the executable (as a program run from its folder has it), the
// installed one (which an administrator can put there for every user).
std::vector<std::filesystem::path> ObserversFileCandidates(const std::filesystem::path& configFolder,
                                                           const std::filesystem::path& executable);

// The first candidate that exists as anything: a folder of that name is an unreadable
// list, not a reason to look further. nullopt when there is none.
std::optional<std::filesystem::path> FirstExisting(const std::vector<std::filesystem::path>& candidates);

}  // namespace mg
