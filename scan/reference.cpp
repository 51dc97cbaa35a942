// The fit of a scan as the record keeps it.
#include "scan/reference.h"

namespace mg::scan {

ScanReference ReferenceOf(std::string path, std::string sha256, const DiskFrame& frame) {
    const Limb& l = frame.limb;
    return {std::move(path), std::move(sha256), l.x, l.y, l.a, l.b, l.angle, frame.northUnit, frame.mirrored};
}

DiskFrame FrameOf(const ScanReference& r) {
    DiskFrame frame;
    frame.limb = {r.limbX, r.limbY, r.limbA, r.limbB, r.limbAngle};
    frame.northUnit = r.north;
    frame.mirrored = r.mirrored;
    return frame;
}

}  // namespace mg::scan
