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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QImage image_;
};
