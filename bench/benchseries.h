#pragma once
// A long series as an observer keeps one: one drawing a day at a time of day that wanders,
// ten spot groups each typed as the spot dialog takes them, the observer's name in code page 1250. Made for benchmarks
// and for looking at the program with a file of any length.
#include <filesystem>
#include <memory>
#include <random>

#include "data/zorfile.h"
#include "geometry/calendar.h"

namespace mg::bench {

class EpochClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return {}; }
};

// Daily: one a day from 1 January 1950. Scattered: dates and times spread over 25 years,
// so that no two neighbours share a day (the worst case for remembered ephemerides).
enum class Dates { Daily, Scattered };

// Typed: the spots as the spot dialog takes them, the position angle in tenths of a degree
// and the distance in tenths of a centimetre on the protocol of the observation's radius.
// Random: any reals up to 0.95 of the radius, which no observer types (every distance
// differs, the worst case for remembered centre angles).
enum class Positions { Typed, Random };

// The series' head; the caller destroys it (Observation::destroySeries).
inline Observation* MakeSeries(Series& series, int observations, int spotsEach = 10, Dates dates = Dates::Daily,
                               Positions positions = Positions::Typed) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> tenthsOfDegree(0, 3599);
    Observation* head = nullptr;
    Observation* last = nullptr;
    CalendarDate date{1, 1950, 0};
    for (int k = 0; k < observations; ++k) {
        Observation* o = Observation::create(series, last);
        if (!head) head = o;
        last = o;
        o->setObserverName("Nov\xE1kov\xE1");
        if (dates == Dates::Daily) {
            o->date = date;
            NextDay(date);
            o->time = ClockTime{std::uint16_t(7 + k % 9), std::int16_t((k * 7) % 60), 0, 0};
        } else {
            o->date = CalendarDate{std::uint16_t(1 + k % 28), std::uint16_t(2000 + k % 25), std::uint16_t(k % 12)};
            o->time = ClockTime{std::uint16_t(k % 24), std::int16_t(k % 60), 0, 0};
        }
        for (int i = 1; i <= spotsEach; ++i) {
            auto s = std::make_unique<Spot>();
            s->number = std::uint16_t(i);
            if (positions == Positions::Typed) {
                // As the spot commands store them (setSpot; distance entered / diskRadius).
                const long double radius = o->diskRadius.value();
                const int tenthsOfCm = std::uniform_int_distribution<int>(0, int(9.5L * radius))(rng);
                s->positionAngle = Real48(tenthsOfDegree(rng) / 10.0L * Pi / 180.0L);
                s->distance = Real48(tenthsOfCm / 10.0L / radius);
            } else {
                s->positionAngle = Real48(6.28L * unit(rng));
                s->distance = Real48(0.95L * unit(rng));
            }
            s->groupSpots = 5;
            s->centralSpots = 2;
            o->spots[i] = std::move(s);
        }
        o->spotCount = std::uint8_t(spotsEach);
    }
    return head;
}

// The archive benchmarks' k-th drawing, linked after `last`: the day `date` (then moved on to
// the next), a time of day that wanders, three typed groups.
inline Observation* AppendArchiveDay(Series& series, Observation* last, CalendarDate& date, int k) {
    Observation* o = Observation::create(series, last);
    o->setObserverName("Nov\xE1kov\xE1");
    o->date = date;
    NextDay(date);
    o->time = ClockTime{std::uint16_t(7 + k % 9), std::int16_t((k * 7) % 60), 0, 0};
    o->seeing = std::uint8_t(1 + k % 5);
    for (int i = 1; i <= 3; ++i)
        o->addSpot(Real48(37.0L * i + k % 100), Real48(0.1L * i + 0.001L * (k % 300)), std::uint8_t(i), 4, 1);
    return o;
}

inline bool WriteSeriesFile(const std::filesystem::path& file, int observations, int spotsEach = 10,
                            Dates dates = Dates::Daily, Positions positions = Positions::Typed) {
    EpochClock clock;
    Series series(clock);
    Observation* head = MakeSeries(series, observations, spotsEach, dates, positions);
    const bool ok = head && writeSeries(file, *head).ok;
    Observation::destroySeries(head);
    return ok;
}

}  // namespace mg::bench
