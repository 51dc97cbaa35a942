#include "drawing/filecommands.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "data/seriessource.h"
#include "data/zorfile.h"
#include "drawing/drawingwindow.h"
#include "drawing/texts.h"
#include "shell/recentfiles.h"

namespace mg {

fw::FileDialogRequest DataFileDialog(std::string_view title, std::string_view preset, bool mustExist) {
    fw::FileDialogRequest request;
    request.title = std::string(title);
    request.filters = {{std::string(texts::DataFilterLabel), std::string(texts::DataFilterPattern)},
                       {std::string(texts::ArchiveFilterLabel), std::string(texts::ArchiveFilterPattern)},
                       {std::string(texts::AllFilterLabel), std::string(texts::AllFilterPattern)}};
    request.filterIndex = 1;
    request.fileName = std::string(preset);
    request.mustExist = mustExist;
    request.defaultExt = std::string(texts::DataExtension);
    return request;
}

DrawingWindow* OpenDataFile(fw::MdiFrame& frame, const ObserverList& observers, OpenDialogState& state) {
    state.openFileName = state.openFileTitle;
    auto chosen = fw::ui().openFileName(&frame, DataFileDialog(texts::OpenTitle, state.openFileName, true));
    if (!chosen) return nullptr;
    state.openFileName = *chosen;
    return OpenDataFilePath(frame, observers, state.openFileName);
}

namespace {

// The drawing window that shows `path` already: the same file by device and inode, so that
// another spelling of its path or a link to it finds it too.
DrawingWindow* WindowShowing(fw::MdiFrame& frame, const std::string& path) {
    for (fw::MdiChild* child : frame.mdiChildren()) {
        auto* window = dynamic_cast<DrawingWindow*>(child);
        if (window == nullptr || window->shownFile().empty()) continue;
        std::error_code error;
        if (std::filesystem::equivalent(window->shownFile(), path, error)) return window;
    }
    return nullptr;
}

// An archive's last observation, read in a reading that stays begun in `archive` for the
// rest of its series (the window reads that on a thread); `total` its count.
SeriesRead ReadArchiveEnd(const std::string& path, Series& series, std::optional<Archive>& archive, std::int64_t& total,
                          ArchiveStamp& stamp) {
    SeriesRead r;
    std::string error;
    archive = Archive::open(path, Archive::Mode::Existing, error);
    if (!archive || !archive->beginReading(error)) {
        archive.reset();
        r.status = ReadStatus::CannotOpen;
        r.message = error;
        return r;
    }
    total = archive->count();
    stamp = archive->stamp();
    r.first = r.current = archive->readLast(series, error);
    if (!error.empty()) {
        archive.reset();
        r.status = ReadStatus::Damaged;
        r.message = error;
        return r;
    }
    r.intact = r.first ? 1 : 0;
    r.status = r.first ? ReadStatus::Whole : ReadStatus::Empty;
    return r;
}

}  // namespace

DrawingWindow* OpenDataFilePath(fw::MdiFrame& frame, const ObserverList& observers, const std::string& path) {
    // A second window on one file would save over the first one's changes.
    if (DrawingWindow* open = WindowShowing(frame, path)) {
        frame.activateChild(open);
        TheRecentFiles().add(path);  // asked for again: the newest of the recent files
        return open;
    }
    auto series = std::make_unique<Series>();
    // Off the interface thread: a series of years takes seconds, and the window must go on
    // painting and offer to cancel. A cancelled opening opens nothing and says nothing.
    SeriesRead read;
    std::optional<Archive> archive;
    std::int64_t archiveCount = 0;
    ArchiveStamp stamp;
    const bool finished = fw::ui().runWithProgress(&frame, texts::OpeningText(path), [&](fw::Progress& progress) {
        // An archive is told by its content, whatever its name. Its last observation is
        // shown at once; the window reads the rest on a thread of its own.
        if (LooksLikeArchive(path)) {
            read = ReadArchiveEnd(path, *series, archive, archiveCount, stamp);
            return;
        }
        read = readSeries(path, *series, 0, [&progress](std::uint64_t done, std::uint64_t total) {
            progress.set(done, total);
            return !progress.cancelled();
        });
    });
    if (!finished || read.stopped) {
        Observation::destroySeries(read.first);
        return nullptr;
    }
    switch (read.status) {
    case ReadStatus::CannotOpen:
        fw::ui().messageBox(&frame,
                            read.message.empty() ? texts::OpenFailedText(path, read.error)
                                                 : texts::ArchiveFailedText(path, read.message),
                            texts::OpenErrorCaption, fw::MessageButtons::Ok);
        return nullptr;
    case ReadStatus::Empty:
        fw::ui().messageBox(&frame, texts::EmptyFileText(path), texts::OpenErrorCaption, fw::MessageButtons::Ok);
        return nullptr;
    case ReadStatus::Damaged:
        if (!read.message.empty()) {
            fw::ui().messageBox(&frame, texts::ArchiveFailedText(path, read.message), texts::OpenErrorCaption,
                                fw::MessageButtons::Ok);
            return nullptr;
        }
        if (read.first == nullptr) {
            fw::ui().messageBox(&frame, texts::DamagedFileText(path, 0), texts::OpenErrorCaption,
                                fw::MessageButtons::Ok);
            return nullptr;
        }
        break;
    case ReadStatus::Whole:
        break;
    }

    // What was read is this window's saved state, unless part of the file was lost:
    // then saving is offered as for any change.
    const bool damaged = read.status == ReadStatus::Damaged;
    series->modified = damaged;
    auto* window = new DrawingWindow(&frame, observers, std::move(series), read.first, read.current);
    // Named after its file, which saving writes to.
    window->setShownFile(path);
    frame.createMdiChild(window);
    TheRecentFiles().add(path);
    // The window asks about the order once it has all of the archive.
    if (archive) {
        window->loadRest(std::move(*archive), archiveCount, stamp);
        return window;
    }
    if (damaged)
        fw::ui().messageBox(window,
                            read.intact > read.beforeDamage
                                ? texts::DamagedRecoveredText(path, read.damageOffset, read.beforeDamage,
                                                              read.intact - read.beforeDamage)
                                : texts::DamagedFileText(path, read.intact),
                            texts::DamagedCaption, fw::MessageButtons::Ok);
    // Once at opening; declined, the series keeps the file's order and Úpravy sorts it later.
    if (!InDateOrder(window->firstObservation) &&
        fw::ui().messageBox(window, texts::SortOfferText(path), texts::SortOfferCaption, fw::MessageButtons::YesNo) ==
            fw::IDYES)
        window->runCommand(CM_SORTBYDATE);
    return window;
}

}  // namespace mg
