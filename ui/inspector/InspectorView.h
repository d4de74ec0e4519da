// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// Shows one picture, centred, at the screen's own pixels; tells when its
// size changes so the picture can be drawn anew for it.
class InspectorView : public QWidget {
    Q_OBJECT
  public:
    explicit InspectorView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // The size to draw for, in device pixels.
    QSize devicePixelSize() const;

  signals:
    void resized();
    // A mouse button went down or up at `point`, in the picture's device
    // pixels from its top left corner.
    void pressed(QPoint point);
    void released(QPoint point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPoint PicturePoint(QPointF position) const;

    QImage image_;
};
