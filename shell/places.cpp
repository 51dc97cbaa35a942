#include "shell/places.h"

#include <cstdlib>
#include <system_error>

namespace mg {

namespace {

constexpr const char* ProgramFolder = "maculograf";

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserConfigFolder() {
    if (const auto xdg = FromEnvironment("XDG_CONFIG_HOME"); !xdg.empty()) return xdg / ProgramFolder;
    if (const auto home = FromEnvironment("HOME"); !home.empty()) return home / ".config" / ProgramFolder;
    return {};
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
    return exe;
}

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable) {
    return (executable.parent_path() / MACULOGRAF_DATA_FROM_BIN).lexically_normal();
}

std::vector<std::filesystem::path> ObserversFileCandidates(const std::filesystem::path& configFolder,
                                                           const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> candidates;
    if (!configFolder.empty()) candidates.push_back(configFolder / ObserversFileName);
    candidates.push_back(executable.parent_path() / ObserversFileName);
    candidates.push_back(InstalledDataFolder(executable) / ObserversFileName);
    return candidates;
}

std::optional<std::filesystem::path> FirstExisting(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& c : candidates) {
        std::error_code ec;
        const auto status = std::filesystem::status(c, ec);
        // Anything but "not there" counts: a file that cannot even be looked at is reported.
        if (status.type() != std::filesystem::file_type::not_found) return c;
    }
    return std::nullopt;
}

}  // namespace mg
