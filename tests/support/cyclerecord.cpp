#include "tests/support/cyclerecord.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "data/observation_geometry.h"
#include "data/zorfile.h"

namespace mg::test {
namespace {

constexpr double Deg = static_cast<double>(Pi) / 180.0;

// The shape of a cycle, t in years from its start: a rise to 1 at 4 years and a slower fall,
// (t/4)^3 exp(3 (1 - t/4)), about a tenth of the peak left 11 years on, so that consecutive
// cycles overlap at their minimum as observed ones do.
double Activity(double t) {
    if (t <= 0) return 0;
    const double u = t / 4.0;
    return u * u * u * std::exp(3.0 * (1.0 - u));
}

// Mean latitude of a cycle's new groups t years after its minimum, in degrees.
double MeanLatitude(double t) { return 28.0 * std::exp(-std::max(t, 0.0) / 7.0); }

struct Group {
    int number;
    int born, dies;              // day numbers
    double latitude, longitude;  // degrees, Carrington
    int peakSpots;
};

// Position angle (degrees) and distance (fraction of the radius) of heliographic (b, l)
// seen with the disk orientation `a`: the reduction's spherical triangle solved the other
// way (Meeus, Astronomical Algorithms, ch. 29). False when the point lies near or behind
// the limb.
bool ProtocolPosition(const SolarAngles& a, double b, double l, double& q, double& rho) {
    const double br = b * Deg;
    double cmd = std::remainder(l * Deg - a.l0, 2 * static_cast<double>(Pi));
    const double cosSigma = std::sin(br) * std::sin(a.b0) + std::cos(br) * std::cos(a.b0) * std::cos(cmd);
    if (cosSigma < 0.25 || std::fabs(cmd) > 80 * Deg) return false;
    const double x = std::cos(br) * std::sin(cmd);
    const double y = (std::sin(br) - std::sin(a.b0) * cosSigma) / std::cos(a.b0);
    rho = std::hypot(x, y);
    q = std::remainder(a.p - std::atan2(x, y), 2 * static_cast<double>(Pi)) / Deg;
    if (q < 0) q += 360;
    return true;
}

}  // namespace

Observation* MakeCycleRecord(Series& series, const CycleRecordOptions& opt) {
    std::mt19937 rng(opt.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> scatter(0.0, 3.5);
    std::exponential_distribution<double> life(1.0 / 9.0);

    CalendarDate date{1, static_cast<std::uint16_t>(opt.startYear), static_cast<std::uint16_t>(opt.startMonth - 1)};
    const int days = static_cast<int>(opt.years * 365.25);
    std::vector<Group> live;
    int nextNumber = 0;
    Observation* head = nullptr;
    Observation* last = nullptr;
    std::size_t made = 0;
    const char* names[] = {"Nov\xE1kov\xE1", "Svoboda", "Dvo\xF8\xE1k", "Kr\xE1l", "\x8Akoda", "Pol\xE1k"};

    for (int d = 0; d < days; ++d, NextDay(date)) {
        const double t = d / 365.25;
        // New groups of the cycle before (its tail), of this one and of those after it.
        for (double start = -10.5; start < opt.years; start += 10.5) {
            const double age = t - start;
            const double rate = 2.2 * Activity(age);
            int births = 0;
            for (double p = unit(rng); p < rate; p += 1.0) ++births;
            if (unit(rng) < rate - std::floor(rate)) ++births;
            for (int k = 0; k < births; ++k) {
                // The northern hemisphere leads early in the cycle, the southern late.
                const bool north = unit(rng) < 0.5 + 0.12 * std::sin(2 * static_cast<double>(Pi) * age / 11.0);
                const double lat = std::fabs(MeanLatitude(age) + scatter(rng));
                Group g;
                g.number = nextNumber++ % 255 + 1;
                g.born = d;
                g.dies = d + 1 + static_cast<int>(life(rng));
                g.latitude = north ? lat : -lat;
                g.longitude = 360.0 * unit(rng);
                g.peakSpots = 1 + static_cast<int>(unit(rng) * unit(rng) * 30);
                live.push_back(g);
            }
        }
        std::erase_if(live, [d](const Group& g) { return g.dies < d; });

        for (int s = 0; s < opt.stations; ++s) {
            if (unit(rng) < opt.cloudyDays) continue;
            if (opt.maxObservations && made >= opt.maxObservations) return head;
            Observation* o = Observation::create(series, last);
            if (!head) head = o;
            last = o;
            ++made;
            ClockTime time;
            time.hour = static_cast<std::uint16_t>(7 + unit(rng) * 8);
            time.minute = static_cast<std::int16_t>(unit(rng) * 60);
            o->setHeader(date, time, Real48(12.5L), static_cast<std::uint8_t>(1 + unit(rng) * 5),
                         static_cast<std::uint8_t>(1 + unit(rng) * 5));
            o->setObserverName(names[s % std::size(names)]);
            ComputeObservationGeometry(*o);
            for (const Group& g : live) {
                if (o->spotCount >= MaxSpots) break;
                double q = 0, rho = 0;
                if (!ProtocolPosition(o->angles, g.latitude, g.longitude, q, rho)) continue;
                const double phase = (d - g.born + 0.5) / (g.dies - g.born + 1.0);
                const auto spots =
                    static_cast<std::int16_t>(1 + g.peakSpots * std::sin(static_cast<double>(Pi) * phase));
                o->addSpot(Real48(q), Real48(rho), static_cast<std::uint8_t>(g.number), spots,
                           rho < 0.5 ? spots : std::int16_t{0});
            }
        }
    }
    series.modified = false;
    return head;
}

bool WriteCycleRecord(const std::string& file, const CycleRecordOptions& options) {
    Series series;
    Observation* head = MakeCycleRecord(series, options);
    if (!head) return false;
    const bool ok = writeSeries(file, *head).ok;
    Observation::destroySeries(head);
    return ok;
}

}  // namespace mg::test
