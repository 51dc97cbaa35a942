// render: one observation of a data file painted as the drawing window paints it, to a
// PNG image or a PDF page of vectors, without a display.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "cli/commands.h"
#include "cli/guiapp.h"
#include "cli/instant.h"
#include "cli/readtrouble.h"
#include "data/observation.h"
#include "data/seriessource.h"
#include "data/stagedfile.h"
#include "data/zorfile.h"
#include "drawing/render.h"
#include "geometry/numtext.h"
#include "shell/framework/qpainterdevice.h"
#include "shell/framework/stageddevice.h"

namespace mg::cli {
namespace {

// The client area of a new drawing window.
constexpr int DefaultWidth = 464, DefaultHeight = 440;
// The widest client area whose column width, (W - 5) div 21, still fits its 8 bits; the
// same bound for the height keeps an image within about 110 MB.
constexpr int MaxSide = 5380;

struct RenderOptions {
    std::string file;
    std::string out;
    std::optional<int> index;  // 1-based; none: the observation the window shows
    std::string size;
    int select = 0;
    int grid = 0;           // degrees between grid lines; 0: no grid
    bool previous = false;  // the previous observation's groups carried to this one
};

enum class Format { Png, Pdf };

std::optional<Format> FormatOf(const std::string& path) {
    const QString p = QString::fromStdString(path).toLower();
    if (p.endsWith(QLatin1String(".png"))) return Format::Png;
    if (p.endsWith(QLatin1String(".pdf"))) return Format::Pdf;
    return std::nullopt;
}

// The window erases its client area to white before a paint after a size change. The
// drawing is laid out for `size`; every band of a table of more than 20 groups beyond the
// first adds its rows below it.
void Paint(QPainter& painter, const Observation& o, std::uint8_t select, Size size, const DrawingOverlays& overlays) {
    const int height = PaperDrawingHeight(o, size.height);
    painter.fillRect(0, 0, size.width, height, Qt::white);
    fw::QPainterDevice dc(painter);
    PaintDrawing(dc, o, ComputeLayout(static_cast<std::uint16_t>(size.width), static_cast<std::uint16_t>(size.height)),
                 select, size.width, height, overlays);
}

bool WritePng(QIODevice& device, const Observation& o, std::uint8_t select, Size size,
              const DrawingOverlays& overlays) {
    QImage image(size.width, PaperDrawingHeight(o, size.height), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        Paint(painter, o, select, size, overlays);
    }
    image.setText(QStringLiteral("Title"), QString::fromStdString(DrawingCaption(o)));
    return image.save(&device, "PNG");
}

// One page of W x H points, one point per client pixel.
bool WritePdf(QIODevice& device, const Observation& o, std::uint8_t select, Size size,
              const DrawingOverlays& overlays) {
    QPdfWriter writer(&device);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(size.width, PaperDrawingHeight(o, size.height)), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QString::fromStdString(DrawingCaption(o)));
    writer.setCreator(QStringLiteral("Maculograf"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    Paint(painter, o, select, size, overlays);
    return painter.end();
}

int Fail(const std::string& message) {
    std::cerr << "maculograf-cli render: " << message << "\n";
    return 1;
}

int RunRender(const RenderOptions& opt) {
    const auto format = FormatOf(opt.out);
    if (!format) return Fail("--out must end in .png or .pdf: " + opt.out);
    const auto size = ParseSize(opt.size, 1, MaxSide);
    if (!size) return Fail("bad --size '" + opt.size + "': give WxH, each from 1 to " + std::to_string(MaxSide));
    if (opt.select < 0 || opt.select > MaxGroups)
        return Fail("bad --select " + std::to_string(opt.select) + ": give 0 (none) to " + std::to_string(MaxGroups));

    if (opt.grid < 0 || opt.grid > 90) {
        std::cerr << "maculograf-cli render: --grid must be a step of 1 to 90 degrees.\n";
        return 2;
    }

    // The output is looked at before anything is read: nothing would come of the work.
    if (const std::error_code ec = CheckWriteTarget(opt.out, {opt.file})) return Fail(WriteTrouble(opt.out, ec) + ".");

    // Only the observation drawn is kept (and the one before it, for --previous), copied out
    // of the reading as it passes: the rest of the series is never held.
    Series series;
    std::unique_ptr<Observation> chosen, before, last;
    std::size_t place = 0;
    const SeriesRead read = streamAnySeries(opt.file, series, [&](const Observation& p) {
        ++place;
        if (opt.index) {
            if (place + 1 == std::size_t(*opt.index) && opt.previous) before = Observation::copyOf(p);
            // Read on to the end all the same: a damage further on is still told.
            if (place == std::size_t(*opt.index)) chosen = Observation::copyOf(p);
            return true;
        }
        if (opt.previous) before = std::move(last);
        last = Observation::copyOf(p);
        return true;
    });
    if (!opt.index) chosen = std::move(last);
    switch (read.status) {
    case ReadStatus::Whole:
        break;
    case ReadStatus::CannotOpen:
    case ReadStatus::Damaged:
        return Fail(ReadTrouble(opt.file, read));
    case ReadStatus::Empty:
        return Fail(opt.file + ": holds no observation");
    }

    if (opt.index && !chosen)
        return Fail("--index " + std::to_string(*opt.index) + " is out of range: " + opt.file + " holds " +
                    std::to_string(read.intact) + " observation" + (read.intact == 1 ? "" : "s"));
    const Observation* o = chosen.get();
    if (!o) return Fail(opt.file + ": holds no observation");

    EnsureGuiApplication();
    const auto select = static_cast<std::uint8_t>(opt.select);
    DrawingOverlays overlays;
    overlays.gridStep = opt.grid;
    if (opt.previous) overlays.previous = before.get();  // none before the first: nothing carried
    // A PDF is for paper, which has no caption: it carries the date and time itself.
    DrawingOverlays paper = overlays;
    paper.instant = true;
    const std::error_code ec = fw::WriteThroughDevice(opt.out, {opt.file}, [&](QIODevice& device) {
        return *format == Format::Png ? WritePng(device, *o, select, *size, overlays)
                                      : WritePdf(device, *o, select, *size, paper);
    });
    if (ec) return Fail(WriteTrouble(opt.out, ec) + ".");
    return 0;
}

}  // namespace

void registerRender(CLI::App& app, int& exitCode) {
    auto opt = std::make_shared<RenderOptions>();
    opt->size = std::to_string(DefaultWidth) + "x" + std::to_string(DefaultHeight);
    CLI::App* cmd =
        app.add_subcommand("render", "paint one observation of a data file, as the drawing window shows it");
    cmd->add_option("FILE", opt->file, "data file (*.zor)")->required();
    cmd->add_option("--out", opt->out, "the picture to write: OUT.png, or OUT.pdf for vectors")->required();
    cmd->add_option("--index", opt->index,
                    "observation number in the series, from 1; default: the last one in the file")
        ->check(NonEmptyNumber());
    cmd->add_option("--size", opt->size, "client area WxH in pixels (45 more rows for each 20 groups beyond 20)")
        ->capture_default_str();
    cmd->add_option("--select", opt->select, "selected spot, drawn black; 0: none")
        ->capture_default_str()
        ->check(NonEmptyNumber());
    cmd->add_option("--grid", opt->grid, "heliographic grid every DEG degrees (10 when given alone)")
        ->expected(0, 1)
        ->default_str("10");
    cmd->add_flag("--previous", opt->previous,
                  "the previous observation's groups, carried by the Sun's rotation, as numbered rings");
    cmd->callback([opt, &exitCode] { exitCode = RunRender(*opt); });
}

}  // namespace mg::cli
