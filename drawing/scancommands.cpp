// Commands 195, 196 and 197 of the drawing window: a scanned drawing under the disk of the
// current observation, shown or hidden, and the groups found on it taken as its spots.
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "drawing/drawingwindow.h"
#include "drawing/scanrecords.h"
#include "drawing/scanunderlay.h"
#include "drawing/texts.h"
#include "i18n/translate.h"
#include "scan/reference.h"
#include "shell/dialogs/spotdialog.h"
#include "shell/framework/messages.h"
#include "shell/framework/ui.h"

namespace mg {

namespace {

using i18n::Arg;
using i18n::Tr;

constexpr std::string_view ScanTitle = MG_TR_NOOP("message", "Podklad – sken kresby");
constexpr std::string_view ImageFilterLabel = MG_TR_NOOP("message", "Obrázky (*.png *.jpg *.jpeg *.tif *.tiff)");
constexpr std::string_view AllFilesLabel = MG_TR_NOOP("message", "Všechny soubory (*.*)");
// What the status bar says while a click on the scan has a task.
constexpr const char* PlacingHint = MG_TR_NOOP("window", "Klepněte na skupinu.");
constexpr const char* LimbHint = MG_TR_NOOP("window", "Tři klepnutí na okraj.");
constexpr const char* NorthSouthHint = MG_TR_NOOP("window", "Konec N, pak konec S.");

// The file's SHA-256 in hex, read in pieces; empty when it cannot be read.
std::string Sha256Of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex().toStdString();
}

std::string TroubleText(ScanUnderlay::Trouble t, const std::string& path) {
    switch (t) {
    case ScanUnderlay::Trouble::NotAnImage:
        return Arg(Tr("message", "Soubor %1 není obrázek, který lze přečíst."), {path});
    case ScanUnderlay::Trouble::Blank:
        return Arg(Tr("message", "Obrázek %1 je prázdný: není na něm nic nakresleno."), {path});
    case ScanUnderlay::Trouble::NoLimb:
        return Arg(Tr("message", "Na obrázku %1 se nenašel nakreslený okraj disku."), {path});
    case ScanUnderlay::Trouble::NoNorthLine:
        return Arg(Tr("message", "Na obrázku %1 se nenašla čára N–S."), {path});
    case ScanUnderlay::Trouble::None:
        break;
    }
    return {};
}

}  // namespace

bool DrawingWindow::openScan() {
    if (currentObservation == nullptr) return false;
    fw::FileDialogRequest request;
    request.title = std::string(ScanTitle);
    request.filters = {{std::string(ImageFilterLabel), "*.png *.jpg *.jpeg *.tif *.tiff"},
                       {std::string(AllFilesLabel), "*.*"}};
    request.filterIndex = 1;
    request.mustExist = true;
    const auto chosen = fw::ui().openFileName(this, request);
    if (!chosen) return false;
    scan::DigitiseOptions options;
    options.radiusMm = 10 * static_cast<double>(currentObservation->diskRadius.value());
    ScanUnderlay::Opened opened = ScanUnderlay::open(*chosen, Sha256Of(*chosen), options);
    if (!opened.underlay) {
        fw::ui().messageBox(this, TroubleText(opened.trouble, *chosen), std::string(ScanTitle), fw::MessageButtons::Ok);
        return false;
    }
    // Only the shown scan keeps its full image; the others read theirs again when refitted.
    for (auto& [o, scan] : scans_) scan->releaseImage();
    std::error_code ec;
    std::filesystem::path image = std::filesystem::absolute(*chosen, ec);
    if (ec) image = *chosen;
    opened.underlay->reference = scan::ReferenceOf(image.lexically_normal().string(), opened.underlay->sha256(),
                                                   opened.underlay->digitised().frame);
    scans_[currentObservation] = std::make_unique<ScanUnderlay>(std::move(*opened.underlay));
    scanShown_ = true;
    rememberScans();
    commandsChanged();
    invalidate(true);
    return true;
}

void DrawingWindow::showScan(bool shown) {
    scanShown_ = shown;
    commandsChanged();
    invalidate(true);
}

namespace {

// A group added from the scan: numbered on from the observation's last group, as the spot
// dialog offers them, with its spots and its area on the drawing.
void AddFoundGroup(Observation& o, const scan::FoundGroup& g) {
    std::uint16_t number = 0;
    for (int i = 1; i <= o.spotCount; ++i) number = std::max(number, o.spot(i).number);
    // Appended as any group, beyond the 20 that addSpot stops at; the caller keeps the limit.
    o.appendGroup(Spot{});
    o.setSpot(o.spotCount, Real48(static_cast<long double>(g.polar.positionAngle)),
              Real48(static_cast<long double>(std::min(g.polar.distance, 1.0))),
              static_cast<std::uint8_t>(std::min<int>(number + 1, 255)), static_cast<std::int16_t>(g.spots.size()), 0);
    o.spot(o.spotCount).details.edit().areaMm2 = g.areaMm2;
}

// Whether the observation has a group where the proposal's centre lies, as a group taken
// from it has (its Q and rho kept as Real48): within 0.002 of the radius on the disk.
bool AlreadyTaken(const Observation& o, const scan::FoundGroup& g) {
    const double q = g.polar.positionAngle * std::numbers::pi / 180, rho = std::min(g.polar.distance, 1.0);
    for (int i = 1; i <= o.spotCount; ++i) {
        const double gq = static_cast<double>(o.spot(i).positionAngle.value());
        const double grho = static_cast<double>(o.spot(i).distance.value());
        if (rho * rho + grho * grho - 2 * rho * grho * std::cos(q - gq) < 0.002 * 0.002) return true;
    }
    return false;
}

}  // namespace

int DrawingWindow::takeScanGroups() {
    ScanUnderlay* underlay = currentScan();
    if (!underlay) return 0;
    int taken = 0;
    recordChange([&] {
        while (!underlay->groups().empty() && currentObservation->spotCount < groupLimit()) {
            AddFoundGroup(*currentObservation, underlay->take(0));
            ++taken;
        }
        return Arg(Tr("step", "převzetí %1 skupin ze skenu"), {std::to_string(taken)});
    });
    // What the series cannot keep stays proposed, and the observer is told why.
    if (!underlay->groups().empty()) refuseGroupBeyondLimit();
    commandsChanged();
    invalidate(true);
    return taken;
}

void DrawingWindow::setScanMode(ScanMode mode) {
    scanMode_ = mode;
    scanClicks_.clear();
    commandsChanged();
    if (frame() == nullptr) return;
    const char* hint = mode == ScanMode::Placing      ? PlacingHint
                       : mode == ScanMode::Limb       ? LimbHint
                       : mode == ScanMode::NorthSouth ? NorthSouthHint
                                                      : nullptr;
    fw::SendStatusText(*frame(), hint);
}

void DrawingWindow::mirrorScan(bool mirrored) {
    ScanUnderlay* const underlay = currentScan();
    if (!shownScan()) return;
    scan::DigitiseOptions options = underlay->options();
    options.mirrored = mirrored;
    if (underlay->refit(options)) refitted(*underlay);
    commandsChanged();
    invalidate(true);
}

void DrawingWindow::acceptScanGroup() {
    ScanUnderlay* const underlay = currentScan();
    if (!shownScan() || underlay->selected < 0 || refuseGroupBeyondLimit()) return;
    recordChange([&] {
        AddFoundGroup(*currentObservation, underlay->take(static_cast<std::size_t>(underlay->selected)));
        selectedSpot = currentObservation->spotCount;
        tableBand_ = BandOf(selectedSpot);
        return texts::AddGroupStep(currentObservation->spot(currentObservation->spotCount).number);
    });
    commandsChanged();
    invalidate(true);
}

void DrawingWindow::mergeScanGroup() {
    ScanUnderlay* const underlay = currentScan();
    if (!shownScan() || underlay->selected < 0) return;
    underlay->merge(static_cast<std::size_t>(underlay->selected));
    invalidate(true);
}

void DrawingWindow::splitScanGroup() {
    ScanUnderlay* const underlay = currentScan();
    if (!shownScan() || underlay->selected < 0) return;
    underlay->split(static_cast<std::size_t>(underlay->selected));
    invalidate(true);
}

void DrawingWindow::rejectScanGroup() {
    ScanUnderlay* const underlay = currentScan();
    if (!shownScan() || underlay->selected < 0) return;
    underlay->take(static_cast<std::size_t>(underlay->selected));
    invalidate(true);
}

bool DrawingWindow::addGroupSpot(const scan::FoundGroup* group, double positionAngle, double distance) {
    Observation& o = *currentObservation;
    if (refuseGroupBeyondLimit()) return false;
    const long double radius = o.diskRadius.value();
    SpotDialog dialog(this, Real48(static_cast<long double>(positionAngle) * std::numbers::pi_v<long double> / 180),
                      Real48(static_cast<long double>(distance) * radius), o.diskRadius,
                      static_cast<std::uint16_t>(o.spotCount + 1),
                      group ? static_cast<std::int16_t>(group->spots.size()) : std::int16_t{1}, 0);
    // The area measured on the scan offered in the dialog, for the observer to keep or change.
    if (group) dialog.details.areaMm2 = std::round(group->areaMm2 * 100) / 100;
    if (dialog.execute() != fw::IDOK) return false;
    recordChange([&] {
        o.appendGroup(Spot{});
        o.setSpot(o.spotCount, dialog.positionAngle, radius != 0 ? Real48(dialog.distance.value() / radius) : Real48(),
                  static_cast<std::uint8_t>(dialog.number & 0xFF), dialog.groupSpots, dialog.centralSpots);
        o.spot(o.spotCount).details = dialog.details;
        selectedSpot = o.spotCount;
        tableBand_ = BandOf(selectedSpot);
        return texts::AddGroupStep(o.spot(o.spotCount).number);
    });
    commandsChanged();
    return true;
}

bool DrawingWindow::scanClick(int x, int y) {
    ScanUnderlay* const underlay = currentScan();
    if (!shownScan()) return false;
    const cv::Point2d pixel = underlay->toScan(layout, x, y);
    // A click's slack: four of the window's pixels, in the scan's.
    const double slack = 4.0 * underlay->digitised().frame.limb.radius() / std::max<int>(1, layout.drawnRadius);
    switch (scanMode_) {
    case ScanMode::Placing: {
        const scan::PolarPlace place = scan::PolarOf(underlay->digitised().frame.toProtocol(pixel));
        if (place.distance > 1) return false;
        // A click on a proposal places that group at its area-weighted centre.
        const auto hit = underlay->proposalAt(pixel, slack);
        const scan::FoundGroup* group = hit ? &underlay->groups()[*hit] : nullptr;
        const scan::PolarPlace at = group ? group->polar : place;
        if (addGroupSpot(group, at.positionAngle, at.distance) && hit) underlay->take(*hit);
        seriesChanged(Change::Series);
        invalidate(true);
        return true;
    }
    case ScanMode::Limb:
    case ScanMode::NorthSouth: {
        scanClicks_.emplace_back(pixel.x, pixel.y);
        const bool limb = scanMode_ == ScanMode::Limb;
        if (scanClicks_.size() < (limb ? 3u : 2u)) return true;
        scan::DigitiseOptions options = underlay->options();
        auto point = [&](std::size_t i) { return cv::Point2d(scanClicks_[i].first, scanClicks_[i].second); };
        if (limb) {
            if (auto l = scan::LimbThroughPoints(point(0), point(1), point(2))) options.limb = *l;
        } else {
            options.north = point(0);
            options.south = point(1);
        }
        if (underlay->refit(options)) refitted(*underlay);
        setScanMode(ScanMode::Choose);
        invalidate(true);
        return true;
    }
    case ScanMode::Choose:
        break;
    }
    // A press on the fitted limb, which lies on the drawn disk's circle, starts a drag.
    const double fromCentre = std::hypot(x - layout.centreX, y - layout.centreY);
    if (std::abs(fromCentre - layout.drawnRadius) <= 4) {
        draggingLimb_ = true;
        dragFrom_ = {pixel.x, pixel.y};
        underlay->dragged = underlay->digitised().frame.limb;
        return true;
    }
    const auto hit = underlay->proposalAt(pixel, slack);
    if (!hit) return false;
    underlay->selected = static_cast<int>(*hit);
    invalidate(false);
    return true;
}

void DrawingWindow::scanDrag(int x, int y) {
    ScanUnderlay* const underlay = currentScan();
    if (!draggingLimb_ || !shownScan()) return;
    const scan::Limb& fit = underlay->digitised().frame.limb;
    const cv::Point2d p = underlay->toScan(layout, x, y);
    // The limb point opposite the one pressed stays; the pressed one is where the pointer is.
    const cv::Point2d opposite(2 * fit.x - dragFrom_.first, 2 * fit.y - dragFrom_.second);
    underlay->dragged = scan::CircleLimb((opposite.x + p.x) / 2, (opposite.y + p.y) / 2,
                                         std::hypot(p.x - opposite.x, p.y - opposite.y) / 2);
    invalidate(false);
}

void DrawingWindow::scanLetGo() {
    ScanUnderlay* const underlay = currentScan();
    if (!draggingLimb_) return;
    draggingLimb_ = false;
    if (!underlay || !underlay->dragged) return;
    const scan::Limb l = *underlay->dragged;
    underlay->dragged.reset();
    const scan::Limb& fit = underlay->digitised().frame.limb;
    // A press without a move accepts the fit as it is.
    if (std::hypot(l.x - fit.x, l.y - fit.y) > 0.5 || std::abs(l.radius() - fit.radius()) > 0.5) {
        scan::DigitiseOptions options = underlay->options();
        options.limb = l;
        if (underlay->refit(options)) refitted(*underlay);
    }
    invalidate(true);
}

namespace {

std::string MinuteOf(const Observation& o) {
    return ScanRecordMinute(o.date.year, o.date.month, o.date.day, o.time.hour, o.time.minute);
}

}  // namespace

void DrawingWindow::refitted(ScanUnderlay& underlay) {
    underlay.reference = scan::ReferenceOf(underlay.reference.path, underlay.sha256(), underlay.digitised().frame);
    rememberScans();
}

bool DrawingWindow::putScanReferences(bool all) {
    const bool inRecord = all || archiveBacked();
    bool changed = false;
    for (Observation* o = firstObservation; o != nullptr; o = o->next) {
        const auto it = scans_.find(o);
        // A record that names a scan already follows it, whatever keeps the series.
        if (it == scans_.end() || !(inRecord || o->details->scan)) continue;
        if (o->details->scan == it->second->reference) continue;
        o->details.edit().scan = it->second->reference;
        changed = true;
    }
    return changed;
}

void DrawingWindow::rememberScans() {
    if (!scans_.empty() && putScanReferences(false)) {
        changedBeyondSteps_ = true;
        updateModified();
    }
    if (shownFile().empty() || archiveBacked()) return;
    const std::filesystem::path file(shownFile()), folder = file.parent_path();
    // Inside the folder the path is kept relative to it, so that the folder can move.
    const auto kept = [&folder](const std::string& path) {
        std::filesystem::path image(path);
        std::error_code ec;
        const std::filesystem::path relative = std::filesystem::relative(image, folder, ec);
        return (!ec && !relative.empty() && *relative.begin() != "..") ? relative.string() : image.string();
    };
    std::vector<ScanRecord> records;
    bool read = false;
    for (const Observation* o = firstObservation; o != nullptr; o = o->next) {
        const auto it = scans_.find(o);
        // The window's scan, else the one an archive's record named (a series from an
        // archive saved to .zor keeps its scans here, shown or not).
        if (it == scans_.end() && !o->details->scan) continue;
        if (!read) records = ReadScanRecords(folder), read = true;
        if (it != scans_.end()) {
            const ScanUnderlay& u = *it->second;
            PutScanRecord(records,
                          {file.filename().string(), MinuteOf(*o), kept(u.path()), u.sha256(), u.digitised().frame});
        } else {
            const ScanReference& r = *o->details->scan;
            PutScanRecord(records, {file.filename().string(), MinuteOf(*o), kept(r.path), r.sha256, scan::FrameOf(r)});
        }
    }
    if (!read) return;
    // The records are a convenience beside the series: a folder that cannot take them
    // leaves the scans with the window, as the help says.
    (void)WriteScanRecords(folder, records);
}

void DrawingWindow::restoreScan() {
    if (currentObservation == nullptr || currentScan()) return;
    ScanReference reference;
    if (currentObservation->details->scan) {
        reference = *currentObservation->details->scan;
    } else {
        if (shownFile().empty() || archiveBacked()) return;
        const std::filesystem::path file(shownFile()), folder = file.parent_path();
        const std::vector<ScanRecord> records = ReadScanRecords(folder);
        const ScanRecord* r = FindScanRecord(records, file.filename().string(), MinuteOf(*currentObservation));
        if (r == nullptr) return;
        std::filesystem::path image(r->image);
        if (image.is_relative()) image = folder / image;
        reference = scan::ReferenceOf(image.lexically_normal().string(), r->sha256, r->frame);
    }
    // A scan changed since it was fitted is not laid under the drawing again.
    const std::string sha = Sha256Of(reference.path);
    if (sha != reference.sha256) {
        scanStatus_ = Arg(sha.empty() ? Tr("window", "Sken %1 nelze přečíst; pod kresbu se nevrací.")
                                      : Tr("window", "Sken %1 se od usazení změnil; pod kresbu se nevrací."),
                          {reference.path});
        if (frame() != nullptr) fw::SendStatusText(*frame(), scanStatus_.c_str());
        return;
    }
    const scan::DiskFrame fit = scan::FrameOf(reference);
    scan::DigitiseOptions options;
    options.radiusMm = 10 * static_cast<double>(currentObservation->diskRadius.value());
    options.limb = fit.limb;
    options.north = fit.toImage({0, 0.5});
    options.south = fit.toImage({0, -0.5});
    options.mirrored = fit.mirrored;
    ScanUnderlay::Opened opened = ScanUnderlay::open(reference.path, sha, options);
    if (!opened.underlay) return;
    for (auto& [o, scan] : scans_) scan->releaseImage();
    opened.underlay->reference = std::move(reference);
    ScanUnderlay& underlay =
        *(scans_[currentObservation] = std::make_unique<ScanUnderlay>(std::move(*opened.underlay)));
    // The groups taken from this scan before are the observation's now: not proposed again.
    for (std::size_t i = underlay.groups().size(); i-- > 0;)
        if (AlreadyTaken(*currentObservation, underlay.groups()[i])) underlay.take(i);
}

ScanUnderlay* DrawingWindow::currentScan() const {
    const auto it = scans_.find(currentObservation);
    return it != scans_.end() ? it->second.get() : nullptr;
}

const ScanUnderlay* DrawingWindow::shownScan() const { return scanShown_ ? currentScan() : nullptr; }

}  // namespace mg
