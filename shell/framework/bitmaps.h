#pragma once
// Bitmaps and icons by their resource names ("FILEOPEN", "FileOpen", "TRIVONEL"), looked
// up among the compiled-in Qt resources without regard to case or file type.
#include <string_view>

#include <QIcon>
#include <QImage>

namespace mg::fw {

// A null image or icon when there is no such resource.
QImage LoadBitmap(std::string_view name);
QIcon LoadIcon(std::string_view name);

}  // namespace mg::fw
