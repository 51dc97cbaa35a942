#pragma once
// Evaluation of a drawing: groups, spots and relative numbers.
#include <cstdint>
#include <span>
#include <string>

namespace mg {

struct DrawingEvaluation {
    std::int16_t g = 0, f = 0, r = 0;
    std::int16_t gc = 0, fc = 0, rc = 0;
    std::int16_t gn = 0, fn = 0, rn = 0;
    std::int16_t gs = 0, fs = 0, rs = 0;
    friend bool operator==(const DrawingEvaluation&, const DrawingEvaluation&) = default;
};

struct GroupCount {
    long double latitude = 0;  // degrees
    std::int16_t groupSpots = 0;
    std::int16_t centralSpots = 0;
};

DrawingEvaluation EvaluateGroups(std::span<const GroupCount> groups);
// Four lines, each ended by a carriage return alone; seven spaces between columns.
std::string FormatEvaluationReport(const DrawingEvaluation& e);

}  // namespace mg
