// What an observation holds beyond the data file's record.
#include "data/observationdetails.h"

namespace mg {

const char* ObservingMethodName(ObservingMethod m) {
    switch (m) {
    case ObservingMethod::Projection:
        return "projection";
    case ObservingMethod::Filter:
        return "filter";
    case ObservingMethod::Photograph:
        return "photograph";
    }
    return "";
}

std::optional<ObservingMethod> ParseObservingMethod(std::string_view name) {
    for (ObservingMethod m : {ObservingMethod::Projection, ObservingMethod::Filter, ObservingMethod::Photograph})
        if (name == ObservingMethodName(m)) return m;
    return std::nullopt;
}

bool ObservationDetails::beyondZor() const {
    return kind != ObservationKind::Drawing || transparency || instrument || imageDiameterCm || facularFields ||
           !comment.empty() || scan;
}

}  // namespace mg
