#include "data/archiveimport.h"

#include <gtest/gtest.h>

#include "tests/data/zorfile_test_support.h"

namespace mg {
namespace {

class CsvImport : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto p = dir_.path() / name;
        WriteFileBytes(p, bytes);
        return p;
    }
    Archive archive() {
        std::string error;
        auto a = Archive::open(dir_.path() / "a.mgdb", Archive::Mode::CreateIfMissing, error);
        EXPECT_TRUE(a) << error;
        return std::move(*a);
    }
    std::vector<Observation*> readAll(Archive& a) {
        std::string error;
        Observation* head = a.read({}, series_, error);
        guards_.emplace_back(new SeriesGuard(head));
        std::vector<Observation*> v;
        for (Observation* o = head; o; o = o->next) v.push_back(o);
        return v;
    }
    TempDir dir_;
    Series series_;
    std::vector<std::unique_ptr<SeriesGuard>> guards_;
};

TEST_F(CsvImport, EveryColumnInAnyOrderAndCase) {
    const auto f = write("counts.csv",
                         "Date,G,F,time_ut,observer,gn,gs,fn,fs,seeing,quality,R\n"
                         "2024-05-01,3,12,09:30,Jan Novák,1,2,4,8,2,3,42\n"
                         "\n"
                         "2024-05-02,0,0,,,,,,,,,0\n");
    Archive a = archive();
    const ImportResult r = ImportIntoArchive(a, {f});
    ASSERT_TRUE(r.ok) << r.problems.front();
    EXPECT_EQ(r.observations, 2u);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("\"R\""), std::string::npos);
    const auto v = readAll(a);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->details->kind, ObservationKind::CountOnly);
    EXPECT_EQ(v[0]->details->counts, (DayCounts{3, 12, 1, 2, 4, 8}));
    EXPECT_EQ(v[0]->date, (CalendarDate{1, 2024, 4}));
    EXPECT_EQ(v[0]->time.hour, 9);
    EXPECT_EQ(v[0]->time.minute, 30);
    EXPECT_EQ(v[0]->observerName(), "Jan Nov\xE1k");
    EXPECT_EQ(v[0]->seeing, 2);
    EXPECT_EQ(v[0]->imageQuality, 3);
    // Empty cells: not known, not 0; no time: noon UT; no observer: the program's default.
    EXPECT_EQ(v[1]->details->counts, (DayCounts{0, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(v[1]->time.hour, 12);
    EXPECT_EQ(v[1]->observerName(), "unknow");
    EXPECT_EQ(v[1]->seeing, 255);
}

TEST_F(CsvImport, EncodingsAndDelimiters) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bom-semicolon.csv",
         "\xEF\xBB\xBF"
         "date;g;f;observer\n2024-05-01;2;5;\xC5\xA0\xC5\xA5"
         "astn\xC3\xBD\n"},
        {"utf8-comma.csv",
         "date,g,f,observer\n2024-05-01,2,5,\xC5\xA0\xC5\xA5"
         "astn\xC3\xBD\n"},
        {"cp1250-semicolon.csv",
         "date;g;f;observer\r\n2024-05-01;2;5;\x8A\x9D"
         "astn\xFD\r\n"},
        {"quoted.csv",
         "date;g;f;observer\n\"2024-05-01\";\"2\";5;\"\x8A\x9D"
         "astn\xFD\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = write(c.name, c.bytes);
        std::filesystem::remove(dir_.path() / "a.mgdb");
        Archive a = archive();
        const ImportResult r = ImportIntoArchive(a, {file});
        ASSERT_TRUE(r.ok) << r.problems.front();
        const auto v = readAll(a);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->observerName(),
                  "\x8A\x9D"
                  "astn\xFD");  // Šťastný in code page 1250
        EXPECT_EQ(v[0]->details->counts.f, 5);
    }
}

TEST_F(CsvImport, RefusedRowsAreNamedAndNothingIsImported) {
    const auto good = write("good.csv", "date,g,f\n2024-05-01,1,1\n");
    const auto zor = write("one.zor", ExampleBlock);
    const struct {
        const char* name;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"date.csv", "date,g,f\n2024-05-01,1,2\n2024-02-30,1,2\n", ":3: bad date \"2024-02-30\""},
        {"negative.csv", "date,g,f\n2024-05-01,1,-2\n", ":2: negative f -2"},
        {"missing.csv", "date,g,observer\n2024-05-01,1,x\n", ":1: missing column f"},
        {"time.csv", "date,time_ut,g,f\n2024-05-01,25:00,1,2\n", ":2: bad time_ut \"25:00\""},
        {"text.csv", "date,g,f\n2024-05-01,one,2\n", ":2: bad g \"one\""},
        {"hemispheres.csv", "date,g,f,gn,gs\n2024-05-01,3,9,1,1\n", ":2: gn + gs differs from g"},
        {"seeing.csv", "date,g,f,seeing\n2024-05-01,3,9,7\n", ":2: bad seeing \"7\" (1 to 5)"},
        {"name.csv", "date,g,f,observer\n2024-05-01,3,9,Konstantin Ciolkovskij\n", "longer than 19 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bad = write(c.name, c.bytes);
        Archive a = archive();
        const ImportResult r = ImportIntoArchive(a, {good, zor, bad});
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_EQ(r.problems[0].rfind(bad.string(), 0), 0u) << r.problems[0];
        EXPECT_NE(r.problems[0].find(c.problem), std::string::npos) << r.problems[0];
        EXPECT_EQ(a.count(), 0);
    }
}

TEST_F(CsvImport, ZorAndCsvToldByContent) {
    EXPECT_EQ(TellSourceKind(ExampleBlock), SourceKind::Zor);
    EXPECT_EQ(TellSourceKind("\xEF\xBB\xBF"
                             "date;g;f\n"),
              SourceKind::Csv);
    EXPECT_EQ(TellSourceKind("Date, G ,f\n"), SourceKind::Csv);
    EXPECT_EQ(TellSourceKind("day,groups\n"), SourceKind::Zor);        // then refused as a damaged .zor
    const auto f = write("counts.zor", "date,g,f\n2024-05-01,1,1\n");  // the name does not count
    Archive a = archive();
    EXPECT_TRUE(ImportIntoArchive(a, {f}).ok);
    const auto bad = write("notes.txt", "day,groups\n");
    const ImportResult r = ImportIntoArchive(a, {bad});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.problems.at(0).find("damaged at byte 0"), std::string::npos);
}

}  // namespace
}  // namespace mg
