// maculograf-cli digitise: a scanned drawing read: its limb, its north and the groups of
// spots found on it, reduced for the instant of the observation; with --into appended to a
// series as an observation.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/instant.h"
#include "cli/readtrouble.h"
#include "data/archive.h"
#include "data/observation.h"
#include "data/observation_geometry.h"
#include "data/sqlite.h"
#include "data/stagedfile.h"
#include "data/zorfile.h"
#include "scan/digitise.h"
#include "scan/image.h"
#include "scan/reference.h"

namespace mg::cli {

namespace {

struct DigitiseArgs {
    std::string image, date, time, zone = "UT", limb, north, south, into;
    double radius = 0, link = scan::DigitiseOptions::DefaultLinkDegrees;
    bool mirror = false, json = false;
};

// "X,Y" or "X,Y,R": numbers separated by commas.
std::vector<double> Numbers(const std::string& text, std::size_t count, const std::string& option) {
    std::vector<double> v;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            std::size_t used = 0;
            v.push_back(std::stod(part, &used));
            if (used != part.size() || !std::isfinite(v.back())) v.clear();
        } catch (const std::exception&) {
            v.clear();
        }
        if (v.empty()) break;
    }
    if (v.size() != count)
        throw ArgumentError{option + " must be " + (count == 3 ? "X,Y,R" : "X,Y") + " in pixels, not \"" + text +
                            "\"."};
    return v;
}

struct Failure {
    std::string sentence;
};

// The observation the groups make: the instant, the radius, a group for each one found
// with its number, its spots, its position and its area on the drawing.
void FillObservation(Observation& o, const CalendarDate& date, const ClockTime& time, double radiusCm,
                     const std::vector<scan::FoundGroup>& groups) {
    o.setHeader(date, time, Real48(radiusCm), o.seeing, o.imageQuality);
    ComputeObservationGeometry(o);
    int number = 1;
    for (const auto& g : groups) {
        Spot s;
        s.number = static_cast<std::uint16_t>(number++);
        s.positionAngle =
            Real48(static_cast<long double>(g.polar.positionAngle) * std::numbers::pi_v<long double> / 180);
        s.distance = Real48(static_cast<long double>(std::min(g.polar.distance, 1.0)));
        s.groupSpots = static_cast<std::int16_t>(g.spots.size());
        s.details.edit().areaMm2 = g.areaMm2;
        o.appendGroup(s);
    }
}

// The file's SHA-256 in hex, read in pieces; empty when it cannot be read.
std::string Sha256Of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex().toStdString();
}

// An archive takes any number of groups and keeps their areas and the scan with its fit,
// in one transaction.
void AppendToArchive(const DigitiseArgs& a, const CalendarDate& date, const ClockTime& time, const scan::Digitised& d) {
    const std::vector<scan::FoundGroup>& groups = d.groups;
    if (groups.size() > static_cast<std::size_t>(MaxGroups))
        throw Failure{a.image + " has " + std::to_string(groups.size()) + " groups, more than an observation holds (" +
                      std::to_string(MaxGroups) + "); " + a.into + " was left as it was."};
    std::string error;
    auto archive = Archive::open(a.into, Archive::Mode::CreateIfMissing, error);
    if (!archive) throw Failure{"cannot open " + a.into + ": " + error + "; it was left as it was."};
    Series series;
    const std::unique_ptr<Observation, void (*)(Observation*)> o(Observation::create(series, nullptr),
                                                                 Observation::destroySeries);
    FillObservation(*o, date, time, a.radius, groups);
    std::string sha = Sha256Of(a.image);
    if (sha.empty()) throw Failure{"cannot read " + a.image + " again; " + a.into + " was left as it was."};
    std::error_code ec;
    std::filesystem::path image = std::filesystem::absolute(a.image, ec);
    if (ec) image = a.image;
    o->details.edit().scan = scan::ReferenceOf(image.lexically_normal().string(), std::move(sha), d.frame);
    sql::Transaction t(archive->db());
    if (!t.begun() || !archive->append(*o, error) || !t.commit())
        throw Failure{"cannot write " + a.into + ": " + (error.empty() ? "the archive is busy" : error) +
                      "; it was left as it was."};
}

// A .zor series: read whole, the observation appended, written through the safe writer.
void Append(const DigitiseArgs& a, const CalendarDate& date, const ClockTime& time, const scan::Digitised& d) {
    const std::vector<scan::FoundGroup>& groups = d.groups;
    std::error_code exists;
    const bool there = std::filesystem::exists(a.into, exists);
    if ((there && LooksLikeArchive(a.into)) || (!there && std::filesystem::path(a.into).extension() == ".mgdb"))
        return AppendToArchive(a, date, time, d);
    if (groups.size() > static_cast<std::size_t>(MaxSpots))
        throw Failure{a.image + " has " + std::to_string(groups.size()) + " groups, more than an observation of " +
                      a.into + " holds (" + std::to_string(MaxSpots) + "); " + a.into + " was left as it was."};
    Series series;
    Observation* first = nullptr;
    struct Owner {
        Observation*& head;
        ~Owner() {
            if (head) Observation::destroySeries(head);
        }
    } owner{first};
    if (there) {
        const SeriesRead read = readSeries(a.into, series);
        first = read.first;
        if (const std::string trouble = ReadTrouble(a.into, read); !trouble.empty())
            throw Failure{trouble + " It was left as it was."};
    }
    Observation* last = first;
    while (last && last->next) last = last->next;
    Observation* o = Observation::create(series, last);
    if (!first) first = o;
    FillObservation(*o, date, time, a.radius, groups);
    const SeriesWrite w = writeSeries(a.into, *first);
    if (!w.ok) throw Failure{WriteTrouble(a.into, w.error) + ". It was left as it was."};
}

void RunDigitise(const DigitiseArgs& a, int& exitCode) {
    const auto [date, time] = ToUt(a.date, a.time, a.zone);
    if (!std::isfinite(a.radius) || a.radius <= 0)
        throw ArgumentError{"--radius must be a positive number of centimetres."};
    if (!std::isfinite(a.link) || a.link <= 0 || a.link > 90)
        throw ArgumentError{"--link must be a heliographic distance between 0 and 90 degrees."};
    if (a.north.empty() != a.south.empty()) throw ArgumentError{"--north and --south go together."};
    scan::DigitiseOptions options;
    options.radiusMm = a.radius * 10;
    options.mirrored = a.mirror;
    options.linkDegrees = a.link;
    if (!a.limb.empty()) {
        const auto v = Numbers(a.limb, 3, "--limb");
        if (v[2] <= 0) throw ArgumentError{"--limb must give a positive radius."};
        options.limb = scan::CircleLimb(v[0], v[1], v[2]);
    }
    if (!a.north.empty()) {
        const auto n = Numbers(a.north, 2, "--north"), s = Numbers(a.south, 2, "--south");
        if (n == s) throw ArgumentError{"--north and --south must be two different points."};
        options.north = cv::Point2d(n[0], n[1]);
        options.south = cv::Point2d(s[0], s[1]);
    }

    try {
        const std::optional<cv::Mat> grey = scan::ReadGreyImage(a.image);
        if (!grey) throw Failure{a.image + " is not an image that can be read."};
        if (scan::IsBlank(*grey)) throw Failure{a.image + " is blank: nothing is drawn on it."};
        const scan::Digitised d = scan::Digitise(*grey, options);
        if (d.trouble == scan::DigitiseTrouble::NoLimb)
            throw Failure{"No drawn limb was found in " + a.image + "; give it with --limb X,Y,R."};
        if (d.trouble == scan::DigitiseTrouble::NoNorthLine)
            throw Failure{"No N-S line was found in " + a.image + "; give it with --north X,Y --south X,Y."};

        Series series;
        const std::unique_ptr<Observation, void (*)(Observation*)> o(Observation::create(series, nullptr),
                                                                     Observation::destroySeries);
        o->setHeader(date, time, Real48(a.radius), 1, 1);
        ComputeObservationGeometry(*o);
        const scan::Limb& limb = d.frame.limb;
        if (a.json) {
            nlohmann::json groups = nlohmann::json::array();
            for (const auto& g : d.groups) {
                const scan::Heliographic h = scan::HeliographicOf(o->angles, g.polar);
                groups.push_back({{"q", g.polar.positionAngle},
                                  {"vz", g.polar.distance * a.radius},
                                  {"b", h.b},
                                  {"l", h.l},
                                  {"spots", g.spots.size()},
                                  {"area_mm2", g.areaMm2},
                                  {"pl", g.pl},
                                  {"pk", g.pk}});
            }
            const nlohmann::json out = {{"limb", {{"x", limb.x}, {"y", limb.y}, {"r", limb.radius()}}},
                                        {"north", d.frame.northDegrees()},
                                        {"mirrored", a.mirror},
                                        {"groups", groups}};
            std::cout << out.dump() << "\n";
        } else {
            std::printf("%-9s%.2f %.2f %.2f\n", "limb", limb.x, limb.y, limb.radius());
            std::printf("%-9s%.3f\n", "north", d.frame.northDegrees());
            std::printf("%-9s%zu\n", "groups", d.groups.size());
            std::printf("%4s %8s %7s %8s %8s %5s %8s %8s\n", "n", "Q", "VZ", "b", "l", "spots", "Pl", "Pk");
            int n = 1;
            for (const auto& g : d.groups) {
                const scan::Heliographic h = scan::HeliographicOf(o->angles, g.polar);
                std::printf("%4d %8.2f %7.3f %8.2f %8.2f %5zu %8.1f %8.1f\n", n++, g.polar.positionAngle,
                            g.polar.distance * a.radius, h.b, h.l, g.spots.size(), g.pl, g.pk);
            }
        }
        if (!a.into.empty()) Append(a, date, time, d);
    } catch (const Failure& f) {
        std::cerr << "maculograf-cli: " << f.sentence << "\n";
        exitCode = 1;
    }
}

}  // namespace

void registerDigitise(CLI::App& app, int& exitCode) {
    auto args = std::make_shared<DigitiseArgs>();
    CLI::App* c = app.add_subcommand("digitise", "the limb, north and spot groups of a scanned drawing");
    c->add_option("IMAGE", args->image, "the scan: PNG, JPEG, TIFF, any size")->required();
    c->add_option("--date", args->date, "date of the observation, YYYY-MM-DD in the zone given")->required();
    c->add_option("--time", args->time, "time of the observation, HH:MM in the zone given")->required();
    c->add_option("--zone", args->zone, "zone of --date and --time: UT (default), SEČ or SELČ");
    c->add_option("--radius", args->radius, "radius of the disk on the protocol, centimetres")->required();
    c->add_option("--limb", args->limb, "the limb given by hand: centre X,Y and radius R in pixels");
    c->add_option("--north", args->north, "a point X,Y (pixels) at the northern end of the N-S line");
    c->add_option("--south", args->south, "a point X,Y (pixels) at its southern end");
    c->add_flag("--mirror", args->mirror, "east is on the left of the drawing");
    c->add_option("--link", args->link, "heliographic degrees within which spots form one group (5)");
    c->add_flag("--json", args->json,
                "one JSON object: limb {x, y, r} in pixels, north in degrees clockwise from the image's up, "
                "groups [{q, vz, b, l, spots, area_mm2, pl, pk}]");
    c->add_option("--into", args->into,
                  "append the groups as an observation to this series (.zor, up to 20 groups) or archive (.mgdb, "
                  "with the areas and the scan's path, SHA-256 and fit)");
    c->callback([args, &exitCode] { Guarded(exitCode, [&] { RunDigitise(*args, exitCode); }); });
}

}  // namespace mg::cli
