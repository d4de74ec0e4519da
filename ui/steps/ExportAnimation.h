// SPDX-License-Identifier: MIT
#pragma once

#include "animation/AnimationWriter.h"
#include "model/SearchRecord.h"
#include "model/SearchReplay.h"
#include "ui/steps/StepsPicture.h"

#include <QImage>
#include <QString>

#include <limits>

// The frames of a recorded search as Export animation writes them, from the
// search inspector or the command line alike: the inspector's picture of
// each step of a range, on cells of a chosen side, with the step's text in
// a caption strip under it.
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

    // Draws `record`, which must outlive this, with the wall and pathway
    // textures given.
    ExportAnimation(const SearchRecord& record, const QImage& wall, const QImage& pathway,
                    const Options& options);

    int frameCount() const { return last_ - first_ + 1; }
    // Frame `index`, from 0, of frameCount().
    AnimationFrame Frame(int index);
    // Writes the frames as a GIF to `path` (see AnimationWriter::Write).
    AnimationWriter::Result Write(const QString& path,
                                  const AnimationWriter::Progress& progress = {});

  private:
    const SearchRecord& record_;
    SearchReplay replay_;
    StepsPicture picture_;
    Options options_;
    int first_ = 0;
    int last_ = -1;
};
