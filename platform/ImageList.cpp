#include "platform/ImageList.h"

#include "platform/BitmapResource.h"

#include <algorithm>

ImageList::ImageList(int width, int height) : width_(width), height_(height) {}

void ImageList::ResInstLoad(const QString& name) {
    frames_.push_back(BitmapResource::Load(name).copy(0, 0, width_, height_));
}

void ImageList::Draw(QImage& target, int x, int y, int index) const {
    if (index < 0 || index >= count())
        return;
    const QImage& frame = frames_[index];
    const int left = std::max(0, -x);
    const int right = std::min(width_, target.width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(height_, target.height() - y);
    for (int row = top; row < bottom; ++row) {
        const uchar* from = frame.constScanLine(row) + 3 * left;
        uchar* to = target.scanLine(y + row) + 3 * (x + left);
        for (int column = left; column < right; ++column, from += 3, to += 3)
            if (from[0] != 0 || from[1] != 0 || from[2] != 255)
                std::copy_n(from, 3, to);
    }
}
