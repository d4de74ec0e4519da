#pragma once

#include <QImage>
#include <QWidget>

// Shows its picture unscaled from its top-left corner and reports every
// press of any mouse button, the second press of a double click included.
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

  signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    // The left button released over the control.
    void clicked();
    // The picture has been put on the screen, by setPicture() or Refresh().
    void shown(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
};
