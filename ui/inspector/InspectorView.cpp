// SPDX-License-Identifier: MIT
#include "ui/inspector/InspectorView.h"

#include <QMouseEvent>
#include <QPainter>

InspectorView::InspectorView(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background first, so paintEvent must cover the whole widget itself,
    // which its opening fill does even when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void InspectorView::setImage(const QImage& image) {
    image_ = image;
    update();
}

QSize InspectorView::devicePixelSize() const {
    return size() * devicePixelRatioF();
}

void InspectorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (image_.isNull())
        return;
    // The picture carries the screen's pixel ratio, so it is drawn 1:1.
    const QSizeF shown = image_.deviceIndependentSize();
    painter.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                      image_);
}

// Reverses the centring in paintEvent, so both must compute the same corner. In a widget 500 wide,
// a picture 400 wide at pixel ratio 2 starts at 50, and position 60 becomes (60 - 50) * 2 = 20.
// Positions in the margin give points outside the picture, negative on the left and above.
QPoint InspectorView::PicturePoint(QPointF position) const {
    const QSizeF shown = image_.deviceIndependentSize();
    const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    return ((position - corner) * devicePixelRatioF()).toPoint();
}

void InspectorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !image_.isNull())
        emit pressed(PicturePoint(event->position()));
}

void InspectorView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !image_.isNull())
        emit released(PicturePoint(event->position()));
}

void InspectorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}
