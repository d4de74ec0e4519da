// SPDX-License-Identifier: MIT
#include "ui/ExplorerView.h"

#include <QPainter>

ExplorerView::ExplorerView(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ExplorerView::setImage(const QImage& image) {
    image_ = image;
    update();
}

QSize ExplorerView::devicePixelSize() const {
    // A 400 by 300 widget at ratio 2 gives 800 by 600.
    return size() * devicePixelRatioF();
}

void ExplorerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (image_.isNull())
        return;
    // The picture carries the screen's pixel ratio, so it is drawn 1:1.
    const QSizeF shown = image_.deviceIndependentSize();
    // Centres the image; one larger than the widget gets a negative offset and is cropped equally
    // on both sides.
    painter.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                      image_);
}

void ExplorerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}
