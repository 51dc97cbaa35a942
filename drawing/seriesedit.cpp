#include "drawing/seriesedit.h"

#include <algorithm>
#include <unordered_set>

#include <QString>

#include "drawing/drawingwindow.h"
#include "geometry/calendar.h"

namespace mg {

namespace {

// The instant as a Julian date: the minutes of the day in the 16-bit arithmetic of the
// record (ComputeObservationGeometry, Note 1), so that 10 h 75 min is 11:15 here too.
double Instant(const Observation& o) {
    return JulianDate(o.date, static_cast<std::int16_t>(60 * o.time.hour + o.time.minute));
}

}  // namespace

SeriesOrder OrderOf(Observation* head) {
    SeriesOrder order;
    for (Observation* o = head; o != nullptr; o = o->next) order.push_back(o);
    return order;
}

bool ObservedLater(const Observation& a, const Observation& b) { return Instant(a) > Instant(b); }

bool InDateOrder(const Observation* head) {
    for (const Observation* o = head; o != nullptr && o->next != nullptr; o = o->next)
        if (ObservedLater(*o, *o->next)) return false;
    return true;
}

SeriesEdit::SeriesEdit(DrawingWindow& window, const std::string& name, View before, View after)
    : QUndoCommand(QString::fromStdString(name)), window_(window), viewBefore_(before), viewAfter_(after) {}

SeriesEdit::~SeriesEdit() {
    if (!reordered_) return;
    // Out of the series in the state this step leaves it in: nobody else holds them. A
    // later step never names them, since they were out when it was made.
    const SeriesOrder& in = done_ ? orderAfter_ : orderBefore_;
    const SeriesOrder& out = done_ ? orderBefore_ : orderAfter_;
    const std::unordered_set<Observation*> kept(in.begin(), in.end());
    for (Observation* o : out)
        if (kept.count(o) == 0 && o->series == nullptr) Observation::destroy(o);
}

void SeriesEdit::setContent(Observation& o, std::unique_ptr<Observation> before, std::unique_ptr<Observation> after) {
    changed_ = &o;
    contentBefore_ = std::move(before);
    contentAfter_ = std::move(after);
}

void SeriesEdit::setOrder(SeriesOrder before, SeriesOrder after) {
    reordered_ = true;
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    sameHead_ = head;
    sameTail_ = tail;
    const auto middle = [head, tail](const SeriesOrder& o) {
        return SeriesOrder(o.begin() + std::ptrdiff_t(head), o.end() - std::ptrdiff_t(tail));
    };
    orderBefore_ = middle(before);
    orderAfter_ = middle(after);
}

void SeriesEdit::undo() { apply(false); }
void SeriesEdit::redo() {
    if (!pushed_) {
        // The command has made the change and shown it already.
        pushed_ = true;
        done_ = true;
        return;
    }
    apply(true);
}

void SeriesEdit::apply(bool forward) {
    done_ = forward;
    if (changed_ != nullptr) changed_->copyContent(forward ? *contentAfter_ : *contentBefore_);
    if (reordered_) {
        // The series stands in the other state: its ends are the ones both states share.
        const SeriesOrder now = OrderOf(window_.firstObservation);
        const SeriesOrder& middle = forward ? orderAfter_ : orderBefore_;
        SeriesOrder order(now.begin(), now.begin() + std::ptrdiff_t(sameHead_));
        order.insert(order.end(), middle.begin(), middle.end());
        order.insert(order.end(), now.end() - std::ptrdiff_t(sameTail_), now.end());
        window_.relinkSeries(order);
    }
    window_.stepApplied(forward ? viewAfter_ : viewBefore_);
}

}  // namespace mg
