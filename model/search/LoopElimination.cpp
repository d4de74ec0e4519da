// SPDX-License-Identifier: MIT
#include "model/search/LoopElimination.h"

#include "model/search/Directions.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Compacts the path in place: `b` reads, `kept` writes and never gets ahead of `b`, so no point is
// overwritten before it is read.
template <typename Recorder>
void LoopElimination::Run(std::vector<Cell>& path, Recorder& recorder) {
    // On a path of single steps, a later neighbour other than the next point is at least three
    // points on, so fewer than four cells hold no shortcut. The pass is still reported, with a
    // length of -1 for an empty path.
    if (path.size() < 4)
        return recorder.PassEnd(1, static_cast<std::int32_t>(path.size()) - 1,
                                static_cast<std::int32_t>(path.size()) - 1);
    // Each cell's position in the path, -1 off it, over the cells the path
    // spans and a frame of one around them.
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = left;
    std::int32_t right = std::numeric_limits<std::int32_t>::min();
    std::int32_t bottom = right;
    for (const Cell cell : path) {
        left = std::min(left, cell.x);
        right = std::max(right, cell.x);
        top = std::min(top, cell.y);
        bottom = std::max(bottom, cell.y);
    }
    // The span counts both ends and the frame adds two: rows 2 to 5 give 5 - 2 + 3 = 6. Thanks to
    // the frame, looking at a neighbour needs no bounds check.
    const std::int64_t height = std::int64_t{bottom} - top + 3;
    const std::int64_t width = std::int64_t{right} - left + 3;
    std::vector<std::int32_t> position(static_cast<std::size_t>(width * height), -1);
    const auto slot = [&](Cell cell) -> std::int32_t& {
        return position[static_cast<std::size_t>((std::int64_t{cell.x} - left + 1) * height +
                                                 (std::int64_t{cell.y} - top + 1))];
    };

    for (std::size_t i = 0; i < path.size(); ++i)
        slot(path[i]) = static_cast<std::int32_t>(i);
    for (std::int32_t pass = 1;; ++pass) {
        const auto last = static_cast<std::int32_t>(path.size()) - 1;
        std::int32_t kept = 0;
        for (std::int32_t b = 0; b <= last;) {
            const Cell cell = path[b];
            path[kept++] = cell;
            std::int32_t jump = std::numeric_limits<std::int32_t>::max();
            for (int k = 0; k < 4; ++k) {
                const std::int32_t at = slot({cell.x + kStepX[k], cell.y + kStepY[k]});
                // Leaves out cells off the path (-1), the earlier points and the next point, b +
                // 1, which is no shortcut. For b = 4 with neighbours at 3, 5, 9 and 13, the jump
                // goes to 9.
                if (at >= b + 2)
                    jump = std::min(jump, at);
            }
            if (jump == std::numeric_limits<std::int32_t>::max()) {
                ++b;
                continue;
            }
            recorder.Shortcut(pass, b, jump);
            // The dropped points leave the grid while they are still here to
            // be read: the kept ones overwrite them later.
            for (std::int32_t i = b + 1; i < jump; ++i)
                slot(path[i]) = -1;
            // The target becomes the next point kept, so it can jump in the same pass.
            b = jump;
        }
        path.resize(kept);
        recorder.PassEnd(pass, last, kept - 1);
        // A point that jumped to its nearest later neighbour may have another farther on, so only
        // a pass that drops nothing ends the work.
        if (kept - 1 == last)
            return;
        // The kept points have moved down, and the next pass compares grid positions with their
        // new indices. Dropped cells already hold -1.
        for (std::int32_t i = 0; i < kept; ++i)
            slot(path[i]) = i;
    }
}

template void LoopElimination::Run(std::vector<Cell>&, NoRecorder&);
template void LoopElimination::Run(std::vector<Cell>&, TimelineRecorder&);
