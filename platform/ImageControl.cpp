// SPDX-License-Identifier: MIT
#include "platform/ImageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// What screen readers take an ImageControl for: a button when keys press it,
// a graphic when it takes no focus, and otherwise a canvas that the pointer
// and keys work. Without this Qt would call it a plain container.
QAccessibleInterface* CanvasInterface(const QString& className, QObject* object) {
    const auto* control = qobject_cast<ImageControl*>(object);
    if (className != QLatin1String("ImageControl") || !control)
        return nullptr;
    const QAccessible::Role role = control->pressedByKeys()                ? QAccessible::Button
                                   : control->focusPolicy() == Qt::NoFocus ? QAccessible::Graphic
                                                                           : QAccessible::Canvas;
    return new QAccessibleWidget(const_cast<ImageControl*>(control), role);
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // The factory is installed once for the program, before any control is
    // asked for its interface.
    static const bool canvasKnown = (QAccessible::installFactory(CanvasInterface), true);
    Q_UNUSED(canvasKnown);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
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
    if (!outline_.isNull()) {
        // A dark line outside and a light one inside, so that the outline
        // shows on every texture.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        // A one-pixel pen draws one pixel beyond a rectangle's width and height, hence the -1. For
        // a 30 x 30 outline at (0, 0) the black ring runs from 0 to 29 and the white one from 1 to
        // 28.
        painter.drawRect(outline_.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(outline_.adjusted(1, 1, -2, -2));
    }
}

void ImageControl::setOutline(const QRect& outline) {
    if (outline == outline_)
        return;
    update(outline_);
    outline_ = outline;
    update(outline_);
    if (outline_.isNull())
        setOutlineDescription(QString());
}

void ImageControl::setKeyHint(const QString& hint) {
    keyHint_ = hint;
    if (outline_.isNull())
        setOutlineDescription(QString());
}

void ImageControl::setOutlineDescription(const QString& text) {
    const QString description = text.isEmpty() ? keyHint_ : text;
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    // Cleared before the signal, so that an outline set by a mouseDown handler stays.
    setOutline(QRect());
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

// Qt delivers the second press of a double click as this event in place of a press.
void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), at.x(), at.y());
    // Only the left button clicks; presses are reported for every button.
    if (event->button() == Qt::LeftButton && rect().contains(at))
        emit clicked();
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held the control keeps the mouse, also outside it.
    const QPoint at = event->position().toPoint();
    if (!rect().contains(at))
        emit mouseLeave();
    else
        emit mouseMove(at.x(), at.y());
}

void ImageControl::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeave();
}

bool ImageControl::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        emit mouseLeave();
    return QWidget::event(event);
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (pressedByKeys_ && (key == Qt::Key_Space || key == Qt::Key_Enter || key == Qt::Key_Return)) {
        emit clicked();
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        emit keyDown(event->key());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ImageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Only a focus the keys brought is shown: a click leaves the picture as it is.
    if (pressedByKeys_ &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        setOutline(rect());
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    setOutline(QRect());
}
