// Writes a made-up month of observations to try the monthly summary on:
//   make_month FILE.zor YYYY-MM [--second] [--slips]
// one drawing a day, groups in both hemispheres; with --second a further, worse drawing on
// the 9th; with --slips a drawing with what the entry checks look for (the 3rd's instant
// again, the observer "unknow", a group number twice, a group at the limb).
#include <filesystem>
#include <iostream>

#include "tests/reports/month_fixture.h"

int main(int argc, char** argv) {
    using namespace mg::reports;
    using namespace mg::reports::testing;
    bool second = false, slips = false, known = true;
    for (int i = 3; i < argc; ++i) {
        const std::string flag = argv[i];
        second = second || flag == "--second";
        slips = slips || flag == "--slips";
        known = known && (flag == "--second" || flag == "--slips");
    }
    const std::optional<YearMonth> month = argc >= 3 && known ? ParseYearMonth(argv[2]) : std::nullopt;
    if (!month) {
        std::cerr << "usage: make_month FILE.zor YYYY-MM [--second] [--slips]\n";
        return 2;
    }
    const int days = mg::MonthLength(month->month - 1, month->year);
    std::vector<ObservationPlan> plans;
    for (int d = 1; d <= days; ++d) {
        ObservationPlan o;
        o.date = mg::CalendarDate{std::uint16_t(d), std::uint16_t(month->year), std::uint16_t(month->month - 1)};
        o.hour = 7 + d % 6, o.minute = 5 * d % 60;
        o.seeing = std::uint8_t(d % 6 == 5 ? 255 : d % 5 + 1);
        o.quality = std::uint8_t(d % 3 + 1);
        for (int k = 0; k < 1 + d % 5; ++k)
            o.groups.push_back({k % 2 == 0, 1 + (d * (k + 3)) % 9, k == 0 ? 1 : 0, k + 1});
        plans.push_back(o);
    }
    if (second) {
        ObservationPlan worse = plans[8];
        worse.hour = 15, worse.seeing = 4, worse.groups.resize(1);
        plans.push_back(worse);
    }
    if (slips) {
        ObservationPlan slip = plans[2];
        slip.observer = "unknow";
        slip.groups = {{true, 3, 0, 4}, {false, 2, 0, 4}, {true, 1, 0, 5, 0.995}};
        plans.push_back(slip);
    }
    MonthFiles files;
    const std::filesystem::path written = files.write("month.zor", plans);
    std::filesystem::copy_file(written, argv[1], std::filesystem::copy_options::overwrite_existing);
    std::cout << argv[1] << ": " << plans.size() << " observations\n";
    return 0;
}
