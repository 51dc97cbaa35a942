#include "plots/plotdata.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "data/cp1250.h"
#include "data/observation_geometry.h"
#include "plots/daychoice.h"

namespace mg::plots {

bool IsCalendarDate(const CalendarDate& d) {
    return d.month <= 11 && d.day >= 1 && d.day <= MonthLength(d.month, d.year) && d.year >= 1;
}

int DayNumber(const CalendarDate& d) {
    const int y = d.year, m = d.month + 1, day = d.day;
    const int a = (m - 14) / 12;  // -1 for January and February, else 0
    return day - 32075 + 1461 * (y + 4800 + a) / 4 + 367 * (m - 2 - a * 12) / 12 - 3 * ((y + 4900 + a) / 100) / 4;
}

CalendarDate DateOfDayNumber(int jd) {
    int l = jd + 68569;
    const int n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const int i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const int j = 80 * l / 2447;
    const int day = l - 2447 * j / 80;
    l = j / 11;
    const int month = j + 2 - 12 * l;
    const int year = 100 * (n - 49) + i + l;
    return CalendarDate{static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(year),
                        static_cast<std::uint16_t>(month - 1)};
}

int MonthIndex(const CalendarDate& d) { return d.year * 12 + d.month; }
int MonthIndex(int year, int month1) { return year * 12 + month1 - 1; }
int YearOfMonth(int month) { return month / 12; }
int Month1OfMonth(int month) { return month % 12 + 1; }
int FirstDayOfMonth(int month) {
    return DayNumber(CalendarDate{1, static_cast<std::uint16_t>(YearOfMonth(month)),
                                  static_cast<std::uint16_t>(Month1OfMonth(month) - 1)});
}

double MidMonth(int month) { return (FirstDayOfMonth(month) + FirstDayOfMonth(month + 1)) / 2.0; }

std::vector<DayValue> DailyValues(std::span<const Observation* const> dayObservations) {
    std::vector<DayValue> out;
    out.reserve(dayObservations.size());
    for (const Observation* o : dayObservations) {
        const DrawingEvaluation e = EvaluateDrawing(*o);
        out.push_back({DayNumber(o->date), MonthIndex(o->date), e.r, e.rn, e.rs});
    }
    return out;
}

MonthlyMeans MonthlyMeansOf(std::span<const DayValue> days) {
    MonthlyMeans m;
    if (days.empty()) return m;
    const auto [lo, hi] = std::minmax_element(days.begin(), days.end(),
                                              [](const DayValue& a, const DayValue& b) { return a.month < b.month; });
    m.first = lo->month;
    const auto n = static_cast<std::size_t>(hi->month - lo->month + 1);
    m.days.assign(n, 0);
    std::vector<double> r(n, 0.0), rn(n, 0.0), rs(n, 0.0);
    for (const DayValue& d : days) {
        const auto i = static_cast<std::size_t>(d.month - m.first);
        ++m.days[i];
        r[i] += d.r;
        rn[i] += d.rn;
        rs[i] += d.rs;
    }
    m.r.resize(n);
    m.rn.resize(n);
    m.rs.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (m.days[i] == 0) continue;
        m.r[i] = r[i] / m.days[i];
        m.rn[i] = rn[i] / m.days[i];
        m.rs[i] = rs[i] / m.days[i];
    }
    return m;
}

std::vector<std::optional<double>> Smoothed13(std::span<const std::optional<double>> monthly) {
    const std::size_t n = monthly.size();
    std::vector<std::optional<double>> out(n);
    for (std::size_t i = 6; i + 6 < n; ++i) {
        double sum = 0.0;
        bool whole = true;
        for (std::size_t k = i - 6; k <= i + 6 && whole; ++k) {
            if (!monthly[k]) {
                whole = false;
                break;
            }
            sum += (k == i - 6 || k == i + 6) ? *monthly[k] / 24.0 : *monthly[k] / 12.0;
        }
        if (whole) out[i] = sum;
    }
    return out;
}

std::vector<std::optional<double>> Asymmetry(std::span<const std::optional<double>> rn,
                                             std::span<const std::optional<double>> rs) {
    const std::size_t n = std::min(rn.size(), rs.size());
    std::vector<std::optional<double>> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!rn[i] || !rs[i]) continue;
        const double sum = *rn[i] + *rs[i];
        if (sum == 0.0) continue;
        out[i] = (*rn[i] - *rs[i]) / sum;
    }
    return out;
}

std::vector<ButterflyMark> ButterflyMarks(std::span<const Observation* const> dayObservations) {
    std::vector<ButterflyMark> out;
    for (const Observation* o : dayObservations) {
        const int day = DayNumber(o->date);
        std::set<int> seen;
        for (int i = 1; i <= o->spotCount; ++i) {
            const Spot& s = o->spot(i);
            if (s.number != 0 && !seen.insert(s.number).second) continue;
            out.push_back({day, static_cast<double>(s.latitude.value()), s.number});
        }
    }
    return out;
}

void AppendSeries(std::vector<const Observation*>& out, const Observation* first) {
    for (const Observation* o = first; o; o = o->next) out.push_back(o);
}

PlotData ComputePlotData(std::span<const Observation* const> observations) {
    PlotAccumulator all;
    for (const Observation* o : observations)
        if (o) all.add(*o);
    PlotData p = all.finish();
    p.observations = observations.size();
    return p;
}

void PlotAccumulator::add(const Observation& o) {
    ++observations_;
    if (!o.observerName().empty()) ++observers_[std::string(o.observerName())];
    if (!IsCalendarDate(o.date)) return;
    const int day = DayNumber(o.date);
    const int seeing = ConditionRank(o.seeing), quality = ConditionRank(o.imageQuality);
    const int minutes = o.time.hour * 60 + o.time.minute;
    const auto [at, fresh] = days_.try_emplace(day);
    Day& d = at->second;
    if (!fresh && std::tie(seeing, quality, minutes) >= std::tie(d.seeing, d.quality, d.minutes)) return;
    const Observation* const one[] = {&o};
    d.seeing = seeing;
    d.quality = quality;
    d.minutes = minutes;
    d.value = DailyValues(one).front();
    if (keepMarks_) d.marks = ButterflyMarks(one);
}

PlotData PlotAccumulator::finish() const {
    PlotData p;
    p.observations = observations_;
    p.days.reserve(days_.size());
    for (const auto& [day, d] : days_) {
        p.days.push_back(d.value);
        p.marks.insert(p.marks.end(), d.marks.begin(), d.marks.end());
    }
    p.monthly = MonthlyMeansOf(p.days);
    p.smoothedR = Smoothed13(p.monthly.r);
    p.smoothedRn = Smoothed13(p.monthly.rn);
    p.smoothedRs = Smoothed13(p.monthly.rs);
    p.asymmetry = Asymmetry(p.monthly.rn, p.monthly.rs);
    std::map<std::string, std::size_t> counts;
    for (const auto& [name, n] : observers_) counts[Cp1250ToUtf8(name)] += n;
    std::vector<std::pair<std::string, std::size_t>> byCount(counts.begin(), counts.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (auto& [name, n] : byCount) p.observers.push_back(name);
    return p;
}

}  // namespace mg::plots
