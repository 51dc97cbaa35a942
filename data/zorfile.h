#pragma once
// Data files ("*.zor"): a series of observation blocks, each in the current form (opened by
// the magic "ZOR4") or in the older form without it. Little-endian throughout.
//
// Current block, L = name length (0..19), n = spot count (0..20); 95 + L + 24 n bytes:
//   0 "ZOR4"  4 n  5 low byte of angles.b0  6 L  7 name (code page 1250)
//   7+L diskRadius (Real48)  13+L seeing  14+L imageQuality  15+L imageQuality  16+L 0
//   17+L year month | month hour | day year | hour minute | minute zoneOffset summerTime |
//        zoneOffset summerTime | summerTime, first name character or 0   (24 bytes)
//   41+L, 59+L, 77+L angles, anglesDayStart, anglesNextDayStart: l0 b0 p, each the low six
//        bytes of its double
//   95+L spots of 24 bytes: number, low two bytes of positionAngle, positionAngle (Real48),
//        distance (Real48), groupSpots, centralSpots, centralSpots, 0 0
// Older block: the same without the magic, without the four bytes at 13+L..16+L, and with
// spots of 16 bytes (ending after distance); 87 + L + 16 n bytes. Its observations get seeing
// and image quality 255 (not stated) and spots without group counts.
//
// Where a value is stored twice, the reader keeps the copy that comes last in the block.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/filestream.h"
#include "data/observation.h"

namespace mg {

inline constexpr std::string_view ZorMagic = "ZOR4";
inline constexpr std::size_t ZorBlockBaseLength = 95;  // current form, no name, no spots
inline constexpr std::size_t ZorSpotLength = 24;
inline constexpr std::size_t ZorOlderBlockBaseLength = 87;
inline constexpr std::size_t ZorOlderSpotLength = 16;

// ---- Block level --------------------------------------------------------------------

enum class BlockStatus {
    Read,     // a whole block was read into `observation`
    End,      // the stream was at its end: nothing read
    Damaged,  // cut off by the end of the stream, or lengths no record can hold; nothing added
};

struct BlockRead {
    BlockStatus status = BlockStatus::End;
    Observation* observation = nullptr;  // linked after `prev`
    std::uint64_t offset = 0;            // where the block starts
    bool olderForm = false;
};

// Reads the block at the stream's position. A whole block becomes a new observation
// (Observation::create, linked after `prev`) holding exactly what the block stores; its
// spots are not reduced and its Julian date, rotation number and triples are not computed
// (the triples hold the six stored bytes of each value). A damaged block adds nothing and
// leaves the stream in its error state or just after the bytes that showed the damage:
// a name longer than 19, more than 20 spots, too few bytes, or a block of zeros only. Other values are taken as
// stored (a month above 11 too: the calendar, the dialogs and the writer all carry one).
// Leaves series.modified as it was.
BlockRead readObservationBlock(FileStream& in, Series& series, Observation* prev);
// The same, keeping the block's bytes in the observation's details->zorBlock when
// `keepBlock` (for the archive, which writes them back unchanged: ZorBlockStillFits).
BlockRead readObservationBlock(FileStream& in, Series& series, Observation* prev, bool keepBlock);
// Whether o still holds exactly what its kept block (details->zorBlock) decodes to: date,
// time, observer, radius, conditions and every group's number, position and counts, bit
// for bit. The stored angles are not compared: every reading computes them afresh.
bool ZorBlockStillFits(const Observation& o);

// Told how far a reading or a writing has come, and how far it has to go (a reading in
// bytes of the file read and computed, a writing in observations written); returns false
// to stop it.
using FileProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// The current-form block of one observation, every duplicate and filler byte included; the
// kept block instead while the observation still fits it (ZorBlockStillFits). Only the first
// MaxSpots groups, and nothing for a count-only observation: a block holds no more
// (WhatZorDrops, data/zorloss.h, names what stays behind).
void appendObservationBlock(std::string& out, const Observation& o);
std::string encodeObservationBlock(const Observation& o);
// Writes the block of `first` and of each observation after it along `next`.
bool writeObservationBlocks(FileStream& out, const Observation& first);
// The same, telling `progress` after every thousand observations; false when it said stop.
bool writeObservationBlocks(FileStream& out, const Observation& first, const FileProgress& progress);

// ---- Series level -------------------------------------------------------------------

enum class ReadStatus { Whole, CannotOpen, Empty, Damaged };

struct SeriesRead {
    ReadStatus status = ReadStatus::CannotOpen;
    Observation* first = nullptr;    // head, file order kept
    Observation* current = nullptr;  // the last block read
    std::size_t intact = 0;          // observations read whole, before and after any damage
    std::uint64_t damageOffset = 0;  // byte offset of the (first) damaged block
    std::size_t beforeDamage = 0;    // for Damaged: the observations read whole before it
    std::error_code error;           // for CannotOpen (and a failure of the system while reading)
    bool stopped = false;            // the progress callback stopped it; nothing is kept
    std::string message;             // an archive's own words for CannotOpen or Damaged (seriessource.h)
};

// Reads every block of the file into a series in file order and computes each
// observation's geometry from its date and time (ComputeObservationGeometry), which also
// reduces its spots: the file keeps too little of the angles to use them. After a damaged
// block the reading goes on at the next block in the current form that reads whole (and is
// followed by the end or by another block), skipping the damaged part; the result is Damaged
// and keeps the observations before and after it. Leaves series.modified as it was.
// The geometry is computed on `threads` threads (0: DefaultGeometryThreads()) while the
// blocks are read; the results are the same whatever their number.
SeriesRead readSeries(const std::filesystem::path& file, Series& series, unsigned threads = 0);
SeriesRead readSeries(FileStream& in, Series& series, unsigned threads = 0);
// The same, telling `progress` how far it has come after every few hundred observations
// (and at the end). When it returns false, the observations read are destroyed and the
// result is empty, with `stopped` set.
SeriesRead readSeries(const std::filesystem::path& file, Series& series, unsigned threads,
                      const FileProgress& progress);
SeriesRead readSeries(FileStream& in, Series& series, unsigned threads, const FileProgress& progress);

// Reads the file as readSeries does, but hands the observations one by one, in file order
// and with their geometry computed, to `each`, and destroys them after: what it holds does
// not grow with the file. `each` returns false to stop the reading (its output failed, say).
// The result's first and current are null; intact counts the observations read whole.
SeriesRead streamSeries(const std::filesystem::path& file, Series& series,
                        const std::function<bool(const Observation&)>& each, unsigned threads = 0);
SeriesRead streamSeries(FileStream& in, Series& series, const std::function<bool(const Observation&)>& each,
                        unsigned threads = 0);

// Reads the file as readSeries does, but keeps only the observations that `keep` accepts as
// their blocks store them (the geometry is computed afterwards, for the kept ones only); the
// others are destroyed as they are read, so that what it holds grows with what is kept, not
// with the file. `places` gets the place in the file (1 = first) of each kept observation.
// The result's intact counts every observation read whole, kept or not.
SeriesRead readSeriesKeeping(const std::filesystem::path& file, Series& series,
                             const std::function<bool(const Observation&)>& keep, std::vector<std::size_t>& places);

struct SeriesWrite {
    bool ok = false;
    std::error_code error;
    bool stopped = false;  // the progress callback stopped it; the old file is as it was
};

// Writes `first` and the observations after it to a new file in the target's folder,
// flushes it to the disk and only then renames it over `file`; on any failure the new file
// is removed and the old one is left as it was. Keeps the old file's permissions.
SeriesWrite writeSeries(const std::filesystem::path& file, const Observation& first);
// The same, telling `progress` how many observations are written, after every thousand;
// when it says stop, the new file is removed and the old one left as it was.
SeriesWrite writeSeries(const std::filesystem::path& file, const Observation& first, const FileProgress& progress);

}  // namespace mg
