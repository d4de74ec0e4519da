// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <cstdint>
#include <unordered_map>
#include <vector>

// One palette for a whole animation, made from the colours of its frames.
// When they have few colours, each keeps its own entry. Otherwise the most
// common colours (the flat fills of the picture: background, overlays,
// lines) keep theirs, and median cut shares most of the rest among the
// others (the textures' shades), each box of similar colours becoming
// their weighted mean; the last few go to the colours left far from every
// entry (a small sprite of a hue of its own). Pixels take their nearest
// entry, without dithering, so that a flat colour stays flat.
class AnimationPalette {
  public:
    // Counts a pixel of `colour` (opaque RGB; alpha is ignored).
    void Count(QRgb colour) { ++counts_[colour | 0xff000000u]; }
    // Makes the palette of at most `size` entries (1 to 256) from the
    // colours counted.
    void Make(int size);

    const std::vector<QRgb>& entries() const { return entries_; }
    // The entry nearest to `colour`; exactly it when the palette holds it.
    std::uint8_t IndexOf(QRgb colour);

  private:
    std::unordered_map<QRgb, std::uint64_t> counts_;
    std::vector<QRgb> entries_;
    std::unordered_map<QRgb, std::uint8_t> nearest_;
    // The colour looked up last, and its entry; 0 is no opaque colour.
    QRgb lastColour_ = 0;
    std::uint8_t lastIndex_ = 0;
};
