#include "data/cp1250.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Expected bytes: Microsoft's code page 1250 table (cross-checked with Python's cp1250 codec).
TEST(Cp1250, CzechPangramBothWays) {
    const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy";
    const std::string bytes =
        "\x50\xF8\xED\x6C\x69\x9A\x20\x9E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD\x20\x6B\xF9\xF2"
        "\x20\xFA\x70\xEC\x6C\x20\xEF\xE1\x62\x65\x6C\x73\x6B\xE9\x20\xF3\x64\x79";
    EXPECT_EQ(Cp1250ToUtf8(bytes), utf8);
    EXPECT_EQ(Utf8ToCp1250(utf8), bytes);
    EXPECT_EQ(Utf8ToCp1250("ŘŠŽŤĎŇĚŮÚÍÁÉÝÓČ"), "\xD8\x8A\x8E\x8D\xCF\xD2\xCC\xD9\xDA\xCD\xC1\xC9\xDD\xD3\xC8");
}

TEST(Cp1250, EveryDefinedByteComesBackAndTheFiveUndefinedOnesBecomeReplacement) {
    const std::string undefined = "\x81\x83\x88\x90\x98";
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, char(b));
        const std::string utf8 = Cp1250ToUtf8(byte);
        if (undefined.find(char(b)) != std::string::npos) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD") << b;
            EXPECT_FALSE(Utf8ToCp1250(utf8)) << b;
        } else {
            EXPECT_EQ(Utf8ToCp1250(utf8), byte) << b;
        }
    }
}

TEST(Cp1250, SpotChecksOfTheUpperHalf) {
    struct Row {
        unsigned char byte;
        const char* utf8;
    };
    for (const Row& r :
         {Row{0x80, "€"}, Row{0x84, "„"}, Row{0x93, "“"}, Row{0x96, "–"}, Row{0xA0, "\u00A0"}, Row{0xA1, "ˇ"},
          Row{0xB0, "°"}, Row{0xB5, "µ"}, Row{0xD7, "×"}, Row{0xDF, "ß"}, Row{0xE4, "ä"}, Row{0xFF, "˙"}})
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, char(r.byte))), r.utf8) << int(r.byte);
}

TEST(Cp1250, RefusesWhatTheCodePageCannotHoldOrWhatIsNotUtf8) {
    struct Row {
        const char* name;
        std::string utf8;
    };
    const Row rows[] = {
        {"a with ring (Scandinavian)", "å"},
        {"n with tilde (Spanish)", "ñ"},
        {"Greek omega", "Ω"},
        {"emoji", "\xF0\x9F\x98\x80"},
        {"replacement character", "\xEF\xBF\xBD"},
        {"lone continuation byte", "a\x80"},
        {"cut two-byte sequence", "\xC5"},
        {"overlong NUL", "\xC0\x80"},
        {"overlong slash", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"byte F5", "\xF5\x80\x80\x80"},
        {"one bad character among good ones", "Novák ñ"},
    };
    for (const Row& r : rows) {
        EXPECT_FALSE(Utf8ToCp1250(r.utf8)) << r.name;
        EXPECT_FALSE(Cp1250CanHold(r.utf8)) << r.name;
    }
    EXPECT_TRUE(Cp1250CanHold("Novák"));
    EXPECT_EQ(Utf8ToCp1250(""), "");
    EXPECT_EQ(Utf8ToCp1250(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace mg
