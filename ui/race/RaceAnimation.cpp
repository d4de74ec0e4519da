// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimation.h"

#include "animation/AnimationCaption.h"
#include "model/SearchRegion.h"
#include "ui/inspector/ExportAnimation.h"
#include "ui/inspector/RecordedSteps.h"
#include "ui/race/RacePane.h"
#include "ui/race/RaceRanking.h"
#include "ui/race/RaceRankingPicture.h"

#include <QPainter>

#include <algorithm>

namespace {

// Lines of each pane's caption: its name and its counts.
constexpr int kCaptionLines = 3;
// Between the panes.
constexpr int kGap = 6;

} // namespace

// Each lane gets a replay and a picture of its own, because drawing a frame moves the replay.
// Every lane of the race must have a recording to make it from. sentence_ is built from ranked_,
// so ranked_ must stay declared before it.
RaceAnimation::RaceAnimation(const RaceRun& race, const Options& options)
    : timeline_(race.timeline), ranked_(RaceRanking::Ranked(race)),
      sentence_(RaceRanking::Sentence(ranked_, race.region == Region::Search)) {
    lanes_.resize(race.lanes.size());
    for (std::size_t index = 0; index < lanes_.size(); ++index) {
        Lane& lane = lanes_[index];
        lane.shown = race.lanes[index];
        lane.name = RacePane::Name(lane.shown.settings);
        lane.replay = lane.shown.recording->MakeReplay();
        lane.picture.SetTextures(race.wall, race.pathway);
    }
    // Comes last because the layout needs the timeline's length and the area of the lanes'
    // replays.
    SetOptions(options);
}

RaceAnimation::RaceAnimation(const RaceRun& race) : RaceAnimation(race, Options()) {}

RaceAnimation::~RaceAnimation() = default;

void RaceAnimation::SetOptions(const Options& options) {
    options_ = options;
    first_ = std::clamp(options.first, 0, length());
    // A last step before the first is raised to it: first 80 and last 30 in a race of 100 steps
    // leave just step 80.
    last_ = options.last < 0 ? length() : std::clamp(options.last, first_, length());
    // The ranking, once every search has finished, is the last frame; the
    // steps share the frames left.
    ranking_ = last_ == length();
    const int most = ExportAnimation::kMostFrames - (ranking_ ? 1 : 0);
    stride_ = ExportAnimation::Stride(last_ - first_, most);
    // The division rounds up and the first frame is added: steps 0 to 10 at stride 3 make 5
    // frames, at 0, 3, 6, 9 and 10. A range of a single step makes 1.
    frames_ = (last_ - first_ + stride_ - 1) / stride_ + 1;

    // The largest cells up to the side asked for in which the frames fit,
    // and below a pixel a cell the area scaled down until they do.
    const int largest = RecordedSteps::kLargestSide;
    const auto fits = [largest](QSize frame) {
        return frame.width() <= largest && frame.height() <= largest;
    };
    const QSize area = Area();
    // Sizes are tried one by one because a frame does not grow in proportion to its cells: the
    // gaps are fixed and the caption's strip has its own height.
    for (cell_ = options.cell; cell_ >= 1; --cell_)
        if (fits(FrameSize(area * cell_)))
            break;
    if (cell_ >= 1) {
        picture_ = area * cell_;
        return;
    }
    cell_ = 0;
    picture_ = area;
    // Also ends once a side is down to one pixel, whether or not the frame fits by then.
    while (!fits(FrameSize(picture_)) && picture_.width() > 1 && picture_.height() > 1) {
        const QSize frame = FrameSize(picture_);
        const double scale =
            std::min(double(largest) / frame.width(), double(largest) / frame.height());
        // Scaled from the area's proportions and not from the previous picture, so rounding does
        // not build up from pass to pass.
        const QSize smaller = area.scaled(picture_ * scale, Qt::KeepAspectRatio);
        // The caption's strip grows no smaller with the pictures: at least
        // a pixel less each time.
        picture_ = smaller.width() < picture_.width()
                       ? smaller
                       : area.scaled(picture_ - QSize(1, 1), Qt::KeepAspectRatio);
    }
}

QStringList RaceAnimation::Limits() const {
    return ExportAnimation::Limits(options_.cell, cell_, stride_);
}

// Four panes stand two by two, any other number in one row. FrameSize and Panes divide by the
// result, so a race needs at least one lane.
int RaceAnimation::Columns() const {
    const int panes = static_cast<int>(lanes_.size());
    return panes == 4 ? 2 : panes;
}

// The first lane with a replay answers for all. Sides are at least 1, so an empty area still gives
// a picture to scale; with no replay at all the full search region is used.
QSize RaceAnimation::Area() const {
    // Every pane searched the same area.
    for (const Lane& lane : lanes_)
        if (lane.replay)
            return QSize(std::max(1, lane.replay->area().columns()),
                         std::max(1, lane.replay->area().rows()));
    return QSize(SearchRegion::kColumns, SearchRegion::kRows);
}

QSize RaceAnimation::FrameSize(QSize picture) const {
    const int tileHeight =
        picture.height() + AnimationCaption::StripHeight(picture.width(), kCaptionLines);
    const int columns = Columns();
    const int rows = (static_cast<int>(lanes_.size()) + columns - 1) / columns;
    return {columns * picture.width() + (columns - 1) * kGap,
            rows * tileHeight + (rows - 1) * kGap};
}

QImage RaceAnimation::Panes(int time) {
    const QSize picture = picture_;
    QImage frame(frameSize(), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    for (int pane = 0; pane < static_cast<int>(lanes_.size()); ++pane) {
        Lane& lane = lanes_[static_cast<std::size_t>(pane)];
        // A search without a replay or without steps leaves its tile grey at full size, so the
        // grid keeps its shape.
        QImage tile(picture, QImage::Format_RGB32);
        tile.fill(QColor(200, 200, 200));
        const bool drawn = lane.replay && lane.replay->stepCount() > 0;
        if (drawn) {
            // The timeline translates race time into this pane's own step, since the searches
            // advance separately.
            lane.replay->Seek(timeline_.StepAt(pane, time));
            const QImage shown = lane.picture.Render(*lane.replay, picture);
            QPainter onTile(&tile);
            onTile.drawImage((picture.width() - shown.width()) / 2,
                             (picture.height() - shown.height()) / 2, shown);
        }
        const QString counts = RacePane::Counts(
            drawn ? lane.replay.get() : nullptr, *lane.shown.recording, lane.shown.result,
            lane.shown.error, timeline_.DoneAt(pane, time), timeline_.units(pane));
        // Both texts go into one arg call, so a "%2" within the name would not be taken for a
        // placeholder.
        const QString caption = QStringLiteral("%1: %2").arg(
            lane.name, QString(counts).replace(QLatin1Char('\n'), QStringLiteral(" \u00b7 ")));
        const QImage captioned = AnimationCaption::Under(tile, caption, kCaptionLines);
        const int column = pane % Columns();
        const int row = pane / Columns();
        // The spacing has to match FrameSize, which set the size of the image drawn on; pane 3 of
        // 4 lands in column 1, row 1.
        painter.drawImage(column * (picture.width() + kGap), row * (captioned.height() + kGap),
                          captioned);
    }
    // The painter must let go of the image before it is handed back.
    painter.end();
    return frame;
}

AnimationFrame RaceAnimation::Frame(int index) {
    // The ranking's frame follows the step frames, so its index equals frames_. It exists only
    // when ranking_ is set; callers stay below frameCount().
    if (index >= frames_) {
        return {RaceRankingPicture::Over(Panes(length()), ranked_, sentence_), kRankingDelay};
    }
    // The cap puts the final frame on last_: for steps 0 to 10 at stride 3, index 4 gives 12 and
    // draws 10. Speed 10 gives a delay of 100 ms.
    return {Panes(std::min(first_ + index * stride_, last_)), 1000 / std::max(1, options_.speed)};
}

AnimationWriter::Result RaceAnimation::Write(const QString& path,
                                             const AnimationWriter::Progress& progress) {
    return AnimationWriter::Write(
        path, frameCount(), [this](int index) { return Frame(index); }, progress);
}
