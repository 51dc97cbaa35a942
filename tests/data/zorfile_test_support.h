#pragma once
// What the data-file tests share: a scratch folder, whole-file helpers, a fixed clock,
// and the 101-byte example block.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "data/observation.h"
#include "geometry/zonetime.h"

namespace mg {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("maculograf-data-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return SystemTimeOfUt({{1, 2024, 5}, 11, 0}); }
};

// Destroys a whole series when it goes out of scope.
struct SeriesGuard {
    Observation* head = nullptr;
    SeriesGuard() = default;
    explicit SeriesGuard(Observation* h) : head(h) {}
    SeriesGuard(const SeriesGuard&) = delete;
    SeriesGuard& operator=(const SeriesGuard&) = delete;
    ~SeriesGuard() {
        if (head) Observation::destroySeries(head);
    }
};

inline std::vector<const Observation*> Chain(const Observation* head) {
    std::vector<const Observation*> v;
    for (const Observation* o = head; o; o = o->next) v.push_back(o);
    return v;
}

// The example block: "unknow", radius 12.5, seeing 1, quality 1, no spots, angles 0.0,
// 15 March 2001, 10:30 UT. Worked out byte by byte from the byte map at the top of
// data/zorfile.h (12.5 is the Real48 84 00 00 00 00 48), not written by the program.
inline const std::string ExampleBlock = [] {
    const unsigned char rows[48] = {
        0x5A, 0x4F, 0x52, 0x34, 0x00, 0x00, 0x06, 0x75, 0x6E, 0x6B, 0x6E, 0x6F, 0x77, 0x84, 0x00, 0x00,
        0x00, 0x00, 0x48, 0x01, 0x01, 0x01, 0x00, 0xD1, 0x07, 0x02, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x0F,
        0x00, 0xD1, 0x07, 0x0A, 0x00, 0x1E, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x75, 0x00,
    };
    std::string b(reinterpret_cast<const char*>(rows), sizeof rows);
    b.append(53, '\0');  // offsets 48 to 100
    return b;
}();

}  // namespace mg
