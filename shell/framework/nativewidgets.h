#pragma once
// The framework's own widgets behind the window objects and its access to their inner
// state: shared by the files of shell/framework/ only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QCloseEvent>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QString>

#include "shell/framework/window.h"

class QAction;

namespace mg::fw {

inline QColor ToQColor(paint::Rgb c) { return QColor(c.r, c.g, c.b); }

inline QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Key-state flags of the mouse messages' word parameter.
enum : std::uint32_t { MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08 };

// The client area of a window: keeps the window's picture, paints it through the
// window's paint hook when it is invalid, and turns mouse and size events into messages.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(Window* window, QWidget* parent) : QWidget(parent), owner(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
    }

    Window* owner;
    QImage image;
    QColor background{255, 255, 255};
    bool redrawOnResize = false;
    QRegion paintRegion;
    QRegion eraseRegion;
    // The last size message sent, so that a state change and a resize do not repeat it.
    std::uint32_t lastSizeKind = 0xFFFFFFFF;
    QSize lastSize;

    void invalidate(bool erase) {
        paintRegion = QRegion(rect());
        if (erase) eraseRegion = QRegion(rect());
        update();
    }

    // The picture follows the client size. Without the redraw-on-resize class style only
    // the uncovered part is erased and painted, as the platform invalidates no more.
    void fitImage() {
        if (image.size() == size()) return;
        QImage resized(size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        resized.fill(background);
        QRegion uncovered(rect());
        if (!image.isNull() && !redrawOnResize) {
            QPainter p(&resized);
            p.drawImage(0, 0, image);
            uncovered -= QRegion(image.rect());
        }
        image = resized;
        if (redrawOnResize) {
            paintRegion = QRegion(rect());
            eraseRegion = QRegion(rect());
        } else {
            paintRegion += uncovered;
            eraseRegion += uncovered;
        }
    }

    void render();

    void sendSize(std::uint32_t kind, QSize s) {
        if (!owner || (kind == lastSizeKind && s == lastSize)) return;
        lastSizeKind = kind;
        lastSize = s;
        owner->sendMessage(WM_SIZE, kind, MakeLParam(s.width(), s.height()));
    }
    std::uint32_t sizeKind() const;

protected:
    void paintEvent(QPaintEvent*) override {
        render();
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
    void resizeEvent(QResizeEvent*) override {
        fitImage();
        update();
        sendSize(sizeKind(), size());
    }
    void mousePressEvent(QMouseEvent* e) override { button(e, true); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { button(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { button(e, false); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!owner || !inside(e)) return;
        owner->sendMessage(WM_MOUSEMOVE, keyState(e), position(e));
    }
    void closeEvent(QCloseEvent* e) override {
        // A top-level plain window: its close button is the close path.
        e->ignore();
        if (owner) owner->closeWindow();
    }

private:
    // Qt grabs the mouse while a button is held; the platform did not, so what happens
    // outside the client area is not this window's business.
    bool inside(QMouseEvent* e) const { return rect().contains(e->position().toPoint()); }
    static std::intptr_t position(QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        return MakeLParam(p.x(), p.y());
    }
    static std::uint32_t keyState(QMouseEvent* e) {
        std::uint32_t flags = 0;
        if (e->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
        if (e->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
        if (e->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
        if (e->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
        return flags;
    }
    void button(QMouseEvent* e, bool down) {
        if (!owner || !inside(e)) return;
        std::uint32_t id = 0;
        if (e->button() == Qt::LeftButton)
            id = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (e->button() == Qt::RightButton)
            id = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else
            return;
        owner->sendMessage(id, keyState(e), position(e));
    }
};

// The main window of a frame.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(Window* window) : owner(window) {}
    Window* owner;
    ClientWidget* client = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (owner) owner->closeWindow();
    }
    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && client) client->sendSize(client->sizeKind(), client->size());
    }
};

// The sub-window of an MDI child.
class ChildSubWindow : public QMdiSubWindow {
public:
    explicit ChildSubWindow(Window* window) : owner(window) { setAttribute(Qt::WA_DeleteOnClose, false); }
    Window* owner;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (owner) owner->closeWindow();
    }
};

// The MDI client. Qt's area watches every key of the program for Ctrl+Tab and the like and
// switches its sub-windows its own way, when Ctrl is let go; the accelerator handling of
// the application does what those keys mean, so the area leaves them alone.
class MdiArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const int k = key->key();
            if ((key->modifiers() & Qt::ControlModifier) || k == Qt::Key_Control)
                if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_F6 || k == Qt::Key_Control) return false;
        }
        return QMdiArea::eventFilter(object, event);
    }
};

// Multiple-document state of a frame.
struct FrameState {
    QPointer<QMdiArea> area;
    std::vector<QMenu*> popups;  // in table order, across both menu bars
    std::map<std::uint16_t, std::vector<QAction*>> items;
    int windowMenuPosition = -1;
    std::vector<QAction*> windowList;  // separator and one action per child
    MdiChild* active = nullptr;
};

struct Window::Impl {
    QPointer<QWidget> outer;
    QPointer<ClientWidget> client;
    QPointer<QMdiSubWindow> sub;
    std::string caption;
    std::unique_ptr<FrameState> frame;
};

// The framework's access to the window objects' inner state.
class NativeWindow {
public:
    static Window::Impl& impl(const Window& w) { return *w.impl_; }
    static std::vector<Window*>& children(Window& w) { return w.children_; }

    static void setClient(Window& w, ClientWidget* client) { w.impl_->client = client; }

    static void unlink(Window& w) {
        if (!w.parent_) return;
        auto& siblings = w.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &w), siblings.end());
        w.parent_ = nullptr;
    }

    static void destroyChildren(Window& w) {
        while (!w.children_.empty()) delete w.children_.front();
    }

    // The native window outlives the object until the event loop deletes it, so that an
    // object may be destroyed from inside one of its own event handlers.
    static void detach(Window& w) {
        Window::Impl& d = *w.impl_;
        if (d.client) d.client->owner = nullptr;
        if (auto* frame = dynamic_cast<FrameWidget*>(d.outer.data())) frame->owner = nullptr;
        if (auto* sub = dynamic_cast<ChildSubWindow*>(d.outer.data())) sub->owner = nullptr;
        if (d.outer) {
            d.outer->hide();
            d.outer->deleteLater();
        }
        w.widget_ = nullptr;
    }

    static void refreshWindowMenu(MdiFrame& frame);
    static void activated(MdiFrame& frame, QMdiSubWindow* sub);
    static void arrangeIcons(MdiFrame& frame);
    static void cascade(MdiFrame& frame);
    static void closeAll(MdiFrame& frame);
    static void buildMenu(MdiFrame& frame, FrameWidget* widget);
};

}  // namespace mg::fw
