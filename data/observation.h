#pragma once
// Observation and spot records, the doubly linked series they form, and its modified flag.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/boxed.h"
#include "data/observationdetails.h"
#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "geometry/real48.h"

namespace mg {

struct ClockTime {
    std::uint16_t hour = 0;  // UT
    std::int16_t minute = 0;
    std::int8_t zoneOffset = 0;
    std::uint8_t summerTime = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

struct Spot {
    std::uint16_t number = 0;
    Real48 positionAngle;  // radians
    Real48 distance;       // fraction of diskRadius
    Real48 longitude;      // degrees
    Real48 latitude;       // degrees
    Real48 centreAngle;    // radians
    std::int16_t groupSpots = 0;
    std::int16_t centralSpots = 0;
    Boxed<GroupDetails> details;  // what the archive keeps beyond the data file; out of line
};

// The instant a new observation is stamped with. Tests give their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};
// std::chrono::system_clock.
const Clock& SystemClock();

// What a drawing window's observations belong to: the modified flag of that series and
// the clock that stamps new observations. One per drawing window.
struct Series {
    explicit Series(const Clock& c = SystemClock()) : clock(&c) {}
    bool modified = false;
    const Clock* clock;
};

inline constexpr int MaxSpots = 20;    // groups of a .zor block, of the spot dialog's insert
inline constexpr int MaxGroups = 255;  // groups of an observation (spotCount's range)

// The group slots of an observation, 1 .. spotCount: the first MaxSpots in place (all that
// a drawing of the data file has), any further ones beside them. Writing a slot beyond
// those in place makes room for it; reading one that was never written gives null.
class SpotSlots {
public:
    std::unique_ptr<Spot>& operator[](std::size_t i) {
        if (i <= MaxSpots) return first_[i];
        if (i - MaxSpots > more_.size()) more_.resize(i - MaxSpots);
        return more_[i - MaxSpots - 1];
    }
    const std::unique_ptr<Spot>& operator[](std::size_t i) const {
        static const std::unique_ptr<Spot> none;
        if (i <= MaxSpots) return first_[i];
        return i - MaxSpots <= more_.size() ? more_[i - MaxSpots - 1] : none;
    }

private:
    std::array<std::unique_ptr<Spot>, MaxSpots + 1> first_;
    std::vector<std::unique_ptr<Spot>> more_;
};
inline constexpr int MaxObserverLength = 19;

class Observation {
public:
    // A new observation with the defaults, linked directly after `prev` (or alone).
    // Stamped with the UT date and time of the series clock (seconds dropped).
    static Observation* create(Series& series, Observation* prev);
    // Frees the spots (raising the flag when there were any), unlinks and frees.
    static void destroy(Observation* o);
    // Destroys o and every observation linked after and before it.
    static void destroySeries(Observation* head);
    // A copy of everything `o` holds, its spots included, belonging to no series and
    // linked to nothing: what undoing a change puts back. A field added to the record is
    // copied in copyContent and compared in sameContent.
    static std::unique_ptr<Observation> copyOf(const Observation& o);

    virtual ~Observation();

    void setSpot(std::uint8_t index, Real48 positionAngleDegrees, Real48 distance, std::uint8_t number,
                 std::int16_t groupSpots, std::int16_t centralSpots);
    // Appends a group; refused (only the flag raised) when the observation has MaxSpots already.
    void addSpot(Real48 positionAngleDegrees, Real48 distance, std::uint8_t number, std::int16_t groupSpots,
                 std::int16_t centralSpots);
    // Appends a group as given (positions in radians, details included) and reduces it;
    // up to MaxGroups. False when full.
    bool appendGroup(const Spot& s);
    void deleteSpot(std::uint8_t index);
    void setHeader(const CalendarDate& date, const ClockTime& time, Real48 diskRadius, std::uint8_t seeing,
                   std::uint8_t imageQuality);

    // Everything `from` holds, spots included; this one's series and links stay. No flag change.
    void copyContent(const Observation& from);
    // Whether both hold the same values, bit for bit (series and links left out).
    bool sameContent(const Observation& other) const;

    // Observer name as code-page-1250 bytes, at most 19, NUL-terminated in `observer`.
    std::string_view observerName() const;
    void setObserverName(std::string_view cp1250);  // cut to 19 bytes; no flag change

    Spot& spot(int i) { return *spots[i]; }  // 1 <= i <= spotCount
    const Spot& spot(int i) const { return *spots[i]; }

    Series* series = nullptr;
    std::uint8_t spotCount = 0;
    SolarAngles angles;
    SolarAngles anglesDayStart;
    SolarAngles anglesNextDayStart;
    SpotSlots spots;  // slots 1..spotCount
    CalendarDate date;
    ClockTime time;
    std::array<char, MaxObserverLength + 1> observer{};
    Real48 diskRadius;
    std::uint8_t seeing = 1;
    std::uint8_t imageQuality = 1;
    Observation* next = nullptr;
    Observation* prev = nullptr;
    std::int16_t rotationNumber = 0;
    double julianDate = 0.0;
    Boxed<ObservationDetails> details;  // what the archive keeps beyond the data file; out of line
    // The archive row this observation was last read from or saved to, and the digest of
    // what the row held then (ArchiveRowDigest): a save writes only the rows that changed.
    // Where it is kept, not what it holds: neither copied nor compared; 0 for none.
    std::int64_t archiveRow = 0;
    std::uint64_t archiveDigest = 0;

private:
    Observation() = default;
    void markModified();
};

}  // namespace mg
