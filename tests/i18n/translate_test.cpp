#include "i18n/translate.h"

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

using i18n::Arg;
using i18n::Tr;

// Installs a translator from a table for the test's while.
class TranslatorScope {
public:
    explicit TranslatorScope(std::map<std::pair<std::string, std::string>, std::string> table) {
        i18n::SetTranslator(
            [t = std::move(table)](const char* context, const char* source) -> std::optional<std::string> {
                const auto found = t.find({context, source});
                if (found == t.end()) return std::nullopt;
                return found->second;
            });
    }
    ~TranslatorScope() { i18n::SetTranslator({}); }
};

TEST(TranslateTest, ArgumentsGoWhereThePatternPutsThem) {
    struct Row {
        const char* name;
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* want;
    };
    const Row rows[] = {
        {"in order",
         "Soubor %1 nelze otevřít.\n%2",
         {"„a.zor“", "Přístup byl odepřen."},
         "Soubor „a.zor“ nelze otevřít.\nPřístup byl odepřen."},
        {"another order", "%3 %2 %1", {"15", "March", "2024"}, "2024 March 15"},
        {"one used twice", "%1-%1", {"x"}, "x-x"},
        {"no such argument stays", "%1 %2 100%", {"a"}, "a %2 100%"},
        {"an argument holding a marker is not read again", "%1 %2", {"%2", "b"}, "%2 b"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Arg(r.pattern, r.args), r.want);
    }
}

TEST(TranslateTest, WithoutATranslatorEveryTextStaysAsWritten) {
    const char* source = "Chcete ztratit data?";
    EXPECT_EQ(Tr("message", source), source);  // the very pointer
    EXPECT_EQ(i18n::TrText("message", "Vyhodnocení kresby"), "Vyhodnocení kresby");
}

TEST(TranslateTest, TheContextDecidesAndAMissingTextStays) {
    TranslatorScope english({{{"menu", "&Konec"}, "E&xit"}, {{"dialog", "&Konec"}, "&End"}});
    EXPECT_STREQ(Tr("menu", "&Konec"), "E&xit");
    EXPECT_STREQ(Tr("dialog", "&Konec"), "&End");
    EXPECT_STREQ(Tr("window", "&Konec"), "&Konec");
    EXPECT_STREQ(Tr("menu", ""), "");
    EXPECT_EQ(i18n::TrText("menu", std::string("&Konec")), "E&xit");
}

TEST(TranslateTest, ATranslationHandedOutOutlivesItsTranslator) {
    const char* kept = nullptr;
    {
        TranslatorScope english({{{"window", "Otevření souboru"}, "Open a file"}});
        kept = Tr("window", "Otevření souboru");
        EXPECT_EQ(Tr("window", "Otevření souboru"), kept);  // given once, then the same text
    }
    EXPECT_STREQ(kept, "Open a file");
    EXPECT_STREQ(Tr("window", "Otevření souboru"), "Otevření souboru");
}

}  // namespace
}  // namespace mg::test
