#include "shell/framework/window.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>

#include "resources/commands.h"
#include "resources/templates.h"
#include "shell/framework/bitmaps.h"
#include "shell/framework/qpainterdevice.h"

namespace mg::fw {

namespace {

QColor ToQColor(paint::Rgb c) { return QColor(c.r, c.g, c.b); }

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Key-state flags of the mouse messages' word parameter.
enum : std::uint32_t { MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08 };

}  // namespace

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
    static void closeAll(MdiFrame& frame);
    static void buildMenu(MdiFrame& frame, FrameWidget* widget);
};

// ---------------------------------------------------------------------------------------
// Window

Window::Window(Window* parent, std::string title)
    : parent_(parent), title_(std::move(title)), impl_(std::make_unique<Impl>()) {
    impl_->caption = title_;
    if (parent_) parent_->children_.push_back(this);
}

Window::~Window() {
    NativeWindow::destroyChildren(*this);
    NativeWindow::unlink(*this);
    NativeWindow::detach(*this);
}

WindowClass Window::classDescription() const { return {}; }

void Window::setupWindow() {
    // The framework's set-up: the native windows of the child objects, in creation order.
    const std::vector<Window*> kids = children_;
    for (Window* child : kids)
        if (std::find(children_.begin(), children_.end(), child) != children_.end() && !child->isCreated())
            child->create();
}

bool Window::canClose() {
    const std::vector<Window*> kids = children_;
    for (Window* child : kids)
        if (!child->canClose()) return false;
    return true;
}

void Window::paint(paint::PaintDevice&) {}

QWidget* Window::makeWidget(QWidget* parentWidget) {
    auto* client = new ClientWidget(this, parentWidget);
    NativeWindow::setClient(*this, client);
    return client;
}

void Window::setWidget(QWidget* w) {
    widget_ = w;
    impl_->outer = w;
    if (!impl_->client)
        if (auto* client = dynamic_cast<ClientWidget*>(w)) impl_->client = client;
}

void Window::create() {
    if (isCreated()) return;
    if (parent_ && !parent_->isCreated()) return;  // a child needs its parent's native window
    const WindowClass cls = classDescription();
    QWidget* parentWidget = parent_ ? parent_->clientWidget() : nullptr;
    setWidget(makeWidget(parentWidget));
    ClientWidget* client = impl_->client;
    if (client) {
        client->background = ToQColor(cls.background);
        client->redrawOnResize = cls.redrawOnResize;
        client->setCursor(Qt::ArrowCursor);
        client->invalidate(true);
    }
    if (!cls.icon.empty()) widget_->setWindowIcon(LoadIcon(cls.icon));
    setCaption(impl_->caption);
    if (!widget_->isWindow()) widget_->show();
    setupWindow();
    // Children an overriding set-up did not create.
    if (isCreated()) Window::setupWindow();
}

bool Window::isCreated() const { return widget_ != nullptr; }
QWidget* Window::widget() const { return widget_; }
QWidget* Window::clientWidget() const { return impl_->client; }

void Window::bindMessage(std::uint32_t id, MessageHandler handler) { messageHandlers_[id] = std::move(handler); }

void Window::bindCommand(std::uint16_t command, std::function<void()> handler) {
    commandHandlers_[command] = std::move(handler);
}

bool Window::handlesCommand(std::uint16_t command) const { return commandHandlers_.count(command) != 0; }

bool Window::runCommand(std::uint16_t command) {
    const auto it = commandHandlers_.find(command);
    if (it == commandHandlers_.end()) return false;
    // A copy: the handler may destroy this object, and its table with it.
    const std::function<void()> handler = it->second;
    handler();
    return true;
}

std::intptr_t Window::sendMessage(std::uint32_t id, std::uint32_t wParam, std::intptr_t lParam) {
    Message message{id, wParam, lParam, 0};
    const auto it = messageHandlers_.find(id);
    if (it != messageHandlers_.end()) {
        const MessageHandler handler = it->second;  // the handler may destroy this object
        handler(message);
    } else {
        defaultProcessing(message);
    }
    return message.result;
}

void Window::defaultProcessing(Message& message) {
    switch (message.id) {
    case WM_SIZE:
        if (auto* child = dynamic_cast<MdiChild*>(this); child && message.wParam == SIZE_RESTORED) {
            const Rect r = windowRect();
            child->outerWidth = r.width();
            child->outerHeight = r.height();
        } else if (auto* frame = dynamic_cast<MdiFrame*>(this)) {
            frame->moveMdiClient(0, 0, LoWord(message.lParam), HiWord(message.lParam));
        }
        break;
    case WM_SETTEXT:
        setCaption(message.lParam ? reinterpret_cast<const char*>(message.lParam) : "");
        message.result = 1;
        break;
    case WM_COMMAND:
        if (auto* frame = dynamic_cast<MdiFrame*>(this))
            message.result = frame->command(LoWord(message.wParam));
        else
            message.result = runCommand(LoWord(message.wParam));
        break;
    case WM_CLOSE:
        closeWindow();
        break;
    default:
        break;
    }
}

void Window::invalidate(bool erase) {
    pendingErase_ = pendingErase_ || erase;
    if (impl_->client) impl_->client->invalidate(erase);
}

void Window::updateWindow() {
    pendingErase_ = false;
    if (impl_->client) impl_->client->render();
}

QImage Window::picture() const {
    if (!impl_->client) return QImage();
    impl_->client->fitImage();
    return impl_->client->image;
}

Rect Window::clientRect() const {
    if (!impl_->client) return {};
    return {0, 0, impl_->client->width(), impl_->client->height()};
}

Rect Window::windowRect() const {
    if (!widget_) return {};
    const QRect g =
        widget_->isWindow() ? widget_->frameGeometry() : QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size());
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void Window::setCaption(std::string_view utf8) {
    impl_->caption = std::string(utf8);
    if (widget_) widget_->setWindowTitle(FromUtf8(utf8));
    if (auto* child = dynamic_cast<MdiChild*>(this); child && child->frame())
        NativeWindow::refreshWindowMenu(*child->frame());
}

std::string Window::caption() const { return impl_->caption; }

void Window::moveWindow(int x, int y, int width, int height) {
    if (!widget_) return;
    if (widget_->isWindow()) {
        // The outer size is asked for; Qt sizes top-level windows without their frame.
        const QSize extra = widget_->frameGeometry().size() - widget_->size();
        widget_->move(x, y);
        widget_->resize(std::max(0, width - extra.width()), std::max(0, height - extra.height()));
    } else {
        widget_->setGeometry(x, y, std::max(0, width), std::max(0, height));
    }
}

bool Window::closeWindow() {
    if (!canClose()) return false;
    delete this;
    return true;
}

// ---------------------------------------------------------------------------------------
// MdiChild

MdiChild::MdiChild(MdiFrame* frame, std::string title) : Window(frame, std::move(title)) {}

MdiChild::~MdiChild() {
    MdiFrame* owner = frame();
    auto& d = NativeWindow::impl(*this);
    NativeWindow::unlink(*this);
    if (owner) {
        FrameState& state = *NativeWindow::impl(*owner).frame;
        if (state.active == this) state.active = nullptr;
        if (d.sub && state.area) {
            static_cast<ChildSubWindow*>(d.sub.data())->owner = nullptr;
            if (d.client) d.client->owner = nullptr;
            d.sub->hide();
            state.area->removeSubWindow(d.sub);
        }
        NativeWindow::refreshWindowMenu(*owner);
    }
}

MdiFrame* MdiChild::frame() const { return static_cast<MdiFrame*>(parent()); }

bool MdiChild::isActive() const {
    const MdiFrame* f = frame();
    return f && NativeWindow::impl(*f).frame->active == this;
}

QWidget* MdiChild::makeWidget(QWidget*) {
    FrameState& state = *NativeWindow::impl(*frame()).frame;
    auto* client = new ClientWidget(this, nullptr);
    client->setFocusPolicy(Qt::StrongFocus);
    auto* sub = new ChildSubWindow(this);
    sub->setWidget(client);
    state.area->addSubWindow(sub);
    sub->resize(outerWidth, outerHeight);
    auto& d = NativeWindow::impl(*this);
    d.client = client;
    d.sub = sub;
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, client, [client](Qt::WindowStates, Qt::WindowStates now) {
        if (now & Qt::WindowMinimized)
            client->sendSize(SIZE_MINIMIZED, QSize(0, 0));
        else
            client->sendSize(client->sizeKind(), client->size());
    });
    return sub;
}

// ---------------------------------------------------------------------------------------
// MdiFrame

// application.cpp: the frame is gone, the message loop ends.
void ForgetMainWindow(Application& app);

namespace {}

MdiFrame::MdiFrame(std::string title) : Window(nullptr, std::move(title)) {
    NativeWindow::impl(*this).frame = std::make_unique<FrameState>();
    bindCommand(CM_ARRANGEICONS, [this] { NativeWindow::arrangeIcons(*this); });
    bindCommand(CM_TILE, [this] {
        if (auto* area = NativeWindow::impl(*this).frame->area.data()) area->tileSubWindows();
    });
    bindCommand(CM_CASCADE, [this] {
        if (auto* area = NativeWindow::impl(*this).frame->area.data()) area->cascadeSubWindows();
    });
    bindCommand(CM_CLOSEALL, [this] { NativeWindow::closeAll(*this); });
}

MdiFrame::~MdiFrame() {
    // The children go while this is still a frame, so that they can talk to it.
    NativeWindow::destroyChildren(*this);
    if (Application* app = Application::instance(); app && app->mainWindow() == this) ForgetMainWindow(*app);
}

void NativeWindow::buildMenu(MdiFrame& frame, FrameWidget* widget) {
    FrameState& state = *impl(frame).frame;
    // Two menu bars side by side in one plain widget: the popups from the flagged one on
    // stand at the right end. Because the frame's menu widget is no QMenuBar, a maximised
    // MDI child keeps its own caption instead of putting its buttons into the menu bar,
    // where they would push the right-hand popups out.
    auto* bar = new QWidget(widget);
    bar->setObjectName(QStringLiteral("menuBarRow"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new QMenuBar(bar);
    left->setNativeMenuBar(false);
    row->addWidget(left, 1);
    widget->setMenuWidget(bar);
    QMenuBar* right = nullptr;
    bool atRight = false;
    for (const res::MenuPopup& popup : res::MainMenu()) {
        if (popup.rightJustify && !right) {
            right = new QMenuBar(bar);
            right->setNativeMenuBar(false);
            row->addWidget(right, 0);
        }
        atRight = atRight || popup.rightJustify;
        QMenu* menu = (atRight ? right : left)->addMenu(QString::fromUtf8(popup.text));
        state.popups.push_back(menu);
        for (const res::MenuItem& item : popup.items) {
            if (item.command == 0 || item.text == nullptr) {
                menu->addSeparator();
                continue;
            }
            // The shortcut is only shown: the accelerator table does the keys.
            QString text = QString::fromUtf8(item.text);
            if (item.shortcut) text += QLatin1Char('\t') + QString::fromUtf8(item.shortcut);
            QAction* action = menu->addAction(text);
            action->setEnabled(!item.grayed);
            const std::uint16_t command = item.command;
            QObject::connect(action, &QAction::triggered, widget, [widget, command] {
                if (auto* f = dynamic_cast<MdiFrame*>(widget->owner)) f->command(command);
            });
            state.items[command].push_back(action);
        }
    }
}

QWidget* MdiFrame::makeWidget(QWidget*) {
    FrameState& state = *NativeWindow::impl(*this).frame;
    auto* widget = new FrameWidget(this);
    NativeWindow::buildMenu(*this, widget);
    auto* client = new ClientWidget(this, widget);
    widget->setCentralWidget(client);
    widget->client = client;
    NativeWindow::setClient(*this, client);
    // The MDI client comes first among the frame's child windows.
    state.area = new QMdiArea(client);
    state.area->setGeometry(client->rect());
    state.area->show();
    QObject::connect(state.area.data(), &QMdiArea::subWindowActivated, widget, [widget](QMdiSubWindow* sub) {
        if (auto* f = dynamic_cast<MdiFrame*>(widget->owner)) NativeWindow::activated(*f, sub);
    });
    return widget;
}

void NativeWindow::activated(MdiFrame& frame, QMdiSubWindow* sub) {
    // Qt reports a null sub-window whenever the main window loses the focus; the platform's
    // active child stays active then, so only a change to another child counts.
    if (!sub) return;
    auto* subWindow = dynamic_cast<ChildSubWindow*>(sub);
    auto* child = subWindow ? dynamic_cast<MdiChild*>(subWindow->owner) : nullptr;
    FrameState& state = *impl(frame).frame;
    if (!child || child == state.active) return;
    MdiChild* previous = state.active;
    state.active = child;
    refreshWindowMenu(frame);
    if (previous) previous->sendMessage(WM_MDIACTIVATE, 0, 0);
    if (state.active == child) child->sendMessage(WM_MDIACTIVATE, 1, 0);
}

void NativeWindow::refreshWindowMenu(MdiFrame& frame) {
    FrameState& state = *impl(frame).frame;
    for (QAction* a : state.windowList) delete a;
    state.windowList.clear();
    if (state.windowMenuPosition < 0 || state.windowMenuPosition >= static_cast<int>(state.popups.size())) return;
    QMenu* menu = state.popups[static_cast<std::size_t>(state.windowMenuPosition)];
    const std::vector<MdiChild*> kids = frame.mdiChildren();
    if (kids.empty()) return;
    state.windowList.push_back(menu->addSeparator());
    int number = 0;
    for (MdiChild* child : kids) {
        ++number;
        const QString caption = QString::fromStdString(child->caption());
        const QString text = number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(caption)
                                         : QStringLiteral("%1 %2").arg(number).arg(caption);
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(child == state.active);
        QMdiSubWindow* sub = impl(*child).sub;
        QMdiArea* area = state.area;
        QObject::connect(action, &QAction::triggered, sub, [sub, area] {
            if (sub->isMinimized()) sub->showNormal();
            if (area) area->setActiveSubWindow(sub);
        });
        state.windowList.push_back(action);
    }
}

void NativeWindow::arrangeIcons(MdiFrame& frame) {
    // Minimized children in a row along the bottom edge of the MDI client, left to right.
    FrameState& state = *impl(frame).frame;
    if (!state.area) return;
    int x = 0;
    const int bottom = state.area->viewport()->height();
    for (MdiChild* child : frame.mdiChildren()) {
        QMdiSubWindow* sub = impl(*child).sub;
        if (!sub || !sub->isMinimized()) continue;
        sub->move(x, bottom - sub->height());
        x += sub->width();
    }
}

void NativeWindow::closeAll(MdiFrame& frame) {
    // Each child is asked; one that refuses stays, the others close all the same.
    const std::vector<MdiChild*> kids = frame.mdiChildren();
    for (MdiChild* child : kids) {
        const std::vector<MdiChild*> now = frame.mdiChildren();
        if (std::find(now.begin(), now.end(), child) != now.end()) child->closeWindow();
    }
}

void MdiFrame::setWindowMenuPosition(int position) {
    NativeWindow::impl(*this).frame->windowMenuPosition = position;
    NativeWindow::refreshWindowMenu(*this);
}

void MdiFrame::createMdiChild(MdiChild* child) {
    if (!child || !isCreated()) return;
    child->create();
    auto& d = NativeWindow::impl(*child);
    FrameState& state = *NativeWindow::impl(*this).frame;
    if (d.sub && state.area) state.area->setActiveSubWindow(d.sub);
    // Activation may have been refused while the frame is hidden; the child counts as active.
    if (d.sub && state.active != child) NativeWindow::activated(*this, d.sub);
    NativeWindow::refreshWindowMenu(*this);
}

MdiChild* MdiFrame::activeChild() const { return NativeWindow::impl(*this).frame->active; }

std::vector<MdiChild*> MdiFrame::mdiChildren() const {
    std::vector<MdiChild*> result;
    for (Window* w : children())
        if (auto* child = dynamic_cast<MdiChild*>(w); child && child->isCreated()) result.push_back(child);
    return result;
}

QWidget* MdiFrame::mdiClientWidget() const { return NativeWindow::impl(*this).frame->area; }

void MdiFrame::moveMdiClient(int x, int y, int width, int height) {
    if (QMdiArea* area = NativeWindow::impl(*this).frame->area)
        area->setGeometry(x, y, std::max(0, width), std::max(0, height));
}

void MdiFrame::enableMenuItem(std::uint16_t command, bool enabled) {
    const auto& items = NativeWindow::impl(*this).frame->items;
    const auto it = items.find(command);
    if (it == items.end()) return;
    for (QAction* a : it->second) a->setEnabled(enabled);
}

bool MdiFrame::isMenuItemEnabled(std::uint16_t command) const {
    const auto& items = NativeWindow::impl(*this).frame->items;
    const auto it = items.find(command);
    return it != items.end() && !it->second.empty() && it->second.front()->isEnabled();
}

bool MdiFrame::hasMenuItem(std::uint16_t command) const {
    return NativeWindow::impl(*this).frame->items.count(command) != 0;
}

bool MdiFrame::command(std::uint16_t command) {
    if (MdiChild* child = activeChild(); child && child->handlesCommand(command)) return child->runCommand(command);
    return runCommand(command);
}

bool MdiFrame::canClose() { return Window::canClose(); }

}  // namespace mg::fw
