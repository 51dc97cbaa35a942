#include "plots/daychoice.h"

#include <algorithm>
#include <tuple>

#include "plots/plotdata.h"

namespace mg::plots {

int ConditionRank(std::uint8_t value) { return value >= 1 && value <= 5 ? value : 6; }

std::vector<const Observation*> ChooseDayObservations(std::span<const Observation* const> observations) {
    struct Candidate {
        int day;
        int seeing, quality, minutes;
        std::size_t order;
        const Observation* o;
    };
    std::vector<Candidate> all;
    all.reserve(observations.size());
    for (std::size_t i = 0; i < observations.size(); ++i) {
        const Observation* o = observations[i];
        if (!o || !IsCalendarDate(o->date)) continue;
        all.push_back({DayNumber(o->date), ConditionRank(o->seeing), ConditionRank(o->imageQuality),
                       o->time.hour * 60 + o->time.minute, i, o});
    }
    const auto key = [](const Candidate& c) { return std::tie(c.day, c.seeing, c.quality, c.minutes, c.order); };
    std::sort(all.begin(), all.end(), [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
    std::vector<const Observation*> chosen;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i == 0 || all[i].day != all[i - 1].day) chosen.push_back(all[i].o);
    return chosen;
}

}  // namespace mg::plots
