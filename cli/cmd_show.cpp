// `show FILE [--json|--csv]` prints every observation of a data file; `convert IN OUT`
// rewrites a file of either block form in the current form.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/readtrouble.h"
#include "data/cp1250.h"
#include "data/grouparea.h"
#include "data/observation_geometry.h"
#include "data/seriessource.h"
#include "data/stagedfile.h"
#include "data/zorfile.h"
#include "geometry/ephemeris.h"
#include "scan/reference.h"

namespace mg::cli {
namespace {

long double Degrees(long double radians) { return radians * 180.0L / Pi; }

// As long as the values make it: a damaged file can hold a year of 65535 or a distance of
// 1e38 centimetres, and the row must still come out whole.
// A row is formatted once into the stack when it fits, and again at its length when not.
std::string Printf(const char* format, auto... values) {
    char first[160];
    const int length = std::snprintf(first, sizeof first, format, values...);
    if (length <= 0) return {};
    if (static_cast<std::size_t>(length) < sizeof first) return std::string(first, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

std::string DateText(const Observation& o) {
    return Printf("%04u-%02u-%02u", unsigned(o.date.year), unsigned(o.date.month) + 1, unsigned(o.date.day));
}
std::string TimeText(const Observation& o) { return Printf("%02u:%02d", unsigned(o.time.hour), int(o.time.minute)); }
std::string Scale(std::uint8_t v) { return v == 255 ? "not stated" : std::to_string(v); }

struct SpotValues {
    double q, vz, b, l;
};
SpotValues ValuesOf(const Observation& o, const Spot& s) {
    return {double(Degrees(s.positionAngle.value())), double(s.distance.value() * o.diskRadius.value()),
            double(s.latitude.value()), double(s.longitude.value())};
}

std::string Optional(const auto& v, const char* unit = "") {
    if (!v) return "not recorded";
    std::ostringstream s;
    s << *v << unit;
    return s.str();
}

// What an archive holds beyond the data file.
void PrintDetails(const Observation& o) {
    const ObservationDetails& d = o.details;
    std::cout << "  transparency " << (d.transparency ? std::to_string(*d.transparency) : "not recorded")
              << "  image diameter " << Optional(d.imageDiameterCm, " cm") << "  facular fields "
              << (d.facularFields ? std::to_string(*d.facularFields) : "not recorded") << "\n";
    if (d.instrument)
        std::cout << "  instrument " << (d.instrument->name.empty() ? "(no name)" : d.instrument->name) << "  aperture "
                  << Optional(d.instrument->apertureMm, " mm") << "  focal length "
                  << Optional(d.instrument->focalLengthMm, " mm") << "  method "
                  << (d.instrument->method ? ObservingMethodName(*d.instrument->method) : "not recorded") << "\n";
    if (!d.comment.empty()) std::cout << "  comment " << d.comment << "\n";
    if (d.scan) std::cout << "  scan " << d.scan->path << "  SHA-256 " << d.scan->sha256 << "\n";
    if (d.kind == ObservationKind::CountOnly) std::cout << "  counts only, no positions\n";
}

void PrintGroupDetails(const Observation& o) {
    bool any = false;
    for (int i = 1; i <= o.spotCount; ++i) any |= !o.spot(i).details->empty();
    if (!any) return;
    std::cout << "       no  Zurich  McIntosh  penumbrae  area [mm2]        Pl        Pk  region\n";
    for (int i = 1; i <= o.spotCount; ++i) {
        const Spot& s = o.spot(i);
        const GroupDetails& d = s.details;
        const GroupAreas a = ComputeGroupAreas(o, s);
        std::cout << Printf(
            "    %5u  %6s  %8s  %9s  %10s  %8s  %8s  %6s\n", unsigned(s.number),
            d.zurich ? std::string(1, ZurichLetter(*d.zurich)).c_str() : "-",
            d.mcintosh ? d.mcintosh->text().c_str() : "-", d.penumbrae ? std::to_string(*d.penumbrae).c_str() : "-",
            d.areaMm2 ? Printf("%.1f", *d.areaMm2).c_str() : "-", a.pl ? Printf("%.0f", *a.pl).c_str() : "-",
            a.pk ? Printf("%.0f", *a.pk).c_str() : (a.beyondLimit ? "limb" : "-"),
            d.region ? std::to_string(*d.region).c_str() : "-");
    }
}

void PrintObservation(const Observation* o, int index, bool archive) {
    const DrawingEvaluation e = EvaluateDrawing(*o);
    std::cout << "\nObservation " << index << "\n"
              << "  date " << DateText(*o) << "  time " << TimeText(*o) << " UT  observer "
              << Cp1250ToUtf8(o->observerName()) << "\n"
              << Printf("  radius %.2f cm", double(o->diskRadius.value())) << "  seeing " << Scale(o->seeing)
              << "  image quality " << Scale(o->imageQuality) << "\n"
              << Printf("  JD %.5f  rotation %d\n", o->julianDate, int(o->rotationNumber))
              << Printf("  B0 %.4f  P %.4f  L0 %.4f (degrees)\n", double(Degrees(o->angles.b0)),
                        double(Degrees(o->angles.p)), double(Degrees(o->angles.l0)))
              << "  spots " << int(o->spotCount) << "\n";
    if (archive) PrintDetails(*o);
    if (o->spotCount > 0) std::cout << "       no   Q [deg]  VZ [cm]   b [deg]   l [deg]  group  central\n";
    for (int i = 1; i <= o->spotCount; ++i) {
        const Spot& s = o->spot(i);
        const SpotValues v = ValuesOf(*o, s);
        std::cout << Printf("    %5u  %8.2f  %7.3f  %8.3f  %8.3f  %5d  %7d\n", unsigned(s.number), v.q, v.vz, v.b, v.l,
                            int(s.groupSpots), int(s.centralSpots));
    }
    if (archive) PrintGroupDetails(*o);
    std::cout << "  evaluation      groups  spots  relative\n"
              << Printf("    whole disk  %6d %6d %9d\n", e.g, e.f, e.r)
              << Printf("    centre      %6d %6d %9d\n", e.gc, e.fc, e.rc)
              << Printf("    north       %6d %6d %9d\n", e.gn, e.fn, e.rn)
              << Printf("    south       %6d %6d %9d\n", e.gs, e.fs, e.rs);
}

using Json = nlohmann::ordered_json;

template <class T>
Json OrNull(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// What an archive holds beyond the data file, by name; null where not recorded.
void AddGroupDetails(Json& group, const Observation& o, const Spot& s) {
    const GroupDetails& d = s.details;
    const GroupAreas areas = ComputeGroupAreas(o, s);
    group["zurich_class"] = d.zurich ? Json(std::string(1, ZurichLetter(*d.zurich))) : Json(nullptr);
    group["mcintosh_class"] = d.mcintosh ? Json(d.mcintosh->text()) : Json(nullptr);
    group["penumbrae"] = OrNull(d.penumbrae);
    group["area_mm2"] = OrNull(d.areaMm2);
    group["area_pl"] = OrNull(areas.pl);
    group["area_pk"] = OrNull(areas.pk);
    group["region"] = OrNull(d.region);
}

void AddObservationDetails(Json& j, const Observation& o) {
    const ObservationDetails& d = o.details;
    j["kind"] = d.kind == ObservationKind::CountOnly ? "counts" : "drawing";
    j["transparency"] = OrNull(d.transparency);
    if (d.instrument) {
        const Instrument& in = *d.instrument;
        j["instrument"] = {{"name", in.name.empty() ? Json(nullptr) : Json(in.name)},
                           {"aperture_mm", OrNull(in.apertureMm)},
                           {"focal_length_mm", OrNull(in.focalLengthMm)},
                           {"method", in.method ? Json(ObservingMethodName(*in.method)) : Json(nullptr)}};
    } else {
        j["instrument"] = nullptr;
    }
    j["image_diameter_cm"] = OrNull(d.imageDiameterCm);
    j["facular_fields"] = OrNull(d.facularFields);
    j["comment"] = d.comment.empty() ? Json(nullptr) : Json(d.comment);
    if (d.scan) {
        // The angles as digitise gives north: degrees, north clockwise from the image's up.
        const ScanReference& r = *d.scan;
        j["scan"] = {{"path", r.path},
                     {"sha256", r.sha256},
                     {"limb",
                      {{"x", r.limbX},
                       {"y", r.limbY},
                       {"a", r.limbA},
                       {"b", r.limbB},
                       {"angle", r.limbAngle * 180 / std::numbers::pi}}},
                     {"north", scan::FrameOf(r).northDegrees()},
                     {"mirror", r.mirrored}};
    } else {
        j["scan"] = nullptr;
    }
    if (d.kind == ObservationKind::CountOnly)
        j["counts"] = {{"g", d.counts.g},           {"f", d.counts.f},           {"gn", OrNull(d.counts.gn)},
                       {"gs", OrNull(d.counts.gs)}, {"fn", OrNull(d.counts.fn)}, {"fs", OrNull(d.counts.fs)}};
}

Json ObservationJson(const Observation& o, bool archive) {
    Json spots = Json::array();
    for (int i = 1; i <= o.spotCount; ++i) {
        const Spot& s = o.spot(i);
        const SpotValues v = ValuesOf(o, s);
        Json group = {{"number", s.number},
                      {"q", v.q},
                      {"vz", v.vz},
                      {"b", v.b},
                      {"l", v.l},
                      {"groupSpots", s.groupSpots},
                      {"centralSpots", s.centralSpots}};
        if (archive) AddGroupDetails(group, o, s);
        spots.push_back(std::move(group));
    }
    const DrawingEvaluation e = EvaluateDrawing(o);
    Json j = {
        {"date", DateText(o)},
        {"time", TimeText(o)},
        {"observer", Cp1250ToUtf8(o.observerName())},
        {"radius", double(o.diskRadius.value())},
        {"seeing", o.seeing},
        {"imageQuality", o.imageQuality},
        {"jd", o.julianDate},
        {"b0", double(Degrees(o.angles.b0))},
        {"p", double(Degrees(o.angles.p))},
        {"l0", double(Degrees(o.angles.l0))},
        {"rotation", o.rotationNumber},
        {"spots", spots},
        {"evaluation",
         {{"g", e.g},
          {"f", e.f},
          {"r", e.r},
          {"gc", e.gc},
          {"fc", e.fc},
          {"rc", e.rc},
          {"gn", e.gn},
          {"fn", e.fn},
          {"rn", e.rn},
          {"gs", e.gs},
          {"fs", e.fs},
          {"rs", e.rs}}},
    };
    if (archive) AddObservationDetails(j, o);
    return j;
}

// The document {"observations": [...]} written an observation at a time, laid out as
// dump(2) lays out the whole document.
class JsonStream {
public:
    explicit JsonStream(bool archive) : archive_(archive) { std::cout << "{\n  \"observations\": ["; }
    bool add(const Observation& o) {
        std::cout << (empty_ ? "\n    " : ",\n    ");
        empty_ = false;
        const std::string text = ObservationJson(o, archive_).dump(2);
        indented_.clear();
        for (char c : text) {
            indented_ += c;
            if (c == '\n') indented_ += "    ";
        }
        std::cout.write(indented_.data(), std::streamsize(indented_.size()));
        return bool(std::cout);
    }
    void end() { std::cout << (empty_ ? "]\n}\n" : "\n  ]\n}\n"); }

private:
    bool archive_;
    bool empty_ = true;
    std::string indented_;
};

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

class CsvStream {
public:
    explicit CsvStream(bool) {
        std::cout << "observation,date,time,observer,number,q,vz,b,l,groupSpots,centralSpots\n";
    }
    bool add(const Observation& o) {
        ++index_;
        const std::string head = std::to_string(index_) + "," + DateText(o) + "," + TimeText(o) + "," +
                                 CsvField(Cp1250ToUtf8(o.observerName()));
        rows_.clear();
        for (int i = 1; i <= o.spotCount; ++i) {
            const Spot& s = o.spot(i);
            const SpotValues v = ValuesOf(o, s);
            rows_ += head;
            rows_ += Printf(",%u,%.4f,%.4f,%.4f,%.4f,%d,%d\n", unsigned(s.number), v.q, v.vz, v.b, v.l,
                            int(s.groupSpots), int(s.centralSpots));
        }
        std::cout.write(rows_.data(), std::streamsize(rows_.size()));
        return bool(std::cout);
    }
    void end() {}

private:
    int index_ = 0;
    std::string rows_;
};

// Plain text begins with the count of the observations: the file is counted first (its
// blocks only, nothing kept), then printed as it is read again.
class TextStream {
public:
    explicit TextStream(bool archive) : archive_(archive) {}
    void head(const std::string& file, std::size_t count) {
        std::cout << file << ": " << count << (count == 1 ? " observation\n" : " observations\n");
    }
    bool add(const Observation& o) {
        PrintObservation(&o, ++index_, archive_);
        return bool(std::cout);
    }
    void end() {}

private:
    bool archive_;
    int index_ = 0;
};

// JSON, CSV and text are written as the file is read, an observation at a time.
template <class Stream>
SeriesRead StreamShow(FileStream& in, Series& series) {
    Stream out(false);
    const SeriesRead r = streamSeries(in, series, [&out](const Observation& o) { return out.add(o); });
    out.end();
    return r;
}

template <class Stream>
SeriesRead StreamShowArchive(const std::string& file, Series& series) {
    Stream out(true);
    const SeriesRead r = streamAnySeries(file, series, [&out](const Observation& o) { return out.add(o); });
    out.end();
    return r;
}

SeriesRead StreamText(const std::string& file, FileStream& in, Series& series) {
    std::vector<std::size_t> places;
    const SeriesRead counted = readSeriesKeeping(
        file, series, [](const Observation&) { return false; }, places);
    TextStream out(false);
    out.head(file, counted.intact);
    return streamSeries(in, series, [&out](const Observation& o) { return out.add(o); });
}

SeriesRead StreamTextArchive(const std::string& file, Series& series) {
    const SeriesRead counted = streamAnySeries(file, series, [](const Observation&) { return true; });
    TextStream out(true);
    out.head(file, counted.intact);
    return streamAnySeries(file, series, [&out](const Observation& o) { return out.add(o); });
}

struct OwnedSeries {
    Series series;
    SeriesRead read;
    ~OwnedSeries() {
        if (read.first) Observation::destroySeries(read.first);
    }
};

}  // namespace

void registerShow(CLI::App& app, int& exitCode) {
    struct Options {
        std::string file, in, out;
        bool json = false, csv = false, allowDamaged = false;
    };
    auto options = std::make_shared<Options>();

    CLI::App* show = app.add_subcommand("show", "print every observation of a data file in series order");
    show->add_option("FILE", options->file, "data file (either block form)")->required();
    auto* json = show->add_flag("--json", options->json, "JSON: an object with the array `observations`");
    show->add_flag("--csv", options->csv, "CSV: one row per spot, with a header row")->excludes(json);
    show->callback([options, &exitCode] {
        OwnedSeries s;
        if (LooksLikeArchive(options->file)) {
            if (options->json)
                s.read = StreamShowArchive<JsonStream>(options->file, s.series);
            else if (options->csv)
                s.read = StreamShowArchive<CsvStream>(options->file, s.series);
            else
                s.read = StreamTextArchive(options->file, s.series);
        } else {
            FileStream in;
            if (const auto ec = in.openRead(options->file)) {
                s.read.status = ReadStatus::CannotOpen;
                s.read.error = ec;
                std::cerr << "maculograf-cli: " << ReadTrouble(options->file, s.read) << "\n";
                exitCode = 1;
                return;
            }
            if (options->json) {
                s.read = StreamShow<JsonStream>(in, s.series);
            } else if (options->csv) {
                s.read = StreamShow<CsvStream>(in, s.series);
            } else {
                s.read = StreamText(options->file, in, s.series);
            }
        }
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "maculograf-cli: cannot write the output of show.\n";
            exitCode = 1;
            return;
        }
        if (const std::string trouble = ReadTrouble(options->file, s.read); !trouble.empty()) {
            std::cerr << "maculograf-cli: " << trouble << "\n";
            exitCode = 1;
        }
    });

    CLI::App* convert = app.add_subcommand("convert", "rewrite a data file of either block form in the current form");
    convert->add_option("IN", options->in, "data file to read")->required();
    convert->add_option("OUT", options->out, "data file to write (replaced only when wholly written)")->required();
    convert->add_flag("--allow-damaged", options->allowDamaged,
                      "exit 0 when a damaged file's observations before and after the damage were written");
    convert->callback([options, &exitCode] {
        if (const std::error_code ec = CheckWriteTarget(options->out, {options->in})) {
            std::cerr << "maculograf-cli: " << WriteTrouble(options->out, ec) << ". It was left as it was.\n";
            exitCode = 1;
            return;
        }
        // Each block is written as it is read, through the staged file: the series is never
        // held whole, and OUT is replaced only when every block is in it.
        StagedFile out(options->out, {options->in});
        Series series;
        std::string buffer;
        buffer.reserve(std::size_t{1} << 16);
        const auto flush = [&] {
            const bool written = out.write(buffer);
            buffer.clear();
            return written;
        };
        const SeriesRead read = streamSeries(options->in, series, [&](const Observation& o) {
            appendObservationBlock(buffer, o);
            return buffer.size() < (std::size_t{1} << 16) || flush();
        });
        if (read.intact > 0 && out.ok() && !buffer.empty()) flush();
        // A damaged file's observations read before and after the damage are written to OUT
        // (never back to IN); the exit code says it unless --allow-damaged.
        const bool damaged = read.status == ReadStatus::Damaged;
        if (read.status == ReadStatus::CannotOpen || (damaged && read.intact == 0)) {
            std::cerr << "maculograf-cli: " << ReadTrouble(options->in, read) << " Nothing was written.\n";
            exitCode = 1;
            return;
        }
        if (damaged)
            std::cerr << "maculograf-cli: " << ReadTrouble(options->in, read) << " " << options->out
                      << " gets the observations read.\n";
        if (read.intact == 0) {
            std::cerr << "maculograf-cli: " << options->in << " holds no observations. Nothing was written.\n";
            exitCode = 1;
            return;
        }
        if (const std::error_code ec = out.commit()) {
            std::cerr << "maculograf-cli: cannot write " << options->out << ": " << ec.message()
                      << ". It was left as it was.\n";
            exitCode = 1;
            return;
        }
        std::cout << options->out << ": " << read.intact << (read.intact == 1 ? " observation" : " observations")
                  << " written\n";
        if (damaged && !options->allowDamaged) exitCode = 1;
    });
}

}  // namespace mg::cli
