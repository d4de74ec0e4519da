// SPDX-License-Identifier: MIT
#pragma once

#include "animation/AnimationWriter.h"
#include "ui/inspector/RecordedSteps.h"

#include <QString>
#include <QStringList>

#include <limits>

class Recording;

// The frames of a recorded search as Export animation writes them, from the
// search inspector or the command line alike: the inspector's picture of
// each step of a range, on cells of a chosen side, with the step's text in
// a caption strip under it. Any search in either region: a maze too large
// for the cells asked is drawn smaller (RecordedSteps::kLargestSide), and a
// range longer than kMostFrames shows steps evenly spaced, the last always.
class ExportAnimation {
  public:
    struct Options {
        // The steps shown, counted from 0, both included; clamped to the record.
        int first = 0;
        int last = std::numeric_limits<int>::max();
        // Steps per second.
        int speed = 5;
        // A cell's side in pixels: 30 is the main window's.
        int cell = 30;
        bool caption = true;
    };
    // How long the last frame stays, in milliseconds, so that the result
    // can be read before the animation starts again.
    static constexpr int kLastFrameDelay = 2000;
    static constexpr int kSmallestCell = 4;
    static constexpr int kLargestCell = 60;
    // The most frames an animation has: ten minutes at 5 frames a second.
    static constexpr int kMostFrames = 3000;

    // Draws `recording`, which must outlive this and hold a record, with the
    // wall and pathway textures given.
    ExportAnimation(const Recording& recording, const QImage& wall, const QImage& pathway,
                    const Options& options);

    int frameCount() const { return frames_; }
    // Steps from one frame to the next: 1 unless the range has more than
    // kMostFrames steps.
    int stride() const { return stride_; }
    // The frames' size, the caption strip included.
    QSize frameSize() const;
    // The cell side drawn: the one asked for unless the maze is too large
    // for it; 0 for less than a pixel.
    int cell() const { return steps_.cell(); }
    // What the limits above changed, for the user: a sentence for each;
    // empty when nothing.
    QStringList Limits() const;
    // The same sentences for any animation kept within these limits: cells
    // of `drawn` pixels where `asked` were asked for (0: scaled below a
    // pixel), a frame every `stride` steps.
    static QStringList Limits(int asked, int drawn, int stride);
    // Steps from one frame to the next that show steps 0 to `span` in at
    // most `frames` frames, every stride-th from the first and the last.
    static int Stride(int span, int frames = kMostFrames);
    // Frame `index`, from 0, of frameCount().
    AnimationFrame Frame(int index);
    // Writes the frames as a GIF to `path` (see AnimationWriter::Write).
    AnimationWriter::Result Write(const QString& path,
                                  const AnimationWriter::Progress& progress = {});
    // The same to a path in the file system's bytes, as the command line gets it.
    AnimationWriter::Result Write(const std::string& encodedPath,
                                  const AnimationWriter::Progress& progress = {});

  private:
    RecordedSteps steps_;
    Options options_;
    int first_ = 0;
    int last_ = -1;
    int stride_ = 1;
    int frames_ = 0;
};
