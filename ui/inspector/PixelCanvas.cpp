// SPDX-License-Identifier: MIT
#include "ui/inspector/PixelCanvas.h"

#include <algorithm>
#include <cstring>

namespace {

// Each channel of `pixel` times `factor` / 255.
QRgb Scaled(QRgb pixel, int factor) {
    const auto channel = [&](int shift) {
        return static_cast<QRgb>((((pixel >> shift) & 0xff) * factor + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// `count` pixels of `colour` from `at`, in stores of four and two pixels,
// the last overlapping: the dashes of a line are many short runs, and a
// store per pixel would cost more than all the rest of them.
void FillPixels(QRgb* at, int count, QRgb colour) {
    const QRgb four[4] = {colour, colour, colour, colour};
    if (count >= 4) {
        for (int i = 0; i + 4 < count; i += 4)
            std::memcpy(at + i, four, sizeof four);
        std::memcpy(at + count - 4, four, sizeof four);
    } else if (count >= 2) {
        std::memcpy(at, four, 2 * sizeof(QRgb));
        std::memcpy(at + count - 2, four, 2 * sizeof(QRgb));
    } else if (count == 1) {
        *at = colour;
    }
}

} // namespace

void PixelCanvas::Fill(int left, int top, int right, int bottom, QRgb colour) const {
    left = std::max(left, 0);
    right = std::min(right, width - 1);
    for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y)
        FillPixels(line(y) + left, right - left + 1, colour);
}

void PixelCanvas::Runs(int left, int top, int right, int bottom, std::vector<Run>& runs) const {
    left = std::max(left, 0);
    right = std::min(right, width - 1);
    if (left > right)
        return;
    const qsizetype perLine = stride / static_cast<qsizetype>(sizeof(QRgb));
    for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y)
        runs.push_back({static_cast<std::int32_t>(y * perLine + left), right - left + 1});
}

void PixelCanvas::Fill(const std::vector<Run>& runs, QRgb colour) const {
    auto* const first = reinterpret_cast<QRgb*>(bits);
    for (const Run& run : runs)
        FillPixels(first + run.first, run.second, colour);
}

void PixelCanvas::Ring(const QRect& rect, int width, QRgb colour) const {
    Fill(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    Fill(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    Fill(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    Fill(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

void PixelCanvas::Blend(const QImage& sprite, int left, int top) const {
    const int x0 = std::max(0, -left);
    const int x1 = std::min(sprite.width(), width - left);
    for (int y = std::max(0, -top); y < std::min(sprite.height(), height - top); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        QRgb* to = line(top + y) + left;
        for (int x = x0; x < x1; ++x) {
            const int alpha = qAlpha(from[x]);
            if (alpha == 255)
                to[x] = from[x];
            else if (alpha > 0)
                to[x] = from[x] + Scaled(to[x], 255 - alpha);
        }
    }
}

namespace {

// `pixel` times `alpha` / 255, rounded as QPainter's raster engine rounds
// it (two channels a multiply), so that a layer laid here gives the pixels
// of drawing its shapes straight onto the picture.
QRgb PainterScaled(QRgb pixel, std::uint32_t alpha) {
    std::uint32_t redBlue = (pixel & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// Premultiplied `p` laid over `to` as QPainter lays it.
void PainterOver(QRgb p, QRgb& to) {
    const std::uint32_t alpha = qAlpha(p);
    if (alpha == 255)
        to = p;
    else if (alpha > 0)
        to = p + PainterScaled(to, 255 - alpha);
}

} // namespace

void PixelCanvas::Stamp(const QImage& stamp, int left, int top) const {
    const int x0 = std::max(0, -left);
    const int x1 = std::min(stamp.width(), width - left);
    for (int y = std::max(0, -top); y < std::min(stamp.height(), height - top); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(stamp.constScanLine(y));
        QRgb* to = line(top + y) + left;
        for (int x = x0; x < x1; ++x)
            PainterOver(from[x], to[x]);
    }
}

void PixelCanvas::Blend(const QImage& layer, const std::vector<Run>& runs) const {
    const auto* const from = reinterpret_cast<const QRgb*>(layer.constBits());
    auto* const to = reinterpret_cast<QRgb*>(bits);
    for (const auto& [first, count] : runs) {
        for (std::int32_t at = first; at < first + count; ++at)
            PainterOver(from[at], to[at]);
    }
}
