#pragma once
// One undoable step of a drawing window's series: what one command changed in one
// observation and in the order of the series, and which observation was shown before and
// after. The window puts a step on its undo stack after each command that changed its
// series; undoing and redoing put the one state or the other back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QUndoCommand>

#include "data/observation.h"

namespace mg {

class DrawingWindow;

// The observations of a series along `next`, head first.
using SeriesOrder = std::vector<Observation*>;
SeriesOrder OrderOf(Observation* head);

// Whether `a` is observed after `b`: compared by their UT instants (date, hour and minute).
bool ObservedLater(const Observation& a, const Observation& b);
// Whether every observation's instant is at or after the one before it.
bool InDateOrder(const Observation* head);

class SeriesEdit : public QUndoCommand {
public:
    // The shown observation and the selected spot.
    struct View {
        Observation* shown = nullptr;
        std::uint8_t selectedSpot = 0;
    };

    // `name`: the step as Úpravy › Zpět and Znovu name it ("smazání skupiny 7").
    SeriesEdit(DrawingWindow& window, const std::string& name, View before, View after);
    // Frees the observations that the series does not hold in the state this step leaves
    // it in: the ones it took out while done, the ones it brought in while undone.
    ~SeriesEdit() override;
    SeriesEdit(const SeriesEdit&) = delete;
    SeriesEdit& operator=(const SeriesEdit&) = delete;

    // `o` held `before` and holds `after`.
    void setContent(Observation& o, std::unique_ptr<Observation> before, std::unique_ptr<Observation> after);
    // The series stood in `before` and stands in `after`. Only the part between their
    // common beginning and end is kept: a step of a long series holds what it moved.
    void setOrder(SeriesOrder before, SeriesOrder after);

    void undo() override;
    void redo() override;

private:
    void apply(bool forward);

    DrawingWindow& window_;
    Observation* changed_ = nullptr;
    std::unique_ptr<Observation> contentBefore_, contentAfter_;
    bool reordered_ = false;
    std::size_t sameHead_ = 0, sameTail_ = 0;  // observations alike at both ends of the two orders
    SeriesOrder orderBefore_, orderAfter_;     // what lies between them, before and after
    View viewBefore_, viewAfter_;
    bool done_ = false;
    bool pushed_ = false;  // the first redo comes with the push, after the change was made
};

}  // namespace mg
