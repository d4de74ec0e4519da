// SPDX-License-Identifier: MIT
#include "platform/ImageList.h"

#include "platform/BitmapResource.h"

#include <algorithm>

ImageList::ImageList(int width, int height) : width_(width), height_(height) {}

ImageList::ImageList(const BitmapSeries& series) : ImageList(series.width, series.height) {}

void ImageList::ResInstLoad(const QString& name) {
    // The copy forces the list's frame size: a larger bitmap is cut at the right and bottom, a
    // smaller one is filled up with black, which is drawn as opaque.
    frames_.push_back(BitmapResource::Load(name).copy(0, 0, width_, height_));
}

void ImageList::LoadSeries(const BitmapSeries& series) {
    // Resource numbers start at 1 but frame indexes at 0, so picture 1 becomes frame 0 of an empty
    // list.
    for (int i = 1; i <= series.frames; ++i)
        ResInstLoad(BitmapResource::Name(series.stem, i));
}

// Pixels are copied as three raw bytes, so `target` must hold RGB888 like the frames. When the
// frame lies wholly outside, the visible part is empty and the loop does not run.
void ImageList::Draw(QImage& target, int x, int y, int index) const {
    if (index < 0 || index >= count())
        return;
    const QImage& frame = frames_[index];
    const QRect part = BitmapResource::VisiblePart(target, QRect(x, y, width_, height_));
    for (int row = part.top(); row <= part.bottom(); ++row) {
        const uchar* from = frame.constScanLine(row) + 3 * part.left();
        uchar* to = target.scanLine(y + row) + 3 * (x + part.left());
        for (int column = part.left(); column <= part.right(); ++column, from += 3, to += 3)
            if (from[0] != 0 || from[1] != 0 || from[2] != 255)
                std::copy_n(from, 3, to);
    }
}
