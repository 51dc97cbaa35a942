// The client area of a window: its picture, painting and the mouse and size messages.
#include "shell/framework/nativewidgets.h"
#include "shell/framework/qpainterdevice.h"

namespace mg::fw {

std::uint32_t ClientWidget::sizeKind() const {
    // Only the client area of a sub-window or of a main window has minimized and maximized kinds.
    QWidget* outer = parentWidget();
    const auto* main = qobject_cast<QMainWindow*>(outer);
    if (!qobject_cast<QMdiSubWindow*>(outer) && !(main && main->centralWidget() == this)) return SIZE_RESTORED;
    if (outer->isMinimized()) return SIZE_MINIMIZED;
    if (outer->isMaximized()) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void ClientWidget::render() {
    fitImage();
    if (!owner || image.isNull()) return;
    const QRegion region = paintRegion & rect();
    const QRegion erase = eraseRegion & rect();
    paintRegion = QRegion();
    eraseRegion = QRegion();
    if (region.isEmpty()) return;
    QPainter painter(&image);
    for (const QRect& r : erase) painter.fillRect(r, background);
    if (region != QRegion(rect())) painter.setClipRegion(region);
    QPainterDevice dc(painter);
    owner->paint(dc);
}

}  // namespace mg::fw
