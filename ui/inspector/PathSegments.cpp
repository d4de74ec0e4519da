// SPDX-License-Identifier: MIT
#include "ui/inspector/PathSegments.h"

#include <QPoint>

#include <algorithm>
#include <cstdlib>

namespace {

using Run = PixelCanvas::Run;

// Hands each rectangle of the line to `fill(left, top, right, bottom)`,
// inclusive.
template <typename Fill>
void Segments(const std::vector<Cell>& cells, int side, int width, int dash, Fill fill) {
    // Each rectangle reaches from -half to -half + width - 1 around the centre line, exactly
    // `width` pixels for odd and even widths: 4 gives -2 to 1.
    const int half = width / 2;
    // Carried from one pair of cells to the next, so dashes run on round corners instead of
    // starting again at each cell.
    int phase = 0;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const QPoint a(cells[i - 1].x * side + side / 2, cells[i - 1].y * side + side / 2);
        const QPoint b(cells[i].x * side + side / 2, cells[i].y * side + side / 2);
        // One term is zero when the two cells share a row or column, and only then is the sum the
        // distance that `unit` steps along.
        const int length = std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
        const QPoint unit((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
        const auto piece = [&](int from, int to) {
            const QPoint p = a + unit * from;
            const QPoint q = a + unit * to;
            fill(std::min(p.x(), q.x()) - half, std::min(p.y(), q.y()) - half,
                 std::max(p.x(), q.x()) - half + width - 1,
                 std::max(p.y(), q.y()) - half + width - 1);
        };
        if (dash <= 0) {
            piece(0, length);
            continue;
        }
        for (int at = 0; at < length;) {
            // Stops at the end of the dash, the gap or the segment, whichever is nearest. With
            // dash 6 and length 16 it draws 6, skips 6 and draws 4, leaving phase 4, so the next
            // segment first draws the remaining 2.
            const int run = std::min(dash - phase % dash, length - at);
            if ((phase / dash) % 2 == 0)
                piece(at, at + run);
            at += run;
            phase = (phase + run) % (2 * dash);
        }
    }
}

} // namespace

void DrawSegments(const PixelCanvas& canvas, const std::vector<Cell>& cells, int side, int width,
                  QRgb colour, int dash) {
    Segments(cells, side, width, dash, [&](int left, int top, int right, int bottom) {
        canvas.Fill(left, top, right, bottom, colour);
    });
}

std::vector<Run> SegmentRuns(const PixelCanvas& canvas, const std::vector<Cell>& cells, int side,
                             int width, int dash) {
    std::vector<Run> runs;
    Segments(cells, side, width, dash, [&](int left, int top, int right, int bottom) {
        canvas.Runs(left, top, right, bottom, runs);
    });
    // With the runs in order of their first pixel, comparing each with the last joined one is
    // enough to merge overlaps, such as those where pieces meet at a corner.
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.first < b.first; });
    std::vector<Run> joined;
    const qsizetype perLine = canvas.stride / static_cast<qsizetype>(sizeof(QRgb));
    // Overlapping or touching runs become one: (10, 5) and (12, 6) give (10, 8).
    for (const Run& run : runs) {
        // A line's last pixel and the next line's first are neighbours in
        // memory, not in the picture.
        if (!joined.empty() && run.first <= joined.back().first + joined.back().second &&
            run.first / perLine == joined.back().first / perLine)
            joined.back().second =
                std::max(joined.back().first + joined.back().second, run.first + run.second) -
                joined.back().first;
        else
            joined.push_back(run);
    }
    return joined;
}
