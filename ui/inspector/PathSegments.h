// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "ui/inspector/PixelCanvas.h"

#include <vector>

// Lines from centre to centre of neighbouring cells of `side` pixels, as
// filled rectangles of `width` pixels: crisp, and far cheaper than stroking
// with a pen. With a `dash` length the line is drawn dash on, dash off, the
// phase running on across the corners.
void DrawSegments(const PixelCanvas& canvas, const std::vector<Cell>& cells, int side, int width,
                  QRgb colour, int dash = 0);

// The pixels DrawSegments would fill, as runs sorted and joined where they
// meet or overlap.
std::vector<PixelCanvas::Run> SegmentRuns(const PixelCanvas& canvas, const std::vector<Cell>& cells,
                                          int side, int width, int dash);
