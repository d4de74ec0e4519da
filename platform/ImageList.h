// SPDX-License-Identifier: MIT
#pragma once

#include "resources/BitmapTable.h"

#include <QImage>
#include <QString>

#include <vector>

// Frames of one size, drawn with pure blue (0, 0, 255) as the transparent
// colour.
class ImageList {
  public:
    ImageList(int width, int height);
    // An empty list of the series' frame size.
    explicit ImageList(const BitmapSeries& series);

    // Adds the frame of the bitmap resource `name` at the end.
    // Throws std::runtime_error when there is no such bitmap.
    void ResInstLoad(const QString& name);
    // Adds every frame of the series, in order.
    void LoadSeries(const BitmapSeries& series);

    // Draws frame `index` onto `target` with its top-left corner at (x, y),
    // leaving transparent pixels and whatever falls outside the target.
    void Draw(QImage& target, int x, int y, int index) const;

    int count() const { return static_cast<int>(frames_.size()); }

  private:
    int width_;
    int height_;
    std::vector<QImage> frames_; // RGB888, transparent pixels pure blue
};
