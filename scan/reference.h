#pragma once
// The fit of a scan as the record keeps it (data/observationdetails.h ScanReference) and
// as the scan library works with it (DiskFrame): the same numbers both ways.
#include <string>

#include "data/observationdetails.h"
#include "scan/frame.h"

namespace mg::scan {

ScanReference ReferenceOf(std::string path, std::string sha256, const DiskFrame& frame);
DiskFrame FrameOf(const ScanReference& reference);

}  // namespace mg::scan
