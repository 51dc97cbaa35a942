#include "shell/recentfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace mg {

namespace {

constexpr std::size_t MaxMenuPath = 60;

std::filesystem::path Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).lexically_normal();
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// The number of bytes of a UTF-8 text up to `count` characters.
std::size_t CharacterBytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return bytes;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<std::string> WithRecentFile(const std::vector<std::string>& list, const std::string& path) {
    const std::filesystem::path added = Absolute(path);
    std::vector<std::string> result{added.string()};
    for (const std::string& entry : list) {
        if (result.size() == RecentFileCount) break;
        if (!SameFile(Absolute(entry), added)) result.push_back(entry);
    }
    return result;
}

std::string RecentFileMenuText(std::size_t index, const std::string& path) {
    std::string shown = path;
    if (const std::size_t length = CharacterCount(path); length > MaxMenuPath) {
        // The start (the top folders) and the end (the file's own name) tell most.
        const std::size_t head = CharacterBytes(path, 20);
        const std::size_t tail = path.size() - CharacterBytes(path, length - (MaxMenuPath - 21));
        shown = path.substr(0, head) + "…" + path.substr(path.size() - tail);
    }
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (const char c : shown) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

void RecentFiles::set(std::vector<std::string> files) {
    if (files.size() > RecentFileCount) files.resize(RecentFileCount);
    files_ = std::move(files);
}

void RecentFiles::add(const std::string& path) {
    files_ = WithRecentFile(files_, path);
    if (listener_) listener_();
}

void RecentFiles::remove(const std::string& path) {
    const auto gone = std::remove(files_.begin(), files_.end(), path);
    if (gone == files_.end()) return;
    files_.erase(gone, files_.end());
    if (listener_) listener_();
}

RecentFiles& TheRecentFiles() {
    static RecentFiles files;
    return files;
}

}  // namespace mg
