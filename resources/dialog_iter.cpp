// The yearbook values dialog ITER.
#include "resources/dialogs_internal.h"

namespace mg::res {

const DialogTemplate& IterTemplate() {
    static const DialogTemplate t{"ITER",
                                  "Zadej proměnné z ročenky",
                                  32,
                                  24,
                                  138,
                                  156,
                                  false,
                                  {
                                      {1, ControlKind::DefPushButton, "&OK", 6, 135, 51, 11},
                                      {2, ControlKind::PushButton, "&Zruš", 66, 135, 61, 11},
                                      {310, ControlKind::Label, "Text", 10, 5, 100, 9},
                                      {-1, ControlKind::Label, "L:", 15, 20, 16, 8},
                                      {300, ControlKind::Edit, "", 38, 17, 46, 11},
                                      {-1, ControlKind::Label, "B:", 15, 34, 16, 8},
                                      {301, ControlKind::Edit, "", 39, 32, 44, 11},
                                      {-1, ControlKind::Label, "P:", 15, 48, 16, 8},
                                      {302, ControlKind::Edit, "", 39, 47, 44, 11},
                                      {-1, ControlKind::Label, "stupňů", 93, 18, 29, 8},
                                      {-1, ControlKind::Label, "stupňů", 93, 32, 29, 8},
                                      {-1, ControlKind::Label, "stupňů", 93, 49, 29, 8},
                                      {315, ControlKind::Label, "Text", 6, 69, 106, 12},
                                      {-1, ControlKind::Label, "L:", 15, 87, 16, 8},
                                      {305, ControlKind::Edit, "", 37, 85, 46, 11},
                                      {-1, ControlKind::Label, "B:", 14, 102, 16, 8},
                                      {306, ControlKind::Edit, "", 38, 100, 44, 11},
                                      {-1, ControlKind::Label, "P:", 14, 116, 16, 8},
                                      {307, ControlKind::Edit, "", 38, 115, 44, 11},
                                      {-1, ControlKind::Label, "stupňů", 92, 86, 29, 8},
                                      {-1, ControlKind::Label, "stupňů", 92, 100, 29, 8},
                                      {-1, ControlKind::Label, "stupňů", 92, 117, 29, 8},
                                  }};
    return t;
}

}  // namespace mg::res
