#include "platform/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
    emit shown(picture_);
}

void ImageControl::Refresh() {
    repaint();
    emit shown(picture_);
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect shown = event->rect() & picture_.rect();
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), picture_, shown);
    // Beyond the picture the control shows the window's background.
    for (const QRect& rest : QRegion(event->rect()).subtracted(QRegion(shown)))
        painter.fillRect(rest, palette().window());
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    // A click is the left button's alone; presses report every button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
