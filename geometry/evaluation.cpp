// Evaluation of a drawing: groups, spots and relative numbers.
#include "geometry/evaluation.h"

#include <algorithm>
#include <limits>

namespace mg {

namespace {

// Sums are formed in 64 bits; what a 16-bit field cannot hold is held at its limit.
std::int16_t Clamp16(long long v) {
    return static_cast<std::int16_t>(
        std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// Relative number r = 10 g + f (Wolf), for the whole disk, the central part and each
// hemisphere; a group at b = 0 counts as northern.
DrawingEvaluation EvaluateGroups(std::span<const GroupCount> groups) {
    long long g = static_cast<long long>(groups.size());
    long long f = 0, gc = 0, fc = 0, gn = 0, fn = 0, gs = 0, fs = 0;
    for (const GroupCount& group : groups) {
        f += group.groupSpots;
        if (group.centralSpots != 0) {
            ++gc;
            fc += group.centralSpots;
        }
        if (group.latitude >= 0.0L) {
            ++gn;
            fn += group.groupSpots;
        } else {
            ++gs;
            fs += group.groupSpots;
        }
    }
    DrawingEvaluation e;
    e.g = Clamp16(g);
    e.f = Clamp16(f);
    e.r = Clamp16(10 * g + f);
    e.gc = Clamp16(gc);
    e.fc = Clamp16(fc);
    e.rc = Clamp16(10 * gc + fc);
    e.gn = Clamp16(gn);
    e.fn = Clamp16(fn);
    e.rn = Clamp16(10 * gn + fn);
    e.gs = Clamp16(gs);
    e.fs = Clamp16(fs);
    e.rs = Clamp16(10 * gs + fs);
    return e;
}

std::string FormatEvaluationReport(const DrawingEvaluation& e) {
    const auto line = [](const char* suffix, int g, int f, int r) {
        const std::string gap = "       ";
        return "g" + std::string(suffix) + "=" + std::to_string(g) + gap + "f" + suffix + "=" + std::to_string(f) +
               gap + "r" + suffix + "=" + std::to_string(r) + "\r";
    };
    return line("", e.g, e.f, e.r) + line("c", e.gc, e.fc, e.rc) + line("n", e.gn, e.fn, e.rn) +
           line("s", e.gs, e.fs, e.rs);
}

}  // namespace mg
