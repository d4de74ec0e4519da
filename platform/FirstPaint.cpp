// SPDX-License-Identifier: MIT
#include "platform/FirstPaint.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// Watches the widget's events until its first paint, then goes away.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget& widget, std::function<void()> then)
        : QObject(&widget), widget_(widget), then_(std::move(then)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            widget_.removeEventFilter(this);
            // Queued, so that it runs after the painting has finished and
            // sent the frame to the screen.
            QMetaObject::invokeMethod(&widget_, std::move(then_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& widget_;
    std::function<void()> then_;
};

} // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> then) {
    new FirstPaintWatcher(widget, std::move(then));
}
