#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Where the outer top-left corner of a window of `outer` size goes.
QPoint CentredCorner(const QSize& outer) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

// A window manager frames a window only after it is shown, so the first
// centring used the bare window's size. This centres the window once more as
// soon as the frame is known, and then goes away.
class FrameWatcher : public QObject {
  public:
    explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {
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
                handle->setFramePosition(CentredCorner(outer));
                deleteLater();
            }
        }
        return false;
    }

  private:
    static constexpr int kPatienceMs = 2000;
    QWidget& window_;
    bool done_ = false;
};

} // namespace

void CenterOnPrimaryScreen(QWidget& window) {
    window.move(CentredCorner(window.frameGeometry().size()));
    const bool framed = window.frameGeometry().size() != window.size();
    if (!framed && !window.findChild<FrameWatcher*>(QStringLiteral("FrameWatcher"),
                                                    Qt::FindDirectChildrenOnly))
        new FrameWatcher(window);
}
