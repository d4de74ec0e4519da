// SPDX-License-Identifier: MIT
#include "ui/inspector/ExportAnimation.h"

#include "animation/AnimationCaption.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

// Turns a range of a recorded search into a bounded number of captioned frames and passes them to
// the GIF writer. The constructor clamps the options once and fixes the first step, the stride and
// the frame count, which the other methods then rely on. Frames are drawn on demand: Write gives
// the writer a callback to Frame, which moves the one shared step source to the step it needs, so
// drawing a frame changes this object.
ExportAnimation::ExportAnimation(const Recording& recording, const QImage& wall,
                                 const QImage& pathway, const Options& options)
    : steps_(recording, wall, pathway, std::clamp(options.cell, kSmallestCell, kLargestCell)),
      options_(options) {
    const int steps = steps_.stepCount();
    // With no steps both bounds are -1, so last_ is -1, first_ is 0 and the span is negative:
    // frames_ stays 0.
    last_ = std::clamp(options.last, -1, steps - 1);
    first_ = std::clamp(options.first, 0, std::max(0, last_));
    // Frame divides by the speed, so it must be at least 1.
    options_.speed = std::max(1, options.speed);
    options_.cell = std::clamp(options.cell, kSmallestCell, kLargestCell);
    const int span = last_ - first_;
    if (span >= 0) {
        // Rounded up because the last step gets a frame even off the stride: a span of 3001 at
        // stride 2 gives 3002 / 2 + 1 = 1502 frames, the even steps to 3000 and then 3001.
        stride_ = Stride(span);
        // Every stride-th step from the first, and the last.
        frames_ = (span + stride_ - 1) / stride_ + 1;
    }
}

int ExportAnimation::Stride(int span, int frames) {
    // At least the first and the last step are shown; fewer than 2 frames would make the divisor
    // below zero.
    frames = std::max(2, frames);
    // The span divided by the gaps between frames, rounded up: with 3000 frames a span of 2999
    // gives 1, a span of 3000 gives 5998 / 2999 = 2.
    return std::max(1, (span + frames - 2) / (frames - 1));
}

QSize ExportAnimation::frameSize() const {
    QSize size = steps_.size();
    if (options_.caption)
        size.rheight() += AnimationCaption::StripHeight(size.width(), 2);
    return size;
}

QStringList ExportAnimation::Limits() const {
    return Limits(options_.cell, steps_.cell(), stride_);
}

QStringList ExportAnimation::Limits(int asked, int drawn, int stride) {
    QStringList limits;
    if (drawn != asked)
        limits << (drawn > 0
                       ? QCoreApplication::translate(
                             "ExportAnimation",
                             "The cells are %L1 pixels, to keep the frames within %L2 pixels.")
                             .arg(drawn)
                             .arg(RecordedSteps::kLargestSide)
                       : QCoreApplication::translate("ExportAnimation",
                                                     "The maze is scaled down to fit in %L1 "
                                                     "pixels, less than a pixel a cell.")
                             .arg(RecordedSteps::kLargestSide));
    if (stride > 1)
        limits << QCoreApplication::translate("ExportAnimation",
                                              "The animation has a frame every %L1 steps and the "
                                              "last step, to keep within %L2 frames.")
                      .arg(stride)
                      .arg(kMostFrames);
    return limits;
}

AnimationFrame ExportAnimation::Frame(int index) {
    // The last frame may overshoot the range when the stride does not divide the span, hence the
    // minimum.
    steps_.Seek(std::min(first_ + index * stride_, last_));
    QImage picture = steps_.Picture();
    if (options_.caption)
        picture = AnimationCaption::Under(picture, steps_.Text());
    // At 5 steps a second a frame stays 1000 / 5 = 200 ms.
    return {picture, index + 1 == frameCount() ? kLastFrameDelay : 1000 / options_.speed};
}

AnimationWriter::Result ExportAnimation::Write(const QString& path,
                                               const AnimationWriter::Progress& progress) {
    return Write(QFile::encodeName(path).toStdString(), progress);
}

AnimationWriter::Result ExportAnimation::Write(const std::string& encodedPath,
                                               const AnimationWriter::Progress& progress) {
    return AnimationWriter::Write(
        encodedPath, frameCount(), [this](int index) { return Frame(index); }, progress);
}
