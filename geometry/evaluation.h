#pragma once
// Evaluation of a drawing: groups, spots and relative numbers.
#include <cstdint>
#include <span>
#include <string>

namespace mg {

// The numbers an observer of solar activity reports for one drawing: groups g, spots f
// and the relative number r = 10 g + f (Wolf's number, without a scale factor), for the
// whole disk, for the central part of the disk (suffix c), and for the northern (n) and
// southern (s) hemisphere. The central part is the observer's own judgement: how many
// spots of a group lie there is typed into the spot dialog (GroupCount::centralSpots);
// the program applies no geometric test for it. Always gn + gs = g and fn + fs = f.
struct DrawingEvaluation {
    std::int16_t g = 0;   // groups on the whole disk: every spot record is one group
    std::int16_t f = 0;   // spots on the whole disk: the sum of groupSpots
    std::int16_t r = 0;   // relative number of the whole disk, 10 g + f
    std::int16_t gc = 0;  // groups in the central part: groups with at least one central spot
    std::int16_t fc = 0;  // spots in the central part: the sum of centralSpots (not of the whole groups)
    std::int16_t rc = 0;  // relative number of the central part, 10 gc + fc
    std::int16_t gn = 0;  // groups in the northern hemisphere, b >= 0 (the equator counts as north)
    std::int16_t fn = 0;  // spots of the northern groups, all of each group's spots
    std::int16_t rn = 0;  // relative number of the northern hemisphere, 10 gn + fn
    std::int16_t gs = 0;  // groups in the southern hemisphere, b < 0
    std::int16_t fs = 0;  // spots of the southern groups
    std::int16_t rs = 0;  // relative number of the southern hemisphere, 10 gs + fs
    friend bool operator==(const DrawingEvaluation&, const DrawingEvaluation&) = default;
};

// What the evaluation reads of one spot record (one group).
struct GroupCount {
    long double latitude = 0;       // degrees, heliographic b of the group as reduced
    std::int16_t groupSpots = 0;    // spots in the group; 0 for records of the older file form
    std::int16_t centralSpots = 0;  // of those, how many lie in the central part; 0 = none
};

// - - - - - - - - - - - - - -
//  E v a l u a t e G r o u p s
// - - - - - - - - - - - - - -
//
// Groups, spots and relative numbers of a drawing.
//
// Given:
//    groups   span<const GroupCount>  one entry per spot record, in any order
//
// Returned (function value):
//             DrawingEvaluation       the twelve numbers (see DrawingEvaluation)
//
// Notes:
//
// 1) A group counts as central as soon as one of its spots is central (gc + 1), and fc
//    counts only its central spots. A group with groupSpots 0 still counts as a group:
//    it adds 1 to g and 10 to r.
//
// 2) The hemisphere follows the group's reduced latitude, so a group can change
//    hemisphere when the observation's time or yearbook values change, without being
//    edited. Exactly b = 0 counts as north.
//
// 3) Sums are formed in 64 bits; a number that a 16-bit field cannot hold (only absurd
//    entries reach 32767 spots) is held at -32768 or 32767.
//
DrawingEvaluation EvaluateGroups(std::span<const GroupCount> groups);

// Four lines, each ended by a carriage return alone; seven spaces between columns.
std::string FormatEvaluationReport(const DrawingEvaluation& e);

}  // namespace mg
