#pragma once
// What an observation and its groups hold beyond the data file's record: the classes,
// penumbrae, area and active region of a group; the conditions, instrument, image, facular
// fields and comment of an observation; and whether it is a drawing or a day's counts only.
// Every field may be not recorded, which is a value of its own and never 0. A .zor file
// holds none of it (data/zorfile.h); the archive holds all of it (data/archive.h).
#include <cstdint>
#include <optional>
#include <string>

#include "data/groupclass.h"

namespace mg {

struct GroupDetails {
    std::optional<ZurichClass> zurich;
    std::optional<McIntoshClass> mcintosh;
    std::optional<std::int16_t> penumbrae;  // number of penumbrae in the group
    std::optional<double> areaMm2;          // area measured on the drawing, mm^2
    std::optional<std::int32_t> region;     // active-region number (NOAA)
    bool empty() const { return *this == GroupDetails{}; }
    friend bool operator==(const GroupDetails&, const GroupDetails&) = default;
};

enum class ObservingMethod : std::uint8_t { Projection = 1, Filter = 2, Photograph = 3 };
// "projection", "filter", "photograph": the archive's and show --json's words.
const char* ObservingMethodName(ObservingMethod m);
std::optional<ObservingMethod> ParseObservingMethod(std::string_view name);

struct Instrument {
    std::string name;  // UTF-8, as the observer calls it ("Zeiss Meniscas 180/1800"); may be empty
    std::optional<double> apertureMm;
    std::optional<double> focalLengthMm;
    std::optional<ObservingMethod> method;
    friend bool operator==(const Instrument&, const Instrument&) = default;
};

enum class ObservationKind : std::uint8_t {
    Drawing = 0,    // groups with their positions on the disk: the .zor file's kind
    CountOnly = 1,  // a day's counts without positions (DayCounts); draws no disk
};

// The counts of a count-only observation: groups and spots, and by hemisphere where known.
struct DayCounts {
    std::int16_t g = 0;
    std::int16_t f = 0;
    std::optional<std::int16_t> gn, gs, fn, fs;
    friend bool operator==(const DayCounts&, const DayCounts&) = default;
};

// The scanned drawing laid under an observation: the image, its SHA-256 when it was fitted,
// and the fit (the limb, north and mirror of scan/frame.h's DiskFrame, as plain numbers).
struct ScanReference {
    std::string path;             // the image file, absolute (the archive keeps it as docs/archive.md says)
    std::string sha256;           // of the image's bytes, 64 lower-case hex digits
    double limbX = 0, limbY = 0;  // the limb's centre, image pixels (the first pixel's centre at 0,0)
    double limbA = 1, limbB = 1;  // its semi-axes, image pixels, a along limbAngle
    double limbAngle = 0;         // radians, of the a axis from the image's x axis towards its y axis
    double north = 0;             // radians clockwise from the unit disk's up to the drawing's north
    bool mirrored = false;        // east on the left
    friend bool operator==(const ScanReference&, const ScanReference&) = default;
};

struct ObservationDetails {
    ObservationKind kind = ObservationKind::Drawing;
    DayCounts counts;                          // CountOnly only; a drawing counts its groups
    std::optional<std::uint8_t> transparency;  // 1 (best) .. 5, as seeing and image quality
    std::optional<Instrument> instrument;
    std::optional<double> imageDiameterCm;      // diameter of the projected or photographed disk
    std::optional<std::int16_t> facularFields;  // number of facular fields
    std::string comment;                        // UTF-8; empty: none
    // The block this observation was read from, when it came from a .zor file: written
    // back unchanged while the observation still decodes from it (ZorBlockStillFits), so
    // that a series taken into the archive and out again keeps its bytes, stored angles
    // and duplicates included. Empty otherwise.
    std::string zorBlock;
    std::optional<ScanReference> scan;  // the scan under the drawing, where one was laid

    // Whether anything here is recorded that a .zor file cannot keep (zorBlock aside).
    bool beyondZor() const;
    friend bool operator==(const ObservationDetails&, const ObservationDetails&) = default;
};

}  // namespace mg
