// Observation and spot records and the series they form.
#include "data/observation.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/observation_geometry.h"

namespace mg {

namespace {

class LocalSystemClock final : public Clock {
public:
    LocalDateTime now() const override {
        std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        LocalDateTime d;
        d.year = local.tm_year + 1900;
        d.month = local.tm_mon + 1;
        d.day = local.tm_mday;
        d.hour = local.tm_hour;
        d.minute = local.tm_min;
        return d;
    }
};

constexpr char DefaultObserver[] = "unknow";
// Built once: every observation starts with it, and the reader creates thousands.
const Real48 DefaultDiskRadius(12.5L);

}  // namespace

const Clock& SystemClock() {
    static const LocalSystemClock clock;
    return clock;
}

Observation* Observation::create(Series& series, Observation* prev) {
    auto* o = new Observation;
    o->series = &series;

    // The program's clock runs on Central European Time; one hour back is UT.
    const LocalDateTime local = series.clock->now();
    o->date.year = static_cast<std::uint16_t>(local.year);
    o->date.month = static_cast<std::uint16_t>(local.month - 1);
    o->date.day = static_cast<std::uint16_t>(local.day);
    if (local.hour == 0) {
        o->time.hour = 23;
        PreviousDay(o->date);
    } else {
        o->time.hour = static_cast<std::uint16_t>(local.hour - 1);
    }
    o->time.minute = static_cast<std::int16_t>(local.minute);
    o->time.zoneOffset = 0;
    o->time.summerTime = 0;

    o->spotCount = 0;
    o->diskRadius = DefaultDiskRadius;
    o->seeing = 1;
    o->imageQuality = 1;
    o->setObserverName(DefaultObserver);

    o->prev = prev;
    if (prev == nullptr) {
        o->next = nullptr;
    } else {
        o->next = prev->next;
        prev->next = o;
        if (o->next != nullptr) o->next->prev = o;
    }
    return o;
}

void Observation::destroy(Observation* o) {
    if (o == nullptr) return;
    while (o->spotCount > 0) o->deleteSpot(o->spotCount);
    if (o->prev != nullptr) o->prev->next = o->next;
    if (o->next != nullptr) o->next->prev = o->prev;
    delete o;
}

void Observation::destroySeries(Observation* head) {
    if (head == nullptr) return;
    while (head->prev != nullptr) head = head->prev;
    while (head != nullptr) {
        Observation* next = head->next;
        destroy(head);
        head = next;
    }
}

Observation::~Observation() = default;

void Observation::markModified() {
    if (series != nullptr) series->modified = true;
}

void Observation::setSpot(std::uint8_t index, Real48 positionAngleDegrees, Real48 distance, std::uint8_t number,
                          std::int16_t groupSpots, std::int16_t centralSpots) {
    // Index 0 is no slot; like an index beyond spotCount it changes nothing but the flag.
    if (index >= 1 && index <= spotCount) {
        Spot& s = *spots[index];
        s.positionAngle = Real48(positionAngleDegrees.value() * Pi / 180.0L);
        s.distance = distance;
        s.number = number;
        s.groupSpots = groupSpots;
        s.centralSpots = centralSpots;
        ReduceSpot(*this, index);
    }
    markModified();
}

void Observation::addSpot(Real48 positionAngleDegrees, Real48 distance, std::uint8_t number, std::int16_t groupSpots,
                          std::int16_t centralSpots) {
    // A full observation takes no more spots: slot 21 does not exist.
    if (spotCount < MaxSpots) {
        ++spotCount;
        spots[spotCount] = std::make_unique<Spot>();
        setSpot(spotCount, positionAngleDegrees, distance, number, groupSpots, centralSpots);
    }
    markModified();
}

void Observation::deleteSpot(std::uint8_t index) {
    if (index >= 1 && index <= spotCount) {
        spots[index].reset();
        for (int i = index; i < spotCount; ++i) spots[i] = std::move(spots[i + 1]);
        --spotCount;
    }
    markModified();
}

void Observation::setHeader(const CalendarDate& d, const ClockTime& t, Real48 radius, std::uint8_t seeingValue,
                            std::uint8_t quality) {
    date = d;
    time = t;
    diskRadius = radius;
    seeing = seeingValue;
    imageQuality = quality;
    markModified();
}

std::string_view Observation::observerName() const {
    const auto end = std::find(observer.begin(), observer.end(), '\0');
    return {observer.data(), static_cast<std::size_t>(end - observer.begin())};
}

void Observation::setObserverName(std::string_view cp1250) {
    observer.fill('\0');
    const std::size_t n = std::min<std::size_t>(cp1250.size(), MaxObserverLength);
    std::memcpy(observer.data(), cp1250.data(), n);
}

}  // namespace mg
