// SPDX-License-Identifier: MIT
#pragma once

#include "animation/AnimationWriter.h"
#include "model/search/Replay.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/race/RaceRun.h"

#include <QSize>

#include <memory>
#include <vector>

// The race's steps as the frames of an animated GIF: the panes as the
// window lays them out, each picture with its search's name and counts in a
// caption strip under it. It keeps the race as it was when made, so that a
// search or textures arriving meanwhile change nothing in the frames.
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

    // Frames of `race`, every search of which has run, with the default
    // options.
    explicit RaceAnimation(const RaceRun& race);
    RaceAnimation(const RaceRun& race, const Options& options);
    ~RaceAnimation();

    // The race's last step, as it was kept: steps run from 0.
    int length() const { return timeline_.length(); }
    // The range (clamped to the race), speed and cell size of the frames.
    void SetOptions(const Options& options);

    int frameCount() const { return last_ - first_ + 1; }
    // The size of every frame.
    QSize frameSize() const;
    // Frame `index`, from 0, of frameCount().
    AnimationFrame Frame(int index);
    // Writes the frames as a GIF to `path` (see AnimationWriter::Write).
    AnimationWriter::Result Write(const QString& path,
                                  const AnimationWriter::Progress& progress = {});

  private:
    // One search of the race as it was, with its own replay and picture.
    struct Lane {
        QString name;
        RaceRun::Lane shown;
        std::unique_ptr<Replay> replay;
        ReplayPicture picture;
    };

    // The picture of one pane within its tile, without the caption.
    QSize PictureSize() const;
    int Columns() const;

    std::vector<Lane> lanes_;
    RaceTimeline timeline_;
    Options options_;
    int first_ = 0;
    int last_ = 0;
};
