#include "shell/overlaychoice.h"

namespace mg {

OverlayChoice& TheOverlayChoice() {
    static OverlayChoice choice;
    return choice;
}

}  // namespace mg
