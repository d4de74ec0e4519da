// SPDX-License-Identifier: MIT
#pragma once

#include "animation/AnimationWriter.h"

#include <QSize>

class RaceSearchesForm;

// The race's steps as the frames of an animated GIF: the panes as the
// window lays them out, each picture with its search's name and counts in a
// caption strip under it.
class RaceAnimation {
  public:
    struct Options {
        // Race steps first to last; -1: to the end.
        int first = 0;
        int last = -1;
        int speed = 10; // race steps per second
        int cell = 12;  // a cell's side in pixels
    };
    static constexpr int kSmallestCell = 2;
    static constexpr int kLargestCell = 40;

    // Frames of `race` as it has run; the race must stay as it is while
    // they are made.
    RaceAnimation(RaceSearchesForm& race, const Options& options);

    int frameCount() const { return last_ - first_ + 1; }
    // The size of every frame.
    QSize frameSize() const;
    // Frame `index`, from 0, of frameCount().
    AnimationFrame Frame(int index);
    // Writes the frames as a GIF to `path` (see AnimationWriter::Write).
    AnimationWriter::Result Write(const QString& path,
                                  const AnimationWriter::Progress& progress = {});

  private:
    // The picture of one pane within its tile, without the caption.
    QSize PictureSize() const;
    int Columns() const;

    RaceSearchesForm& race_;
    Options options_;
    int first_ = 0;
    int last_ = 0;
};
