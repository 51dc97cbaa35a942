// What the translation costs where texts are shown often: a lookup of a text (a painted
// table head, a status-bar hint) and a date in a caption, Czech (no translator, the
// baseline) against English (a translator that answers from a table, as Qt's does).
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "geometry/calendar.h"
#include "i18n/translate.h"

namespace {

void InstallEnglish() {
    static const std::map<std::pair<std::string, std::string>, std::string> table = {
        {{"window", "číslo"}, "no."}, {{"date", "březen"}, "March"}, {{"date", "%1.%2 %3"}, "%1 %2 %3"}};
    mg::i18n::SetTranslator([](const char* context, const char* source) -> std::optional<std::string> {
        const auto found = table.find({context, source});
        if (found == table.end()) return std::nullopt;
        return found->second;
    });
}

void BM_LookupCzech(benchmark::State& state) {
    mg::i18n::SetTranslator({});
    for (auto _ : state) benchmark::DoNotOptimize(mg::i18n::Tr("window", "číslo"));
}
BENCHMARK(BM_LookupCzech);

void BM_LookupEnglish(benchmark::State& state) {
    InstallEnglish();
    for (auto _ : state) benchmark::DoNotOptimize(mg::i18n::Tr("window", "číslo"));
    mg::i18n::SetTranslator({});
}
BENCHMARK(BM_LookupEnglish);

// The date as one formatted print, without a pattern to translate: what a caption's date
// cost before the program had languages.
void BM_FormatDatePrintf(benchmark::State& state) {
    const mg::CalendarDate date{15, 2024, 2};
    for (auto _ : state) {
        char text[64];
        std::snprintf(text, sizeof text, "%2u.%s %4u", unsigned(date.day), mg::MonthNames[date.month],
                      unsigned(date.year));
        benchmark::DoNotOptimize(std::string(text));
    }
}
BENCHMARK(BM_FormatDatePrintf);

void BM_FormatDateCzech(benchmark::State& state) {
    mg::i18n::SetTranslator({});
    const mg::CalendarDate date{15, 2024, 2};
    for (auto _ : state) benchmark::DoNotOptimize(mg::FormatDate(date));
}
BENCHMARK(BM_FormatDateCzech);

void BM_FormatDateEnglish(benchmark::State& state) {
    InstallEnglish();
    const mg::CalendarDate date{15, 2024, 2};
    for (auto _ : state) benchmark::DoNotOptimize(mg::FormatDate(date));
    mg::i18n::SetTranslator({});
}
BENCHMARK(BM_FormatDateEnglish);

}  // namespace
