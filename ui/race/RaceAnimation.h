// SPDX-License-Identifier: MIT
#pragma once

#include "animation/AnimationWriter.h"
#include "model/search/Replay.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/race/RaceRanking.h"
#include "ui/race/RaceRun.h"

#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

// The race's steps as the frames of an animated GIF: the panes as the
// window lays them out, each picture with its search's name and counts in a
// caption strip under it, and, when the range reaches the race's end, its
// ranking over the last frame. It keeps the inspector's export limits:
// frames at most RecordedSteps::kLargestSide pixels a side (smaller cells,
// then scaled down) and at most ExportAnimation::kMostFrames frames (steps
// evenly spread, the last always). It keeps the race as it was when made,
// so that a search or textures arriving meanwhile change nothing in the
// frames.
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
    // How long the ranking stays, in milliseconds, to be read before the
    // animation starts again.
    static constexpr int kRankingDelay = 4000;

    // Frames of `race`, every search of which has run, with the default
    // options.
    explicit RaceAnimation(const RaceRun& race);
    RaceAnimation(const RaceRun& race, const Options& options);
    ~RaceAnimation();

    // The race's last step, as it was kept: steps run from 0.
    int length() const { return timeline_.length(); }
    // The range (clamped to the race), speed and cell size of the frames.
    void SetOptions(const Options& options);

    int frameCount() const { return frames_ + (ranking_ ? 1 : 0); }
    // The size of every frame.
    QSize frameSize() const { return FrameSize(picture_); }
    // The cell side drawn: the one asked for unless the frames would be too
    // large, then smaller; 0 where the cells are less than a pixel.
    int cell() const { return cell_; }
    // Race steps from one frame to the next.
    int stride() const { return stride_; }
    // The last frame shows the ranking: the range ends at the race's end.
    bool ranking() const { return ranking_; }
    // What the limits changed, for the user, in the inspector's words: a
    // sentence for each; empty when nothing.
    QStringList Limits() const;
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

    // The size of a frame whose panes' pictures are `picture`.
    QSize FrameSize(QSize picture) const;
    // The cells every pane searched, across and down.
    QSize Area() const;
    int Columns() const;
    // The panes at race step `time`.
    QImage Panes(int time);

    std::vector<Lane> lanes_;
    RaceTimeline timeline_;
    // The ranking at the race's end, and its sentence.
    std::vector<RaceRanking::Row> ranked_;
    QString sentence_;
    Options options_;
    int first_ = 0;
    int last_ = 0;
    // The picture of one pane within its tile, without the caption.
    QSize picture_;
    int cell_ = 0;
    int stride_ = 1;
    // Frames of race steps, the ranking's not counted.
    int frames_ = 0;
    bool ranking_ = false;
};
