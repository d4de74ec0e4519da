// SPDX-License-Identifier: MIT
#include "ui/steps/ExportAnimation.h"

#include "animation/AnimationCaption.h"
#include "ui/steps/StepDescription.h"

#include <algorithm>

// Turns a range of steps of a recorded search into animation frames. The constructor clamps the
// range and the options; Write then has AnimationWriter fetch frames by index through Frame, which
// moves the one shared replay to the step and renders it.
ExportAnimation::ExportAnimation(const SearchRecord& record, const QImage& wall,
                                 const QImage& pathway, const Options& options)
    : record_(record), replay_(record), options_(options) {
    picture_.SetTextures(wall, pathway);
    const int steps = static_cast<int>(record.steps.size());
    last_ = std::clamp(options.last, -1, steps - 1);
    // An empty record gives last_ -1 and first_ 0, so no frames. A first beyond last falls back to
    // last: 12 with last 7 shows step 7 alone.
    first_ = std::clamp(options.first, 0, std::max(0, last_));
    options_.speed = std::max(1, options.speed);
    options_.cell = std::clamp(options.cell, kSmallestCell, kLargestCell);
}

AnimationFrame ExportAnimation::Frame(int index) {
    replay_.Seek(first_ + index);
    const QSize size(record_.region.columns() * options_.cell,
                     record_.region.rows() * options_.cell);
    QImage picture = picture_.Render(replay_, size);
    picture = options_.caption ? AnimationCaption::Under(picture, StepDescription::Step(replay_))
                               : picture.copy();
    // In milliseconds: 5 steps per second gives 200.
    return {picture, index + 1 == frameCount() ? kLastFrameDelay : 1000 / options_.speed};
}

AnimationWriter::Result ExportAnimation::Write(const QString& path,
                                               const AnimationWriter::Progress& progress) {
    return AnimationWriter::Write(
        path, std::max(0, frameCount()), [this](int index) { return Frame(index); }, progress);
}
