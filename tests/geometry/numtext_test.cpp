#include "geometry/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

namespace mg {
namespace {

// Expected values: rounding half to even worked by hand.
TEST(Round, HalvesGoToEven) {
    struct Case {
        long double x;
        std::int64_t r;
    };
    const Case cases[] = {{0.5L, 0},
                          {1.5L, 2},
                          {2.5L, 2},
                          {-0.5L, 0},
                          {-1.5L, -2},
                          {-2.5L, -2},
                          {std::nextafter(2.5L, 0.0L), 2},
                          {std::nextafter(2.5L, 3.0L), 3},
                          {-7.2L, -7},
                          {1e15L + 0.5L, 1000000000000000},
                          {0.0L, 0}};
    for (const Case& c : cases) EXPECT_EQ(Round(c.x), c.r) << static_cast<double>(c.x);
    EXPECT_EQ(Round(std::nanl("")), 0);
    EXPECT_EQ(Round(1e30L), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Round(-1e30L), std::numeric_limits<std::int64_t>::min());
}

// Expected texts: fixed-point and integer texts written out by hand.
TEST(NumberText, FormatsRightAlignedWithSpaces) {
    EXPECT_EQ(FormatFixed(3.14159L, 3), "3.142");
    EXPECT_EQ(FormatFixed(3.14159L, 3, 8), "   3.142");
    EXPECT_EQ(FormatFixed(-2.5L, 1, 6), "  -2.5");
    EXPECT_EQ(FormatFixed(12.5L, 0), "12");                 // the exact binary tie goes to even
    EXPECT_EQ(FormatFixed(123456.25L, 2, 3), "123456.25");  // the width is a minimum
    EXPECT_EQ(FormatInt(5, 2), " 5");
    EXPECT_EQ(FormatInt(-42, 5), "  -42");
    EXPECT_EQ(FormatInt(1997, 2), "1997");
    EXPECT_EQ(FormatInt(0), "0");
}

// Qt sets the C locale from the environment; a Czech one writes decimal commas in printf.
// The texts must stay readable by the reading rule whatever the locale.
TEST(NumberText, FixedTextKeepsItsPointInACommaLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    const auto findComma = [&] {
        for (const char* name : {"cs_CZ.UTF-8", "cs_CZ.utf8", "cs_CZ", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                comma = name;
                return;
            }
    };
    findComma();
    bool ownPath = false;
    std::filesystem::path dir;
    const auto cleanUp = [&] {
        if (ownPath) unsetenv("LOCPATH");
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    };
    if (comma == nullptr) {
        // Most machines have the locale sources but no compiled Czech locale: compile one
        // into a private folder (glibc reads LOCPATH at every setlocale).
        dir = std::filesystem::temp_directory_path() / ("mg-numtext-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const std::string cmd = "localedef -i cs_CZ -f UTF-8 '" + (dir / "cs_CZ.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0 || std::filesystem::exists(dir / "cs_CZ.UTF-8")) {
            setenv("LOCPATH", dir.c_str(), 1);
            ownPath = true;
            findComma();
        }
    }
    if (comma == nullptr) {
        cleanUp();
        GTEST_SKIP() << "no locale with a decimal comma is installed or can be compiled";
    }
    const std::string text = FormatFixed(-12.5L, 2, 8);
    const std::string wide = FormatFixed(2451544.5L, 8);
    std::setlocale(LC_NUMERIC, saved.c_str());
    cleanUp();
    EXPECT_EQ(text, "  -12.50") << comma;
    EXPECT_EQ(wide, "2451544.50000000") << comma;
    EXPECT_EQ(ParseReal(text), -12.5L);
}

// Expected values: the reading rule (blanks, sign, digits, point, exponent) applied by hand.
TEST(NumberText, ReadingRule) {
    struct Case {
        const char* text;
        std::optional<long double> real;
        std::optional<long long> integer;
    };
    const std::nullopt_t no = std::nullopt;
    const Case cases[] = {
        {"12", 12.0L, 12},     {"-3", -3.0L, -3}, {"+7", 7.0L, 7},      {"   42", 42.0L, 42},    {"\t8", 8.0L, 8},
        {"12.", 12.0L, no},    {".5", 0.5L, no},  {"-.25", -0.25L, no}, {"1.5E-3", 1.5e-3L, no}, {"1e2", 100.0L, no},
        {"2.5e+1", 25.0L, no}, {"007", 7.0L, 7},  {"", no, no},         {"   ", no, no},         {"-", no, no},
        {".", no, no},         {"1,5", no, no},   {"12 ", no, no},      {"12a", no, no},         {"1e", no, no},
        {"1e+", no, no},       {"e5", no, no},    {"- 5", no, no},      {"+-5", no, no},         {"0x10", no, no},
        {"inf", no, no},       {"nan", no, no},   {"1.2.3", no, no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseReal(c.text), c.real);
        EXPECT_EQ(ParseInt(c.text), c.integer);
    }
}

TEST(NumberText, ReadsRealsToTheNearestValueAndRefusesOverflow) {
    EXPECT_EQ(ParseReal("0.1"), 0.1L);  // correctly rounded in extended precision
    EXPECT_EQ(ParseReal("1e5000"), std::nullopt);
    EXPECT_EQ(ParseInt("9223372036854775807"), std::numeric_limits<long long>::max());
    EXPECT_EQ(ParseInt("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(ParseInt("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ParseInt("-9223372036854775809"), std::nullopt);
}

}  // namespace
}  // namespace mg
