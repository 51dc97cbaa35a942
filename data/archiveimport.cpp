// Bringing series into the archive and taking them out again.
#include "data/archiveimport.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "data/cp1250.h"
#include "data/stagedfile.h"
#include "data/zorfile.h"
#include "geometry/zonetime.h"

namespace mg {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

std::vector<std::string> SplitCells(std::string_view line, char delimiter) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(Trim(cell));
    return cells;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A whole number of the cell, nothing for anything else (a sign only for the negative).
std::optional<long> WholeNumber(const std::string& cell) {
    if (cell.empty() || cell.size() > 9) return std::nullopt;
    std::size_t i = cell[0] == '-' ? 1 : 0;
    if (i == cell.size()) return std::nullopt;
    for (std::size_t k = i; k < cell.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(cell[k]))) return std::nullopt;
    return std::stol(cell);
}

std::optional<CalendarDate> ParseIsoDate(const std::string& s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    const int year = std::stoi(s.substr(0, 4));
    const int month = std::stoi(s.substr(5, 2));
    const int day = std::stoi(s.substr(8, 2));
    if (month < 1 || month > 12 || !DayFitsMonth(day, month - 1, year)) return std::nullopt;
    return CalendarDate{static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(year),
                        static_cast<std::uint16_t>(month - 1)};
}

std::optional<int> ParseHourMinute(const std::string& s) {
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 2 || s.size() != colon + 3) return std::nullopt;
    const auto h = WholeNumber(s.substr(0, colon));
    const auto m = WholeNumber(s.substr(colon + 1));
    if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
    return static_cast<int>(*h * 60 + *m);
}

const char* const KnownColumns[] = {"date", "time_ut", "observer", "g",      "f",      "gn",
                                    "gs",   "fn",      "fs",       "seeing", "quality"};

std::string ReadWhole(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SourceKind TellSourceKind(const std::string& bytes) {
    if (bytes.rfind(ZorMagic, 0) == 0) return SourceKind::Zor;
    std::string_view first(bytes);
    if (first.rfind("\xEF\xBB\xBF", 0) == 0) first.remove_prefix(3);
    first = first.substr(0, first.find('\n'));
    if (first.find('\0') != std::string_view::npos) return SourceKind::Zor;
    const char delimiter =
        std::count(first.begin(), first.end(), ';') > std::count(first.begin(), first.end(), ',') ? ';' : ',';
    bool date = false, g = false;
    for (const std::string& c : SplitCells(first, delimiter)) {
        date |= Lower(c) == "date";
        g |= Lower(c) == "g";
    }
    return date && g ? SourceKind::Csv : SourceKind::Zor;
}

Observation* ReadCountsCsv(const std::string& bytes, const std::string& name, Series& series, ImportResult& result) {
    std::string text;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        text = bytes.substr(3);
    else if (IsUtf8(bytes))
        text = bytes;
    else
        text = Cp1250ToUtf8(bytes);
    const std::vector<std::string_view> lines = Lines(text);
    const std::size_t problemsBefore = result.problems.size();
    const auto refuse = [&](std::size_t line, const std::string& why) {
        result.problems.push_back(name + ":" + std::to_string(line) + ": " + why);
    };
    if (lines.empty()) {
        refuse(1, "no header row");
        return nullptr;
    }
    const std::string_view header = lines[0];
    const char delimiter =
        std::count(header.begin(), header.end(), ';') > std::count(header.begin(), header.end(), ',') ? ';' : ',';
    std::map<std::string, std::size_t> column;
    const std::vector<std::string> names = SplitCells(header, delimiter);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string n = Lower(names[i]);
        if (std::find(std::begin(KnownColumns), std::end(KnownColumns), n) == std::end(KnownColumns)) {
            if (!n.empty()) result.warnings.push_back(name + ": column \"" + names[i] + "\" left out");
            continue;
        }
        if (column.count(n)) {
            refuse(1, "column " + n + " named twice");
            continue;
        }
        column[n] = i;
    }
    for (const char* needed : {"date", "g", "f"})
        if (!column.count(needed)) refuse(1, std::string("missing column ") + needed);
    if (result.problems.size() > problemsBefore) return nullptr;

    Observation* head = nullptr;
    Observation* last = nullptr;
    const bool flag = series.modified;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::size_t lineNumber = l + 1;
        if (Trim(lines[l]).empty()) continue;
        const std::vector<std::string> cells = SplitCells(lines[l], delimiter);
        const auto cell = [&](const char* n) -> std::string {
            const auto it = column.find(n);
            return it == column.end() || it->second >= cells.size() ? std::string() : cells[it->second];
        };
        std::vector<std::string> why;
        const auto date = ParseIsoDate(cell("date"));
        if (!date) why.push_back("bad date \"" + cell("date") + "\" (YYYY-MM-DD)");
        int minutes = 12 * 60;
        if (!cell("time_ut").empty()) {
            if (const auto t = ParseHourMinute(cell("time_ut")))
                minutes = *t;
            else
                why.push_back("bad time_ut \"" + cell("time_ut") + "\" (HH:MM)");
        }
        std::string observer = "unknow";
        if (!cell("observer").empty()) {
            const auto cp = Utf8ToCp1250(cell("observer"));
            if (!cp)
                why.push_back("observer \"" + cell("observer") + "\" has characters code page 1250 lacks");
            else if (cp->size() > std::size_t(MaxObserverLength))
                why.push_back("observer \"" + cell("observer") + "\" longer than " + std::to_string(MaxObserverLength) +
                              " characters");
            else
                observer = *cp;
        }
        const auto count = [&](const char* n, bool needed) -> std::optional<std::int16_t> {
            const std::string c = cell(n);
            if (c.empty()) {
                if (needed) why.push_back(std::string("no ") + n);
                return std::nullopt;
            }
            const auto v = WholeNumber(c);
            if (!v)
                why.push_back(std::string("bad ") + n + " \"" + c + "\"");
            else if (*v < 0)
                why.push_back(std::string("negative ") + n + " " + c);
            else if (*v > 9999)
                why.push_back(std::string(n) + " " + c + " too large");
            else
                return static_cast<std::int16_t>(*v);
            return std::nullopt;
        };
        DayCounts counts;
        const auto g = count("g", true);
        const auto f = count("f", true);
        counts.gn = count("gn", false);
        counts.gs = count("gs", false);
        counts.fn = count("fn", false);
        counts.fs = count("fs", false);
        if (g && counts.gn && counts.gs && *counts.gn + *counts.gs != *g) why.push_back("gn + gs differs from g");
        if (f && counts.fn && counts.fs && *counts.fn + *counts.fs != *f) why.push_back("fn + fs differs from f");
        if (g && f && *g == 0 && *f > 0) why.push_back("spots without a group (g 0, f above 0)");
        const auto condition = [&](const char* n) -> std::uint8_t {
            const std::string c = cell(n);
            if (c.empty()) return 255;
            const auto v = WholeNumber(c);
            if (!v || *v < 1 || *v > 5) {
                why.push_back(std::string("bad ") + n + " \"" + c + "\" (1 to 5)");
                return 255;
            }
            return static_cast<std::uint8_t>(*v);
        };
        const std::uint8_t seeing = condition("seeing");
        const std::uint8_t quality = condition("quality");
        if (!why.empty()) {
            std::string all;
            for (const std::string& w : why) all += (all.empty() ? "" : "; ") + w;
            refuse(lineNumber, all);
            continue;
        }
        counts.g = *g;
        counts.f = *f;
        Observation* o = Observation::create(series, last);
        o->date = *date;
        o->time = ClockTime{static_cast<std::uint16_t>(minutes / 60), static_cast<std::int16_t>(minutes % 60), 0, 0};
        o->setObserverName(observer);
        o->seeing = seeing;
        o->imageQuality = quality;
        o->details.edit().kind = ObservationKind::CountOnly;
        o->details.edit().counts = counts;
        if (!head) head = o;
        last = o;
    }
    series.modified = flag;
    if (result.problems.size() > problemsBefore) {
        Observation::destroySeries(head);
        return nullptr;
    }
    return head;
}

ImportResult ImportIntoArchive(Archive& archive, const std::vector<std::filesystem::path>& files) {
    ImportResult result;
    sql::Transaction t(archive.db());
    if (!t.begun()) {
        result.problems.push_back("the archive: " + archive.db().error());
        return result;
    }
    std::size_t added = 0;
    for (const auto& file : files) {
        const std::string name = file.string();
        bool opened = false;
        const std::string bytes = ReadWhole(file, opened);
        if (!opened) {
            result.problems.push_back(name + ": cannot open");
            continue;
        }
        Series series;
        std::string error;
        if (TellSourceKind(bytes) == SourceKind::Csv) {
            Observation* head = ReadCountsCsv(bytes, name, series, result);
            if (head) {
                std::size_t n = 0;
                for (const Observation* o = head; o; o = o->next) ++n;
                if (archive.append(*head, error))
                    added += n;
                else
                    result.problems.push_back(name + ": " + error);
                Observation::destroySeries(head);
            }
            continue;
        }
        // Block by block, each kept whole for the way back.
        FileStream in;
        in.openMemory(bytes);
        for (;;) {
            const BlockRead b = readObservationBlock(in, series, nullptr, true);
            if (b.status == BlockStatus::End) break;
            if (b.status == BlockStatus::Damaged) {
                result.problems.push_back(name + ": damaged at byte " + std::to_string(b.offset) +
                                          " (no .zor block, nor a CSV file with a header row naming date and g)");
                break;
            }
            const bool ok = archive.append(*b.observation, error);
            Observation::destroy(b.observation);
            if (!ok) {
                result.problems.push_back(name + ": " + error);
                break;
            }
            ++added;
        }
        if (bytes.empty()) result.warnings.push_back(name + ": empty");
    }
    if (!result.problems.empty()) return result;
    if (!t.commit()) {
        result.problems.push_back("the archive: " + archive.db().error());
        return result;
    }
    result.ok = true;
    result.observations = added;
    return result;
}

ExportResult ExportToZor(Archive& archive, const ArchiveRange& range, const std::filesystem::path& out) {
    ExportResult r;
    StagedFile file(out, {archive.path()});
    if (!file.ok()) {
        r.error = WriteTrouble(out, file.error());
        return r;
    }
    // Observation by observation: what it holds does not grow with the archive.
    Series series;
    std::string block;
    bool written = true;
    const bool read = archive.forEach(
        range, series,
        [&](const Observation& o) {
            NoteZorLoss(r.loss, o);
            block.clear();
            appendObservationBlock(block, o);
            if (block.empty()) return true;
            ++r.written;
            written = file.write(block);
            return written;
        },
        r.error);
    if (!read) {
        file.discard();
        return r;
    }
    if (const std::error_code ec = written ? file.commit() : file.error()) {
        file.discard();
        r.error = WriteTrouble(out, ec);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace mg
