// SPDX-License-Identifier: MIT
#include "platform/WindowPlacement.h"

#include "platform/BringToFront.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Where the outer top-left corner of a window of `outer` size goes.
using Placement = std::function<QPoint(const QSize& outer)>;

QPoint CentredCorner(const QSize& outer) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

// The corner beside the outer rectangle `main` in `area` for a window of
// `outer` size.
QPoint BesideCorner(const QRect& main, const QRect& area, const QSize& outer, Side preferred) {
    const int roomLeft = main.left() - area.left();
    const int roomRight = area.right() - main.right();
    const bool fitsLeft = outer.width() <= roomLeft;
    const bool fitsRight = outer.width() <= roomRight;
    bool right = preferred == Side::Right;
    const bool fitsPreferred = right ? fitsRight : fitsLeft;
    const bool fitsOther = right ? fitsLeft : fitsRight;
    if (!fitsPreferred)
        right = fitsOther ? !right : roomRight >= roomLeft;
    const int x = right ? main.right() + 1 : main.left() - outer.width();
    const int y = main.top();
    return {std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
            std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()))};
}

// A window manager frames a window only after it is shown, so the first
// placement used the bare window's size. This places the window once more as
// soon as the frame is known, and then goes away.
class FrameWatcher : public QObject {
  public:
    FrameWatcher(QWidget& window, Placement place)
        : QObject(&window), window_(window), place_(std::move(place)) {
        setObjectName(QStringLiteral("FrameWatcher"));
        window.installEventFilter(this);
        // Without a window manager no frame ever comes.
        QTimer::singleShot(kPatienceMs, this, &QObject::deleteLater);
    }

  protected:
    // The frame's size arrives without an event of its own; the window's
    // events that follow it (activation, painting, moves) look it up.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if (QWindow* handle = window_.windowHandle(); handle && !done_) {
            const QMargins frame = handle->frameMargins();
            if (!frame.isNull()) {
                done_ = true;
                const QSize outer = window_.size().grownBy(frame);
                handle->setFramePosition(place_(outer));
                deleteLater();
            }
        }
        return false;
    }

  private:
    static constexpr int kPatienceMs = 2000;
    QWidget& window_;
    Placement place_;
    bool done_ = false;
};

// Places `window` now and, when it has no frame yet, once more when it has.
// Until then its frame is taken to be `frame`, as wide as another window's.
void Place(QWidget& window, const Placement& place, const QSize& frame = {}) {
    const bool framed = window.frameGeometry().size() != window.size();
    window.move(place(framed ? window.frameGeometry().size() : window.size() + frame));
    if (FrameWatcher* old = window.findChild<FrameWatcher*>(QStringLiteral("FrameWatcher"),
                                                            Qt::FindDirectChildrenOnly))
        delete old;
    if (!framed)
        new FrameWatcher(window, place);
}

} // namespace

void CenterOnPrimaryScreen(QWidget& window) {
    const bool framed = window.frameGeometry().size() != window.size();
    const bool watched =
        window.findChild<FrameWatcher*>(QStringLiteral("FrameWatcher"), Qt::FindDirectChildrenOnly);
    window.move(CentredCorner(window.frameGeometry().size()));
    if (!framed && !watched)
        new FrameWatcher(window, CentredCorner);
}

void PlaceBeside(QWidget& window, const QWidget& main, Side preferred) {
    // A window never shown has its size from its layout only once shown.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // The frame a shown window has elsewhere is taken as this one's too.
    const QSize frame = main.frameGeometry().size() - main.size();
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QSize fitting = (area.size() - frame).expandedTo(least);
    if (window.width() > fitting.width() || window.height() > fitting.height())
        window.resize(window.size().boundedTo(fitting));
    const QPointer<const QWidget> beside(&main);
    Place(
        window,
        [beside, area, preferred](const QSize& outer) {
            return beside ? BesideCorner(beside->frameGeometry(), area, outer, preferred)
                          : area.topLeft();
        },
        frame);
}

void ShowBeside(QWidget& window, const QWidget& main, Side preferred) {
    if (!window.isVisible())
        PlaceBeside(window, main, preferred);
    BringToFront(window);
}
