// The Czech-Slovak-Polish network's monthly protocol.
#include "reports/ceslopol.h"

#include <algorithm>
#include <map>

#include "reports/daycolumns.h"

namespace mg::reports {

namespace {

using K = DayColumn::Kind;
using V = std::optional<std::int64_t>;

// The protocol's columns in its order. Cv and Rb have no published weight table and Q no
// definition apart from p's, so they stay empty (reports/ceslopol.h).
constexpr DayColumn Columns[] = {
    {"den", 5, K::Day},
    {"čas UT", 8, K::Time},
    {"g", 5, K::Value, [](const DayRow& d, const DayIndices&) -> V { return d.evaluation.g; }},
    {"f", 5, K::Value, [](const DayRow& d, const DayIndices&) -> V { return d.evaluation.f; }},
    {"r", 5, K::Value, [](const DayRow& d, const DayIndices&) -> V { return d.evaluation.r; }},
    {"Cv", 5, K::Value},
    {"Sn", 5, K::Value, [](const DayRow&, const DayIndices& x) { return x.sn; }},
    {"Rb", 5, K::Value},
    {"Pl", 6, K::Value, [](const DayRow&, const DayIndices& x) { return x.pl; }},
    {"Pk", 6, K::Value, [](const DayRow&, const DayIndices& x) { return x.pk; }},
    // A day of counts only has no positions, so no count of the disk's centre.
    {"rc", 5, K::Value,
     [](const DayRow& d, const DayIndices&) -> V {
         if (d.taken.observation->details->kind == ObservationKind::CountOnly) return std::nullopt;
         return d.evaluation.rc;
     }},
    {"F", 5, K::Value, [](const DayRow&, const DayIndices& x) { return x.facularFields; }},
    {"p", 4, K::Condition, [](const DayRow& d, const DayIndices&) { return Stated(d.seeing); }},
    {"o", 4, K::Condition, [](const DayRow& d, const DayIndices&) { return Stated(d.imageQuality); }},
    {"Q", 4, K::Value},
};

bool Digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Sheet CeslopolSheet(const MonthlySummary& s, const ReportCodes& codes) {
    Sheet sheet;
    sheet.name = YearMonthText(s.month);
    // The station number as a number where it is one; "097" keeps its zeros as the file
    // name has them.
    const Cell station = Digits(codes.station) && codes.station.size() <= MaxCodeLength
                             ? Cell::Padded(std::stoll(codes.station), int(codes.station.size()))
                             : Cell::Of(codes.station);
    std::string instrument;
    std::map<double, int> radii;  // the drawings' radii, how often each
    for (const DayRow& d : s.days) {
        if (instrument.empty()) instrument = IndicesOf(*d.taken.observation).instrument;
        ++radii[double(d.taken.observation->diskRadius.value())];
    }
    // The protocol has one radius; a month drawn on two takes the one drawn most.
    const auto most =
        std::max_element(radii.begin(), radii.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    sheet.rows.push_back({true, {Cell::Of("Pozorovatel"), Cell::Of(SheetObserver(s, codes))}});
    sheet.rows.push_back({true, {Cell::Of("Stanice"), station}});
    sheet.rows.push_back({true, {Cell::Of("Rok"), Cell::Of(std::int64_t(s.month.year))}});
    sheet.rows.push_back({true, {Cell::Of("Měsíc"), Cell::Of(std::int64_t(s.month.month))}});
    sheet.rows.push_back({true, {Cell::Of("Přístroj"), instrument.empty() ? Cell{} : Cell::Of(instrument)}});
    sheet.rows.push_back(
        {true, {Cell::Of("Poloměr protokolu (cm)"), most == radii.end() ? Cell{} : Cell::Measured(most->first)}});
    sheet.rows.push_back({});

    Row head{true, {}}, means{true, {}};
    for (const DayColumn& c : Columns) {
        head.cells.push_back(Cell::Of(c.label));
        means.cells.push_back(c.kind == K::Day ? Cell::Of("průměr") : Cell::Mean(ColumnSum(c, s)));
        sheet.widths.push_back(c.width);
    }
    sheet.widths.front() = 22;  // the head's labels stand in the first column
    while (!means.cells.empty() && means.cells.back().kind == Cell::Kind::Empty) means.cells.pop_back();
    sheet.rows.push_back(std::move(head));
    for (const DayRow& d : s.days) {
        const DayIndices x = IndicesOf(*d.taken.observation);
        Row row{false, {}};
        for (const DayColumn& c : Columns) row.cells.push_back(DayCell(c, d, x));
        sheet.rows.push_back(std::move(row));
    }
    sheet.rows.push_back(std::move(means));
    return sheet;
}

}  // namespace mg::reports
