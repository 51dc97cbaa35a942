#pragma once
// The most recent data files, for the Soubor menu: the last ones opened or saved, newest
// first, kept between runs by the settings.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace mg {

inline constexpr std::size_t RecentFileCount = 4;

// The list once `path` (UTF-8) has been opened or saved: it comes first, an earlier place of
// the same file goes (a name that leads to the same file another way counts as the same),
// and no more than four are kept. A relative path is made absolute against the working
// folder, so that the entry still leads there from another one.
std::vector<std::string> WithRecentFile(const std::vector<std::string>& list, const std::string& path);

// The menu text of entry `index` (0 to 3): "&1 " and the path, an "&" in it doubled so that
// it shows, and a path of more than 60 characters shortened in its middle with "…".
std::string RecentFileMenuText(std::size_t index, const std::string& path);

// The program's list, and who wants to know of a change (the frame, for its menu).
class RecentFiles {
public:
    const std::vector<std::string>& files() const { return files_; }
    void set(std::vector<std::string> files);  // as the settings remembered them; no notice
    void add(const std::string& path);
    void remove(const std::string& path);  // a file that can no longer be opened
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    std::vector<std::string> files_;
    std::function<void()> listener_;
};

RecentFiles& TheRecentFiles();

}  // namespace mg
