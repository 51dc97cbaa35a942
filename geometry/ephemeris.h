#pragma once
// Physical ephemeris of the solar disk (B0, P, L0) and the Carrington rotation number.
#include <cstdint>
#include <unordered_map>

#include "geometry/arcsine.h"

namespace mg {

inline constexpr long double Pi = 3.14159265358979324L;

struct SolarAngles {
    double b0 = 0.0;  // radians
    double p = 0.0;   // radians
    double l0 = 0.0;  // radians, 0 <= l0 < 2 pi
    friend bool operator==(const SolarAngles&, const SolarAngles&) = default;
};

SolarAngles SolarEphemeris(double jd);
// Rotation number in progress at jd; equal to the day-by-day walk from the anchor.
std::int16_t FindRotationNumber(double jd);
// The same, adding to `evaluations` the number of evaluations of l0 that it made.
std::int16_t FindRotationNumber(double jd, long long& evaluations);

// SolarEphemeris and FindRotationNumber with the evaluations already made remembered: the
// same results bit for bit, without evaluating the ephemeris twice at one instant. The
// observations of a series share instants: the next day's 0 h UT of one is the day's 0 h
// UT of the next, and the rotation count of every observation taken at the same time of day
// starts from the same instant. Not shared between threads: one memo per thread.
class EphemerisMemo {
public:
    SolarAngles solarEphemeris(double jd);
    std::int16_t findRotationNumber(double jd);
    long long evaluations() const { return evaluations_; }

private:
    // What the angles are made of, kept until they are asked for: the rotation count of an
    // instant needs only its turns.
    struct Entry {
        long double lambda, sinU, cosU, l0;
        long long turns;
        bool hasAngles;
        SolarAngles angles;
    };
    Entry& at(double jd);
    std::unordered_map<double, Entry> entries_;
    Entry unkept_{};
    long long evaluations_ = 0;
};

}  // namespace mg
