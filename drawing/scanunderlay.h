#pragma once
// A scanned drawing under the disk of the drawing window: the scan read and digitised, a
// reduced copy to paint, the groups proposed from it, and the map from the scan onto the
// drawn disk.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "data/observationdetails.h"
#include "drawing/render.h"
#include "paint/paintdevice.h"
#include "scan/digitise.h"

namespace mg {

class ScanUnderlay {
public:
    enum class Trouble { None, NotAnImage, Blank, NoLimb, NoNorthLine };
    struct Opened;
    // Reads and digitises the scan with `options` (the observation's radius in them, and
    // whatever the observer gave); `sha256` is the file's hash (hex) as the caller formed it.
    static Opened open(const std::string& path, std::string sha256, const scan::DigitiseOptions& options);

    const std::string& path() const { return path_; }
    const std::string& sha256() const { return sha256_; }
    const scan::Digitised& digitised() const { return digitised_; }
    const scan::DigitiseOptions& options() const { return options_; }
    // The groups proposed and not yet accepted or rejected, north to south.
    const std::vector<scan::FoundGroup>& groups() const { return proposals_; }

    // The scan read again with the limb, the N-S line or the mirror given by the observer:
    // the proposals are found anew. False (nothing changed) when that finds no limb.
    bool refit(const scan::DigitiseOptions& options);
    // Lets the full image go (the reduced copy stays); a refit reads the file again.
    void releaseImage() { grey_.release(); }
    // The proposals' changes: one taken out (accepted or rejected), one joined with the
    // proposal nearest to it, one cut at its longest link.
    scan::FoundGroup take(std::size_t i);
    void merge(std::size_t i);
    void split(std::size_t i);
    // The proposal whose outline holds the scan pixel, or the nearest within `slack` pixels.
    std::optional<std::size_t> proposalAt(cv::Point2d pixel, double slack) const;
    int selected = -1;  // a proposal chosen by a click; -1 none
    // The limb as the observer drags it, shown in place of the fit until it is let go.
    std::optional<scan::Limb> dragged;
    // What the observation's record keeps of it: the path, SHA-256 and the fit it was last
    // laid with (as read back, bit for bit, when it came from the record).
    ScanReference reference;

    // The window's point as a pixel of the scan: the inverse of toClient.
    cv::Point2d toScan(const DrawingLayout& layout, double x, double y) const;

    // The scan's pixel (x, y) on the window: the affine map that lays its disk on the
    // drawn one (north up, east right) of `layout`.
    std::array<double, 6> toClient(const DrawingLayout& layout) const;
    // The scan, its limb as fitted and the proposed groups (outline, spots, area).
    void paint(paint::PaintDevice& dc, const DrawingLayout& layout) const;

private:
    std::string path_, sha256_;
    cv::Mat grey_;   // the scan, for a refit
    cv::Mat shown_;  // at most 1600 pixels on its longer side
    double shownScale_ = 1;
    scan::DigitiseOptions options_;
    scan::Digitised digitised_;
    std::vector<scan::FoundGroup> proposals_;
};

struct ScanUnderlay::Opened {
    Trouble trouble = Trouble::None;
    std::optional<ScanUnderlay> underlay;
};

}  // namespace mg
