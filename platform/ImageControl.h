// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// Shows its picture unscaled from its top-left corner and reports every
// press of any mouse button, the second press of a double click included.
// It also reports moves with a button held, releases, the end of the mouse's
// stay (leaving, or the window losing activation) and the keys that work the
// picture, and can draw an outline over the picture on screen. Screen
// readers see a canvas whose description says the outlined cell, or a
// button when keys press it, or a graphic when it takes no focus.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The shown picture; draw on it, then Refresh().
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

    // Repaints at once.
    void Refresh();

    // A thin outline over the picture on screen, not part of picture(); a
    // null rectangle hides it. A mouse press or the loss of focus hides it.
    void setOutline(const QRect& outline);
    QRect outline() const { return outline_; }
    // What screen readers say of the outlined cell, announced when it
    // changes; hiding the outline brings back the key hint.
    void setOutlineDescription(const QString& text);
    // What screen readers say of the control while no outline is shown.
    void setKeyHint(const QString& hint);

    // Space, Enter and Return click the control, and a focus that the Tab
    // key brings outlines the whole control. Off by default.
    void setPressedByKeys(bool on) { pressedByKeys_ = on; }
    bool pressedByKeys() const { return pressedByKeys_; }

  signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    // The left button released over the control.
    void clicked();
    // The pointer moved inside the control with a button held.
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    // Whatever a held button was doing ends: the pointer left the control
    // (also with a button held) or the window stopped being the active one.
    void mouseLeave();
    // An arrow key, Space, Enter or Return.
    void keyDown(int key);
    // The picture has been put on the screen, by setPicture() or Refresh().
    void shown(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QImage picture_;
    QRect outline_;
    QString keyHint_;
    bool pressedByKeys_ = false;
};
