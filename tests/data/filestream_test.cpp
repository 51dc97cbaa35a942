#include "data/filestream.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "tests/data/zorfile_test_support.h"

namespace mg {
namespace {

enum class Backing { File, Memory };

class FileStreamReading : public ::testing::TestWithParam<Backing> {
protected:
    void open(FileStream& s, const std::string& bytes) {
        if (GetParam() == Backing::Memory) {
            s.openMemory(bytes);
            return;
        }
        const auto file = dir_.path() / "bytes.bin";
        std::ofstream(file, std::ios::binary) << bytes;
        ASSERT_FALSE(s.openRead(file));
    }
    TempDir dir_;
};

TEST_P(FileStreamReading, ReadsSeeksAndReportsPositionAndSize) {
    FileStream s;
    open(s, "ABCDEFGH");
    EXPECT_EQ(s.size(), 8u);
    std::array<char, 3> b{};
    ASSERT_TRUE(s.read(b.data(), 3));
    EXPECT_EQ(std::string(b.data(), 3), "ABC");
    EXPECT_EQ(s.position(), 3u);
    ASSERT_TRUE(s.seek(6));
    ASSERT_TRUE(s.read(b.data(), 2));
    EXPECT_EQ(std::string(b.data(), 2), "GH");
    EXPECT_EQ(s.position(), 8u);
    EXPECT_FALSE(s.failed());
}

// A read past the end yields zeros for all its bytes, also for those that were present,
// and so does every later read; the position no longer lies below the size.
TEST_P(FileStreamReading, ReadPastTheEndEntersTheErrorState) {
    FileStream s;
    open(s, "ABCDE");
    std::array<char, 4> b{};
    ASSERT_TRUE(s.read(b.data(), 2));
    b.fill('x');
    EXPECT_FALSE(s.read(b.data(), 4));
    EXPECT_EQ(b, (std::array<char, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(s.failed());
    EXPECT_GE(s.position(), s.size());
    b.fill('x');
    EXPECT_FALSE(s.read(b.data(), 1));
    EXPECT_EQ(b[0], 0);
    EXPECT_FALSE(s.seek(0));
    EXPECT_TRUE(s.failed());
}

// Pieces of many sizes, some beyond any read-ahead, across a file of 200 KiB.
TEST_P(FileStreamReading, PiecesOfAnySizeComeBackInOrder) {
    std::string bytes(200 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919) >> 3);
    FileStream s;
    open(s, bytes);
    std::string back;
    const std::size_t pieces[] = {1, 6, 4093, 65536, 3, 70000, 24, 1000};
    std::vector<char> buffer(70000);
    for (std::size_t k = 0; back.size() < bytes.size(); ++k) {
        const std::size_t n = std::min(pieces[k % std::size(pieces)], bytes.size() - back.size());
        ASSERT_TRUE(s.read(buffer.data(), n)) << back.size();
        back.append(buffer.data(), n);
        ASSERT_EQ(s.position(), back.size());
    }
    EXPECT_EQ(back, bytes);
    EXPECT_FALSE(s.read(buffer.data(), 1));
    ASSERT_TRUE(s.failed());
}

INSTANTIATE_TEST_SUITE_P(Backings, FileStreamReading, ::testing::Values(Backing::File, Backing::Memory),
                         [](const auto& row) { return row.param == Backing::File ? "File" : "Memory"; });

TEST(FileStream, CreateTruncatesAndWrites) {
    TempDir dir;
    const auto file = dir.path() / "out.bin";
    std::ofstream(file, std::ios::binary) << "old contents that are longer";
    FileStream s;
    ASSERT_FALSE(s.create(file));
    ASSERT_TRUE(s.write("new", 3));
    EXPECT_EQ(s.position(), 3u);
    EXPECT_FALSE(s.flushToDisk());
    EXPECT_FALSE(s.close());
    EXPECT_EQ(ReadFileBytes(file), "new");
}

TEST(FileStream, OpenFailuresCarryTheSystemError) {
    TempDir dir;
    FileStream s;
    EXPECT_EQ(s.openRead(dir.path() / "missing.zor"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(s.isOpen());
    EXPECT_TRUE(s.openRead(dir.path()));  // a folder is no file
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.create(dir.path() / "no-such-folder" / "x.zor"), std::errc::no_such_file_or_directory);
    const auto file = dir.path() / "exists.bin";
    std::ofstream(file) << "x";
    EXPECT_EQ(s.create(file, true), std::errc::file_exists);
    EXPECT_EQ(ReadFileBytes(file), "x");
}

TEST(FileStream, MemoryWriting) {
    FileStream s;
    s.createMemory();
    ASSERT_TRUE(s.write("ab", 2));
    ASSERT_TRUE(s.write("c", 1));
    EXPECT_EQ(s.memoryBytes(), "abc");
    EXPECT_EQ(s.size(), 3u);
}

}  // namespace
}  // namespace mg
