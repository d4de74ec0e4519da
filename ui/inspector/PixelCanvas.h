// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

// The pixels of an RGB32 picture, to fill and copy into without QPainter's
// set-up for each small shape.
struct PixelCanvas {
    // Pixels in a row: the first's offset from the picture's first pixel, and
    // how many.
    using Run = std::pair<std::int32_t, std::int32_t>;

    explicit PixelCanvas(QImage& picture)
        : bits(picture.bits()), stride(picture.bytesPerLine()), width(picture.width()),
          height(picture.height()) {}

    uchar* bits;
    qsizetype stride;
    int width;
    int height;

    QRgb* line(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }

    // The pixels from (left, top) to (right, bottom) inclusive, clipped.
    void Fill(int left, int top, int right, int bottom, QRgb colour) const;
    void Fill(const QRect& rect, QRgb colour) const {
        Fill(rect.left(), rect.top(), rect.right(), rect.bottom(), colour);
    }
    // The same pixels as runs, added to `runs`.
    void Runs(int left, int top, int right, int bottom, std::vector<Run>& runs) const;
    // Each run filled with `colour`.
    void Fill(const std::vector<Run>& runs, QRgb colour) const;

    // A square ring `width` pixels wide just inside `rect`.
    void Ring(const QRect& rect, int width, QRgb colour) const;

    // A premultiplied sprite with its top left at (left, top), clipped.
    void Blend(const QImage& sprite, int left, int top) const;
    // The `runs` of a premultiplied picture of this one's size, laid over
    // the same pixels.
    void Blend(const QImage& layer, const std::vector<Run>& runs) const;
    // A premultiplied stamp with its top left at (left, top), clipped, laid
    // as QPainter lays it.
    void Stamp(const QImage& stamp, int left, int top) const;
};
